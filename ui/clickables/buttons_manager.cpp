/*
 * Keeps a list of registered controls, a list of current targets, and a map from link name to
 * targets that have unregistered. Unregister fills the map and Register consumes it, while the
 * bulk calls clear targets and map before they touch a control. Controls are matched by address,
 * and an entry counts only while it is alive, so a new control at a destroyed component's address
 * is not mistaken for the old one.
 */
#include "ui/clickables/buttons_manager.h"

#include <algorithm>

#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/signals/signal_bus_service.h"
#include "platform/engine/game_object.h"
#include "ui/clickables/clickable_instance_changed_signal.h"
#include "ui/links/game_object_link_helper.h"
#include "ui/links/game_object_linker.h"

namespace hollin {

// isComponent is fixed here because a null handle alone could not later tell a destroyed component
// from a clickable that never was one.
ButtonsManager::Entry::Entry(IClickable& target)
    : clickable(&target),
      component(dynamic_cast<platform::SceneComponent*>(&target)),
      isComponent(component.get() != nullptr) {}

bool ButtonsManager::Entry::IsAlive() const {
  return !isComponent || component.get() != nullptr;
}

void ButtonsManager::Register(IClickable& clickable) {
  if (IsRegistered(clickable)) return;
  if (ShouldDisableOnRegister(clickable)) clickable.Disable();
  clickables_.emplace_back(clickable);
}

bool ButtonsManager::ShouldDisableOnRegister(IClickable& clickable) {
  if (!Hook<ITutorialHook>::Get().IsTutorialRunning()) return false;
  if (dynamic_cast<platform::SceneComponent*>(&clickable) == nullptr) return true;
  // Unregister never stores an empty link name, so a control without a set link finds nothing here
  // and comes up disabled.
  auto remembered = unregisteredLimitedEnabledLinkedClickables_.find(LinkNameOf(clickable));
  if (remembered == unregisteredLimitedEnabledLinkedClickables_.end()) return true;

  // The old pointer is copied out before the erase invalidates the iterator, and both target
  // collections are updated before the signal fires. The control joins clickables_ only after this
  // method returns to Register.
  ClickableInstanceChangedSignal signal{remembered->second, &clickable};
  unregisteredLimitedEnabledLinkedClickables_.erase(remembered);
  if (!Contains(limitedEnabledClickables_, clickable)) limitedEnabledClickables_.emplace_back(clickable);
  if (SignalBusService* bus = SignalBusService::TryGet()) {
    bus->SignalBus().Fire(signal);
  } else {
    Log::Error("ButtonsManager: no signal bus to announce the new instance of a tutorial target");
  }
  return false;
}

void ButtonsManager::Unregister(IClickable& clickable) {
  if (!IsRegistered(clickable)) return;
  // Must run before the removals below, which take the control out of the target list. The stored
  // pointer serves only as the signal's OldInstance and is not called here.
  if (Contains(limitedEnabledClickables_, clickable)) {
    std::string linkName = LinkNameOf(clickable);
    // A later target of the same name replaces an earlier one not yet created anew.
    if (!linkName.empty()) unregisteredLimitedEnabledLinkedClickables_[linkName] = &clickable;
  }
  clickable.Enable();
  Remove(clickables_, clickable);
  Remove(limitedEnabledClickables_, clickable);
}

void ButtonsManager::DisableAll() {
  ForgetTargets();
  DropDead();
  // Walks a copy, so a control that registers or unregisters from within its own Disable cannot
  // invalidate the loop.
  for (const Entry& entry : std::vector<Entry>(clickables_)) entry.clickable->Disable();
}

void ButtonsManager::EnableAll() {
  ForgetTargets();
  DropDead();
  for (const Entry& entry : std::vector<Entry>(clickables_)) entry.clickable->Enable();
}

void ButtonsManager::EnableOnly(IClickable& clickable) {
  DisableAll();
  clickable.Enable();
  limitedEnabledClickables_.emplace_back(clickable);
}

void ButtonsManager::EnableOnly(const std::vector<IClickable*>& allowedClickables) {
  // Comes first because it empties the target list, which would otherwise lose the targets added
  // below.
  DisableAll();
  for (IClickable* clickable : allowedClickables) {
    if (clickable == nullptr) {
      Log::Error("ButtonsManager: EnableOnly was given a missing clickable");
      continue;
    }
    clickable->Enable();
    // A list of A, null, A enables A twice, logs the null once and leaves A as a single target.
    if (!Contains(limitedEnabledClickables_, *clickable)) limitedEnabledClickables_.emplace_back(*clickable);
  }
}

bool ButtonsManager::IsRegistered(const IClickable& clickable) const {
  return Contains(clickables_, clickable);
}

void ButtonsManager::ForgetTargets() {
  limitedEnabledClickables_.clear();
  unregisteredLimitedEnabledLinkedClickables_.clear();
}

// Prunes only the registered list; both callers have just emptied the target list through
// ForgetTargets.
void ButtonsManager::DropDead() {
  std::erase_if(clickables_, [](const Entry& entry) { return !entry.IsAlive(); });
}

bool ButtonsManager::Contains(const std::vector<Entry>& entries, const IClickable& clickable) {
  return std::any_of(entries.begin(), entries.end(),
                     [&](const Entry& entry) { return entry.clickable == &clickable && entry.IsAlive(); });
}

void ButtonsManager::Remove(std::vector<Entry>& entries, const IClickable& clickable) {
  std::erase_if(entries,
                [&](const Entry& entry) { return entry.clickable == &clickable || !entry.IsAlive(); });
}

std::string ButtonsManager::LinkNameOf(const IClickable& clickable) {
  const auto* component = dynamic_cast<const platform::SceneComponent*>(&clickable);
  if (component == nullptr) return {};
  const GameObjectLinker* linker = component->GetComponent<GameObjectLinker>();
  if (linker == nullptr || GameObjectLinkHelper::IsUnset(linker->LinkName)) return {};
  return linker->LinkName;
}

}  // namespace hollin
