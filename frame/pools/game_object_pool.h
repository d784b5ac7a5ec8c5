#pragma once
// A pool of scene objects made from one template component (also used as the scene-object pool).
// Parked items are inactive children of the pool's parent; spawning hands out the most recently parked
// one (LIFO), making `growth` new ones first when none is parked. Despawning an item that is not lent is
// ignored, so the same object is never handed out twice.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/log/log.h"
#include "frame/pools/pool_messages.h"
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
  // Throws for growth < 1 or a missing template. Without a parent a new root "ObjectPool-<template>" is made.
  GameObjectPool(int growth, int initialSize, const T& prefab, platform::Transform* parent = nullptr)
      : growth_(growth), prefab_(&prefab) {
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
    if (parked_.empty()) {
      for (int i = 0; i < growth_; ++i) CreateItem();
    }
    T* item = parked_.back();
    parked_.pop_back();
    lent_.push_back(item);
    item->gameObject().SetActive(true);
    item->transform().SetParent(parent, false);
    OnItemSpawned.Invoke(*item);
    return *item;
  }

  void DespawnItem(T& item) {
    auto found = std::find(lent_.begin(), lent_.end(), &item);
    if (found == lent_.end()) {
      Log::Error(NOT_LENT_MESSAGE);
      return;
    }
    lent_.erase(found);
    Park(item);
    OnItemDespawned.Invoke(item);
  }

  void DespawnAll() override {
    while (!lent_.empty()) DespawnItem(*lent_.back());
  }

  void Dispose() override {
    DespawnAll();
    parked_.clear();
    if (parent_ != nullptr) platform::Object::Destroy(parent_);
    parent_ = nullptr;
  }

  platform::Transform& Parent() const { return parent_->transform(); }
  int LentCount() const { return static_cast<int>(lent_.size()); }
  int ParkedCount() const { return static_cast<int>(parked_.size()); }

 private:
  void CreateItem() {
    T* item = platform::Object::Instantiate(*prefab_, &parent_->transform());
    item->gameObject().set_name("PooledItem-" + prefab_->gameObject().name());
    OnItemCreated.Invoke(*item);
    Park(*item);
  }

  void Park(T& item) {
    parked_.push_back(&item);
    item.gameObject().SetActive(false);
    item.transform().SetParent(&parent_->transform(), false);
  }

  int growth_;
  const T* prefab_;
  platform::GameObject* parent_ = nullptr;
  std::vector<T*> parked_;
  std::vector<T*> lent_;
};

template <class T>
using SceneObjectPool = GameObjectPool<T>;

}  // namespace hollin
