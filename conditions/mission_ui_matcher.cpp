/*
 * Compares the open state of the HUD's missions list with the wanted one. Direct questions go to
 * the scene controller; while watching, the view's open and close events supply the result without
 * a call to Matches.
 */
#include "conditions/mission_ui_matcher.h"

#include "conditions/matcher_record_json.h"
#include "missions/cards/missions_view.h"
#include "ui/hud/game_ui_scene_controller.h"

namespace hollin {

bool MissionUIMatcher::Matches() {
  GameUiSceneController* controller = controller_.Get();
  // Without a controller the answer is false even when shouldBeOpen is false: an absent HUD does
  // not count as closed.
  return controller != nullptr && controller->IsMissionUIOpen() == shouldBeOpen;
}

void MissionUIMatcher::Initialize() {
  GameUiSceneController* controller = controller_.Get();
  if (controller == nullptr || controller->View() == nullptr) return;
  // The view is kept so that Deinitialize removes the handlers from the one that received them,
  // without asking the controller again.
  watchedView_ = controller->View()->missionsView;
  if (MissionsView* view = watchedView_.get()) {
    view->onOpen += platform::Event<>::Handler::From(this, &MissionUIMatcher::OnOpened);
    view->onClose += platform::Event<>::Handler::From(this, &MissionUIMatcher::OnClosed);
  }
}

void MissionUIMatcher::Deinitialize() {
  if (MissionsView* view = watchedView_.get()) {
    view->onOpen -= platform::Event<>::Handler::From(this, &MissionUIMatcher::OnOpened);
    view->onClose -= platform::Event<>::Handler::From(this, &MissionUIMatcher::OnClosed);
  }
  watchedView_ = nullptr;
}

// The HUD takes the new state in its command queue, after the event: the event itself is the answer.
void MissionUIMatcher::OnOpened() {
  ReactToNewEvaluationResult(shouldBeOpen);
}

void MissionUIMatcher::OnClosed() {
  ReactToNewEvaluationResult(!shouldBeOpen);
}

template class AGameMatcher<MissionUIMatcher>;

}  // namespace hollin
