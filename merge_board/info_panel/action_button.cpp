/*
 * Binds a pooled button to one action and strips it again. Setup begins with a Reset and then
 * rebuilds clicks, texts, sprite, link name and tutorial registration, so reuse does not depend on
 * the button having been disabled in between. Interactability and the enabled flag of the engine
 * button are separate switches: Reset touches only the second, Setup turns on both.
 */
#include "merge_board/info_panel/action_button.h"

#include <set>

#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "merge_board/info_panel/action_button_info.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "ui/links/game_object_linker.h"

namespace hollin {

namespace {

// A record without a link name would make a linker that errors at every refresh; say it once per type.
void ReportMissingLinkName(MergeInfoActionType type) {
  // The insert reports false for a type already in the set, which silences repeats. Other builds
  // return before the set is touched.
  static std::set<MergeInfoActionType> reported;
  if (!platform::Application::isDevelopmentBuild() || !reported.insert(type).second) return;
  Log::Warning("ActionButtonInfo {0} has no gameObjectLinkName; its button gets no GameObjectLinker",
               platform::EnumName(type));
}

}  // namespace

void ActionButton::Awake() {
  if (!actionButton) actionButton = GetComponent<platform::ui::Button>();
  // Has to be read before a Setup puts an override on the image, or one action's sprite would
  // become the default for later ones.
  if (buttonImage) defaultButtonImageSprite = buttonImage->sprite();
}

void ActionButton::OnDisable() {
  Reset();
}

void ActionButton::Enable() {
  SetInteractable(true);
}

void ActionButton::Disable() {
  SetInteractable(false);
}

void ActionButton::SetInteractable(bool interactable) {
  if (platform::ui::Button* button = actionButton.get()) button->set_interactable(interactable);
}

void ActionButton::SetButtonEnabled(bool enabled) {
  if (platform::ui::Button* button = actionButton.get()) button->set_enabled(enabled);
}

void ActionButton::Setup(const ActionButtonInfo& info, const std::string& labelText,
                         std::function<void()> callback) {
  // Without this the click listeners of the previous action would still fire beside the new ones.
  Reset();
  Enable();
  if (platform::ui::Button* button = actionButton.get()) {
    button->onClick += platform::Delegate<void()>::FromLambda([this] { OnClick.Invoke(*this); });
    button->onClick += platform::Delegate<void()>::FromLambda([callback = std::move(callback)] {
      if (callback) callback();
    });
  }
  if (platform::ui::Text* text = buttonLabel.get()) text->set_text(labelText);
  if (platform::ui::Text* text = buttonTitle.get()) text->set_text(info.Title());
  if (platform::ui::Image* image = buttonImage.get()) {
    // Falling back to the default also removes an override left by the previous action.
    image->set_sprite(info.overrideButtonSprite.empty() ? defaultButtonImageSprite
                                                        : info.overrideButtonSprite.name);
  }
  // Needed besides Enable, because the Reset above switched the component off.
  SetButtonEnabled(true);
  if (info.gameObjectLinkName.empty()) {
    ReportMissingLinkName(info.buttonType);
  } else {
    auto* linker = GetComponent<GameObjectLinker>();
    // Added at most once: Reset clears the linker's name but leaves the component for the next
    // Setup.
    if (linker == nullptr) linker = &gameObject().AddComponent<GameObjectLinker>();
    linker->Initialize(info.gameObjectLinkName);
  }
  Hook<ITutorialHook>::Get().RegisterButton(*this);
}

void ActionButton::Reset() {
  // Also reached for a button that is not registered, as in its first Setup.
  Hook<ITutorialHook>::Get().UnRegisterButton(*this);
  // The cleared name marks the linker as released, so a second Reset in a row does not
  // uninitialize it again.
  if (auto* linker = GetComponent<GameObjectLinker>(); linker != nullptr && !linker->LinkName.empty()) {
    linker->UnInitialize();
    linker->LinkName.clear();
  }
  if (platform::ui::Button* button = actionButton.get()) button->onClick.Clear();
  SetButtonEnabled(false);
}

}  // namespace hollin
