#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/engine/game_object.h"

namespace platform::physics {

namespace {

std::vector<Collider*>& Enabled() {
  static std::vector<Collider*> colliders;
  return colliders;
}

bool Counts(const Collider& collider, int layerMask, QueryTriggerInteraction triggers) {
  if ((layerMask & (1 << collider.gameObject().layer)) == 0) return false;
  if (!collider.isTrigger) return true;
  switch (triggers) {
    case QueryTriggerInteraction::Ignore:
      return false;
    case QueryTriggerInteraction::Collide:
      return true;
    case QueryTriggerInteraction::UseGlobal:
      break;
  }
  return Physics::queriesHitTriggers;
}

}  // namespace

const std::vector<Collider*>& Physics::Colliders() {
  return Enabled();
}

void Physics::Register(Collider& collider) {
  Enabled().push_back(&collider);
}

void Physics::Unregister(Collider& collider) {
  std::erase(Enabled(), &collider);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return RaycastNonAlloc(ray, std::span<RaycastHit>(&hit, 1), maxDistance, layerMask, triggers) == 1;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
  if (results.empty()) return 0;
  // Reused between calls, so a query allocates only when it finds more hits than any before it.
  static std::vector<RaycastHit> found;
  found.clear();
  for (Collider* collider : Enabled()) {
    if (!Counts(*collider, layerMask, triggers)) continue;
    RaycastHit hit;
    if (collider->Raycast(ray, maxDistance, hit)) found.push_back(hit);
  }
  const auto count = static_cast<std::ptrdiff_t>(std::min(found.size(), results.size()));
  std::stable_sort(found.begin(), found.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  std::copy(found.begin(), found.begin() + count, results.begin());
  return static_cast<int>(count);
}

}  // namespace platform::physics
