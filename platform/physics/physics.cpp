#include "platform/physics/physics.h"

#include <algorithm>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/guarded_call.h"
#include "platform/engine/ptr.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/trigger_handler.h"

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

// A touching pair, the collider enabled first as `first`.
struct TriggerPair {
  int firstId;
  int secondId;
  Ptr<Collider> first;
  Ptr<Collider> second;
};

struct TriggerState {
  std::vector<TriggerPair> touching;
  bool bound = false;
};

TriggerState& Triggers() {
  static TriggerState state;
  return state;
}

// Held by the engine's fixed-step hook: the engine going takes the trigger state with it.
struct EngineBinding {
  EngineBinding() = default;
  EngineBinding(const EngineBinding&) = delete;
  EngineBinding& operator=(const EngineBinding&) = delete;
  ~EngineBinding() { Triggers() = {}; }
};

void BindToEngine() {
  TriggerState& state = Triggers();
  if (state.bound) return;
  Engine* engine = Engine::current();
  if (!engine) return;
  auto binding = std::make_shared<EngineBinding>();
  engine->AddStageHook(FrameStage::FixedUpdate, [binding] { Physics::UpdateTriggers(); });
  state.bound = true;
}

bool HasBody(const Collider& collider) {
  return collider.gameObject().GetComponentInParent<Rigidbody>(true) != nullptr;
}

bool RaisesTriggers(const Collider& a, const Collider& b) {
  if (!a.isTrigger && !b.isTrigger) return false;
  if (&a.gameObject() == &b.gameObject()) return false;
  return HasBody(a) || HasBody(b);
}

template <class F>
void Send(Collider& to, Collider& other, F&& message) {
  Ptr<Collider> alive(&other);
  for (ITriggerHandler* handler : to.gameObject().GetComponents<ITriggerHandler>()) {
    if (!alive) return;
    if (auto* behaviour = dynamic_cast<Behaviour*>(handler); behaviour && !behaviour->isActiveAndEnabled())
      continue;
    GuardedCall([&] { message(*handler, other); });
  }
}

template <class F>
void SendBoth(const TriggerPair& pair, F&& message) {
  if (pair.first && pair.second) Send(*pair.first, *pair.second, message);
  if (pair.first && pair.second) Send(*pair.second, *pair.first, message);
}

}  // namespace

const std::vector<Collider*>& Physics::Colliders() {
  return Enabled();
}

void Physics::Register(Collider& collider) {
  Enabled().push_back(&collider);
  BindToEngine();
}

void Physics::Unregister(Collider& collider) {
  std::erase(Enabled(), &collider);
}

void Physics::UpdateTriggers() {
  // Shapes once per step; the pairs are found among the colliders enabled now.
  const std::vector<Collider*> colliders = Enabled();
  std::vector<WorldShape> shapes;
  shapes.reserve(colliders.size());
  for (const Collider* collider : colliders) shapes.push_back(collider->worldShape());
  std::vector<TriggerPair> now;
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    for (std::size_t j = i + 1; j < colliders.size(); ++j) {
      if (!RaisesTriggers(*colliders[i], *colliders[j])) continue;
      if (!Overlaps(shapes[i], shapes[j])) continue;
      now.push_back(
          {colliders[i]->GetInstanceID(), colliders[j]->GetInstanceID(), colliders[i], colliders[j]});
    }
  }
  const auto same = [](const TriggerPair& a, const TriggerPair& b) {
    return (a.firstId == b.firstId && a.secondId == b.secondId) ||
           (a.firstId == b.secondId && a.secondId == b.firstId);
  };
  std::vector<TriggerPair> before = std::move(Triggers().touching);
  Triggers().touching = now;
  for (const TriggerPair& pair : before) {
    if (std::none_of(now.begin(), now.end(), [&](const TriggerPair& n) { return same(n, pair); })) {
      SendBoth(pair, [](ITriggerHandler& handler, Collider& other) { handler.OnTriggerExit(other); });
    }
  }
  for (const TriggerPair& pair : now) {
    const bool stays =
        std::any_of(before.begin(), before.end(), [&](const TriggerPair& b) { return same(b, pair); });
    if (stays) {
      SendBoth(pair, [](ITriggerHandler& handler, Collider& other) { handler.OnTriggerStay(other); });
    } else {
      SendBoth(pair, [](ITriggerHandler& handler, Collider& other) { handler.OnTriggerEnter(other); });
    }
  }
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
