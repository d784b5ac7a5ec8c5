/*
 * Keeps a lock flag beside the engine toggle's own interactable flag and turns the toggle's value
 * changes into clicks. Awake subscribes to the toggle, Start registers with the tutorial, and
 * OnDestroy undoes both.
 */
#include "ui/clickables/clickable_toggle.h"

#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "platform/canvas/toggle.h"
#include "platform/engine/game_object.h"

namespace hollin {

platform::ui::Toggle* ClickableToggle::Toggle() {
  if (!looked_) {
    // Looked up once, even when nothing is found, so a toggle added to the object later goes
    // unnoticed.
    toggle_ = GetComponent<platform::ui::Toggle>();
    looked_ = true;
  }
  return toggle_.get();
}

void ClickableToggle::Enable() {
  SetEnabled(true);
}

void ClickableToggle::Disable() {
  SetEnabled(false);
}

void ClickableToggle::SetEnabled(bool enabled) {
  isEnabled_ = enabled;
  if (platform::ui::Toggle* toggle = Toggle()) toggle->set_interactable(enabled);
}

void ClickableToggle::SetInteractable(bool interactable) {
  // A locked toggle stays locked until the tutorial enables it.
  if (!isEnabled_) return;
  if (platform::ui::Toggle* toggle = Toggle()) toggle->set_interactable(interactable);
}

void ClickableToggle::Awake() {
  platform::ui::Toggle* toggle = Toggle();
  if (toggle == nullptr) {
    Log::Error("ClickableToggle on {0} has no Toggle to listen to", name());
    return;
  }
  // OnDestroy removes this handler by building an equal delegate, so both places must name the
  // same object and method.
  toggle->onValueChanged += platform::Delegate<void(bool)>::From(this, &ClickableToggle::HandleValueChanged);
}

void ClickableToggle::Start() {
  Hook<ITutorialHook>::Get().RegisterButton(*this);
}

void ClickableToggle::OnDestroy() {
  // Reads toggle_ instead of calling Toggle(), so teardown starts no component lookup.
  if (platform::ui::Toggle* toggle = toggle_.get()) {
    toggle->onValueChanged -=
        platform::Delegate<void(bool)>::From(this, &ClickableToggle::HandleValueChanged);
  }
  Hook<ITutorialHook>::Get().UnRegisterButton(*this);
}

void ClickableToggle::HandleValueChanged(bool isOn) {
  if (isOn) onClick_.Invoke(*this);
}

}  // namespace hollin
