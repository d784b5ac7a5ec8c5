/*
 * Turns the release of the back key into closing the top popup, through one handler object that
 * outlives scene loads.
 */
#include "frame/boot/back_button_support.h"

#include <string>

#include "frame/hooks/frame_hooks.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"

namespace hollin {

void BackButtonSupportBehaviour::Start() {
  platform::Input::backButtonLeavesApp = false;
}

void BackButtonSupportBehaviour::Update() {
  // True only in the frame of the release, so holding the key closes nothing further.
  if (!platform::Input::GetKeyUp(platform::KeyCode::Escape)) return;
  if (Hook<ITutorialHook>::Get().IsTutorialRunning()) return;
  Hook<IGameUIService>::Get().DismissOpenPopup(true);
}

void AddAndroidBackButtonSupportCommand::Execute() {
  // The search includes inactive objects, so a disabled handler also prevents a second one.
  if (platform::Object::FindFirstObjectOfType<BackButtonSupportBehaviour>(true) != nullptr) return;
  auto& object = platform::GameObject::Create(std::string(OBJECT_NAME));
  object.AddComponent<BackButtonSupportBehaviour>();
  platform::Object::DontDestroyOnLoad(object);
}

}  // namespace hollin
