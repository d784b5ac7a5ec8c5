#pragma once
// Ray casts into the enabled colliders of the loaded scenes.
//
// Layer masks are bit sets of object layers; by default every layer but 2 (the layer of objects that
// ray casts ignore) counts. Trigger colliders are hit unless the query or, for UseGlobal,
// queriesHitTriggers says otherwise. Hits come nearest first; equal distances keep the order in which
// the colliders were enabled.
//
// Trigger messages (trigger_handler.h) are worked out after the engine's own work of each fixed step,
// from the first collider enabled on an engine on.

#include <cmath>
#include <span>
#include <vector>

#include "platform/engine/math/ray.h"
#include "platform/physics/collider.h"

namespace platform::physics {

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct Physics {
  static constexpr int IgnoreRaycastLayer = 2;
  static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
  static inline bool queriesHitTriggers = true;

  // The nearest hit.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITY,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Up to results.size() hits, nearest first; returns how many were written.
  static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = INFINITY,
                             int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Works out and sends the trigger messages; the engine runs it after each fixed step.
  static void UpdateTriggers();

  // The enabled colliders, in the order they were enabled.
  static const std::vector<Collider*>& Colliders();

 private:
  friend class Collider;
  static void Register(Collider& collider);
  static void Unregister(Collider& collider);
};

}  // namespace platform::physics
