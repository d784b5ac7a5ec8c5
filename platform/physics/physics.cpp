/*
 * Keeps the enabled colliders in one list, in enabling order, and serves two needs from it: ray
 * queries, which go through the list one collider at a time, and trigger messages, which compare
 * the pairs touching in this step with those of the last. Registering a collider also hooks the
 * trigger pass to the current engine, once per engine. Raycast is RaycastNonAlloc with room for
 * one hit.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/guarded_call.h"
#include "platform/engine/math/bounds.h"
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

// The layer test comes first: the default mask has bit 2 cleared, so an object on layer 2 gives
// mask & 4 = 0 and is left out, trigger or not. Past it, only triggers depend on the query's
// setting.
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
  // The ids still identify the pair in the next step when a collider has been destroyed and its
  // pointer no longer tells which one it was.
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
  // `bound` stays false here, so the next collider registered tries again.
  if (!engine) return;
  // Copies of the hook share one binding, so the state is cleared once, when the last copy is
  // destroyed; with `bound` false again, the next engine can be hooked.
  auto binding = std::make_shared<EngineBinding>();
  engine->AddStageHook(FrameStage::FixedUpdate, [binding] { Physics::UpdateTriggers(); });
  state.bound = true;
}

bool HasBody(const Collider& collider) {
  return collider.gameObject().GetComponentInParent<Rigidbody>(true) != nullptr;
}

template <class F>
void Send(Collider& to, Collider& other, F&& message) {
  // A handler may destroy the other collider, so this is checked before each handler is given a
  // reference to it.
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
  // Both ends are checked again, because the handlers of the first half may have destroyed either
  // collider.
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

// Touching pairs are left alone here: the next UpdateTriggers no longer meets the collider and
// sends the exit then.
void Physics::Unregister(Collider& collider) {
  std::erase(Enabled(), &collider);
}

// Handlers run only after all pairs are worked out, and the loops walk local copies, so a handler
// can enable or disable colliders without upsetting the loops; the change shows in the pairs of
// the next step.
void Physics::UpdateTriggers() {
  // Shapes, bodies and boxes once per step; only pairs with a trigger in them are looked at, each once.
  const std::vector<Collider*> colliders = Enabled();
  std::vector<std::size_t> triggers;
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    if (colliders[i]->isTrigger) triggers.push_back(i);
  }
  std::vector<TriggerPair> now;
  if (!triggers.empty()) {
    std::vector<WorldShape> shapes;
    std::vector<Bounds> boxes;
    std::vector<char> bodies;
    for (const Collider* collider : colliders) {
      shapes.push_back(collider->worldShape());
      boxes.push_back(collider->bounds());
      bodies.push_back(HasBody(*collider) ? 1 : 0);
    }
    for (const std::size_t t : triggers) {
      for (std::size_t c = 0; c < colliders.size(); ++c) {
        // A pair of two triggers is met from its earlier one only.
        if (c == t || (colliders[c]->isTrigger && c < t)) continue;
        if (!bodies[t] && !bodies[c]) continue;
        if (&colliders[t]->gameObject() == &colliders[c]->gameObject()) continue;
        if (!boxes[t].Intersects(boxes[c]) || !Overlaps(shapes[t], shapes[c])) continue;
        // Puts the indexes back in enabling order: trigger 3 against plain collider 1 is stored as
        // (1, 3).
        const std::size_t first = std::min(t, c);
        const std::size_t second = std::max(t, c);
        now.push_back({colliders[first]->GetInstanceID(), colliders[second]->GetInstanceID(),
                       colliders[first], colliders[second]});
      }
    }
  }
  // Either order is the same pair: a collider disabled and enabled again moves to the end of the
  // list, which can swap first and second.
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
  // With one slot the count is 0 or 1, and `hit` is written only on a hit.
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
  // With 5 hits and 3 slots the count is 3; sorting all 5 before the copy makes those the nearest
  // 3.
  const auto count = static_cast<std::ptrdiff_t>(std::min(found.size(), results.size()));
  std::stable_sort(found.begin(), found.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  std::copy(found.begin(), found.begin() + count, results.begin());
  return static_cast<int>(count);
}

}  // namespace platform::physics
