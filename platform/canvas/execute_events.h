#pragma once
// Sends UI events to components: every active and enabled component of the target that implements the
// handler gets the call; a throwing handler is logged and the others still run.

#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/cached_cast.h"
#include "platform/engine/game_object.h"
#include "platform/engine/guarded_call.h"
#include "platform/engine/ptr.h"

namespace platform::ui {

struct ExecuteEvents {
  // True when `target` has a handler of H able to take the event.
  template <class H>
  static bool CanHandle(const GameObject* target);

  // Calls `call(handler)` on the handlers of H on `target`; false when it has none.
  template <class H, class F>
  static bool Execute(GameObject* target, F&& call);

  // The object itself or the nearest parent with a handler of H; null when none.
  template <class H>
  static GameObject* GetEventHandler(GameObject* target);

  // Execute on GetEventHandler(target); returns the object that handled it, or null.
  template <class H, class F>
  static GameObject* ExecuteHierarchy(GameObject* target, F&& call);

 private:
  template <class H>
  static std::vector<H*> Handlers(const GameObject& target);
};

template <class H>
std::vector<H*> ExecuteEvents::Handlers(const GameObject& target) {
  std::vector<H*> handlers;
  if (!target.activeInHierarchy()) return handlers;
  for (const auto& component : target.components()) {
    auto* handler = CachedCast<H>(component.get());
    if (!handler) continue;
    if (auto* behaviour = CachedCast<Behaviour>(component.get());
        behaviour && !behaviour->isActiveAndEnabled())
      continue;
    handlers.push_back(handler);
  }
  return handlers;
}

template <class H>
bool ExecuteEvents::CanHandle(const GameObject* target) {
  return target && !Handlers<H>(*target).empty();
}

template <class H, class F>
bool ExecuteEvents::Execute(GameObject* target, F&& call) {
  if (!target) return false;
  Ptr<GameObject> alive(target);
  auto handlers = Handlers<H>(*target);
  for (H* handler : handlers) {
    // A handler may destroy its object; the rest of the list then goes with it.
    if (!alive) break;
    GuardedCall([&] { call(*handler); });
  }
  return !handlers.empty();
}

template <class H>
GameObject* ExecuteEvents::GetEventHandler(GameObject* target) {
  for (Transform* at = target ? &target->transform() : nullptr; at; at = at->parent()) {
    if (CanHandle<H>(&at->gameObject())) return &at->gameObject();
  }
  return nullptr;
}

template <class H, class F>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* target, F&& call) {
  GameObject* handler = GetEventHandler<H>(target);
  if (handler) Execute<H>(handler, std::forward<F>(call));
  return handler;
}

}  // namespace platform::ui
