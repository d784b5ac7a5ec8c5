#pragma once
// A pool of scene objects made from one template component (also used as the scene-object pool).
// Parked items are inactive children of the pool's parent; spawning hands out the most recently parked
// one (LIFO), making `growth` new ones first when none is parked. Despawning an item that is not lent is
// ignored, so the same object is never handed out twice.

#include <functional>
#include <stdexcept>
#include <string>

#include "frame/pools/pool_ledger.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace hollin {

class ObjectPoolBase {
 public:
  virtual ~ObjectPoolBase() = default;
  virtual void DespawnAll() = 0;
  virtual void Dispose() = 0;
};

template <class T>
class GameObjectPool : public ObjectPoolBase {
 public:
  // Makes a new item under the pool's parent, in the template's state; by default a clone of the template.
  using ItemMaker = std::function<T&(platform::Transform& parent)>;

  // Throws for growth < 1 or a missing template. Without a parent a new root "ObjectPool-<template>" is made.
  GameObjectPool(int growth, int initialSize, const T& prefab, platform::Transform* parent = nullptr,
                 ItemMaker makeItem = {})
      : growth_(growth), prefab_(&prefab), makeItem_(std::move(makeItem)) {
    if (growth < 1) throw std::invalid_argument("A pool grows by at least one item");
    if (parent == nullptr) {
      parent = &platform::GameObject::Create("ObjectPool-" + prefab.gameObject().name()).transform();
    }
    parent_ = &parent->gameObject();
    for (int i = 0; i < initialSize; ++i) CreateItem();
  }

  platform::Event<T&> OnItemCreated;
  platform::Event<T&> OnItemSpawned;
  platform::Event<T&> OnItemDespawned;

  T& SpawnItem(platform::Transform* parent = nullptr) {
    if (!ledger_.HasParked()) {
      for (int i = 0; i < growth_; ++i) CreateItem();
    }
    T& item = ledger_.Lend();
    item.gameObject().SetActive(true);
    item.transform().SetParent(parent, false);
    OnItemSpawned.Invoke(item);
    return item;
  }

  void DespawnItem(T& item) {
    if (!ledger_.Return(item)) return;
    Park(item);
    OnItemDespawned.Invoke(item);
  }

  void DespawnAll() override {
    while (T* item = ledger_.LastLent()) DespawnItem(*item);
  }

  void Dispose() override {
    DespawnAll();
    ledger_.ClearParked();
    if (parent_ != nullptr) platform::Object::Destroy(parent_);
    parent_ = nullptr;
  }

  platform::Transform& Parent() const { return parent_->transform(); }
  int LentCount() const { return ledger_.LentCount(); }
  int ParkedCount() const { return ledger_.ParkedCount(); }

 private:
  void CreateItem() {
    T* item = makeItem_ ? &makeItem_(parent_->transform())
                        : platform::Object::Instantiate(*prefab_, &parent_->transform());
    item->gameObject().set_name("PooledItem-" + prefab_->gameObject().name());
    OnItemCreated.Invoke(*item);
    Park(*item);
  }

  void Park(T& item) {
    ledger_.Park(item);
    item.gameObject().SetActive(false);
    item.transform().SetParent(&parent_->transform(), false);
  }

  int growth_;
  const T* prefab_;
  ItemMaker makeItem_;
  platform::GameObject* parent_ = nullptr;
  PoolLedger<T> ledger_;
};

template <class T>
using SceneObjectPool = GameObjectPool<T>;

}  // namespace hollin
