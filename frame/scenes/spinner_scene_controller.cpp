/*
 * Registers the builder of the spinner scene and counts show requests, which SpinnerShown ties to
 * a scope.
 */
#include "frame/scenes/spinner_scene_controller.h"

#include "frame/log/log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"

namespace hollin {

namespace {

void BuildSpinnerScene(platform::Scene& /*scene*/) {
  platform::GameObject::Create("Spinner").AddComponent<SpinnerSceneView>();
}

PLATFORM_SCENE("Spinner", &BuildSpinnerScene);

}  // namespace

void SpinnerSceneController::ShowSpinner() {
  if (++count_ == 1) Show();
}

void SpinnerSceneController::HideSpinner() {
  // Checked before the decrement: from -1 the next show would only reach 0 and leave the spinner
  // hidden.
  if (count_ == 0) {
    Log::Error(SURPLUS_HIDE_MESSAGE);
    Hide();
    return;
  }
  if (--count_ == 0) Hide();
}

SpinnerShown::SpinnerShown() {
  if (SpinnerSceneController* spinner = SpinnerSceneController::Get()) {
    spinner->ShowSpinner();
    // Set only when a request was counted, so the destructor never hands back one it did not make.
    shown_ = true;
  }
}

SpinnerShown::~SpinnerShown() {
  if (!shown_) return;
  if (SpinnerSceneController* spinner = SpinnerSceneController::Get()) spinner->HideSpinner();
}

}  // namespace hollin
