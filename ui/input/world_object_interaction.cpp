/*
 * Keeps one tap listener per game object and, on each finger tap, casts a ray and looks up the hit
 * colliders' objects in that map. HandleFingerTap first drops dead entries, then finds the nearest
 * hit, chooses the listeners and only then calls them. The hit buffer is shared by all taps and
 * overwritten by each cast.
 */
#include "ui/input/world_object_interaction.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/log/log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/mathf.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "ui/input/input_manager.h"

namespace hollin {

using platform::touch::Finger;

namespace {
using TapHandler = platform::Delegate<void(Finger&)>;
}

// The length of this buffer caps how many hits one cast can report.
WorldObjectInteraction::WorldObjectInteraction(InputManager& inputManager)
    : AGestureHandler(inputManager), hits_(RAYCAST_HITS) {}

void WorldObjectInteraction::Subscribe() {
  Manager().OnFingerTap += TapHandler::From(this, &WorldObjectInteraction::HandleFingerTap);
}

void WorldObjectInteraction::Unsubscribe() {
  Manager().OnFingerTap -= TapHandler::From(this, &WorldObjectInteraction::HandleFingerTap);
}

void WorldObjectInteraction::AddFingerTapListener(IFingerTapListener& listener) {
  auto* component = dynamic_cast<platform::SceneComponent*>(&listener);
  if (component == nullptr) {
    Log::Error("A finger tap listener must be a scene component; it is not registered.");
    return;
  }
  // Indexing creates an empty entry for a new object, so the test below warns only when a live,
  // different listener is replaced; adding the same one again is silent.
  Entry& entry = listeners_[&component->gameObject()];
  if (entry.component && entry.listener != &listener) {
    Log::Warning("{0} already has a finger tap listener; the new one replaces it.",
                 component->gameObject().name());
  }
  entry = Entry{component, &listener};
}

void WorldObjectInteraction::RemoveFingerTapListener(IFingerTapListener& listener) {
  if (auto* component = dynamic_cast<platform::SceneComponent*>(&listener))
    listeners_.erase(&component->gameObject());
}

// Null both for an object without an entry and for one whose component is gone.
IFingerTapListener* WorldObjectInteraction::ListenerOf(const platform::GameObject& object) {
  const auto found = listeners_.find(&object);
  return found == listeners_.end() || !found->second.component ? nullptr : found->second.listener;
}

void WorldObjectInteraction::HandleFingerTap(Finger& finger) {
  // A listener whose object went without taking it back no longer counts.
  std::erase_if(listeners_, [](const auto& entry) { return !entry.second.component; });
  if (listeners_.empty() || platform::render::Camera::main() == nullptr) return;
  const bool overGui = finger.IsOverGui();
  const int count = platform::physics::Physics::RaycastNonAlloc(
      finger.GetRay(), hits_, INFINITY, platform::physics::Physics::DefaultRaycastLayers,
      platform::physics::QueryTriggerInteraction::Collide);
  if (count == 0) return;
  float nearest = std::numeric_limits<float>::max();
  // Takes in hits without a listener as well, since these can block a tap too. The whole buffer is
  // scanned because the hits are not assumed to be sorted by distance.
  for (int i = 0; i < count; ++i) nearest = std::min(nearest, hits_[static_cast<std::size_t>(i)].distance);

  // Chosen first and called after, so a listener that changes the scene cannot pull the hits away.
  std::vector<platform::Ptr<platform::SceneComponent>> tapped;
  platform::Ptr<platform::SceneComponent> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < count; ++i) {
    const platform::physics::RaycastHit& hit = hits_[static_cast<std::size_t>(i)];
    IFingerTapListener* listener = ListenerOf(hit.collider->gameObject());
    // Listeners skipped here still counted towards the nearest distance, so their objects go on
    // blocking what lies behind them.
    if (listener == nullptr || (overGui && !listener->InteractThroughGui())) continue;
    auto* component = dynamic_cast<platform::SceneComponent*>(listener);
    if (listener->InteractThroughOtherObjects()) {
      tapped.emplace_back(component);
    } else if (hit.distance < bestDistance) {
      best = component;
      bestDistance = hit.distance;
    }
  }
  // With a plain wall at 3 and the best listener at 5, nearest is 3 and that listener is not
  // tapped; one that interacts through other objects would already be in the list.
  if (best && platform::Mathf::Approximately(bestDistance, nearest)) tapped.push_back(best);
  for (const auto& component : tapped) {
    // An earlier callback may have destroyed a later component; the cast of a null pointer yields
    // null and that one is skipped.
    if (auto* listener = dynamic_cast<IFingerTapListener*>(component.get())) listener->OnFingerTap();
  }
}

}  // namespace hollin
