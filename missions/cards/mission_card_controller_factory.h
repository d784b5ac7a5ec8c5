#pragma once
// The one factory of mission cards, owned by the HUD's controller: one pool per card kind, each under
// its own object "MissionCardControllerPool-<template>" on the HUD's pools root, growing by one card
// and starting empty. The kind follows the mission's first active objective; a mission whose
// objective maps to no kind has no card. Dispose despawns every card and destroys the pools with their cards.

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "frame/pools/game_object_pool.h"
#include "platform/engine/ptr.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace hollin {

class AMissionCardController;
class IMission;
class MissionCardControllersConfig;

// Spawns the most recently returned card; a new card is created, parked (OnDespawn), then OnCreated
// and bound to the pool.
class MissionCardControllerPool {
 public:
  MissionCardControllerPool(const AMissionCardController& cardTemplate, platform::Transform& parent);
  AMissionCardController& Spawn(platform::Transform* parent);
  void Despawn(AMissionCardController& card);
  void Dispose();
  int SpawnedCount() const { return pool_.LentCount(); }

 private:
  GameObjectPool<AMissionCardController> pool_;
};

// The card kinds by the first active objective, in the order they are tested.
enum class MissionCardKind { None, Items, IconAndTitle, Background };

class MissionCardControllerFactory {
 public:
  explicit MissionCardControllerFactory(platform::Transform* poolsRoot);
  ~MissionCardControllerFactory();
  MissionCardControllerFactory(const MissionCardControllerFactory&) = delete;
  MissionCardControllerFactory& operator=(const MissionCardControllerFactory&) = delete;

  // Null when the mission has no card kind or the kind has no template.
  AMissionCardController* Create(const std::shared_ptr<IMission>& mission, platform::Transform* spawnParent);
  static MissionCardKind GetMissionCardKind(const IMission& mission);
  // The card class of the mission's kind; null when it has none.
  static const std::type_info* GetMissionCardControllerType(const IMission& mission);
  void Dispose();

 private:
  struct PoolEntry {
    platform::Ptr<platform::GameObject> object;
    std::unique_ptr<MissionCardControllerPool> pool;
  };

  std::map<std::type_index, PoolEntry> pools;
  const MissionCardControllersConfig* missionCardsConfig = nullptr;
  platform::Ptr<platform::Transform> poolsRoot;
};

}  // namespace hollin
