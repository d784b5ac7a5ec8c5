#include "missions/info/mission_info_buttons_view.h"

#include "frame/hooks/frame_hooks.h"
#include "missions/info/mission_info_scene_controller.h"
#include "missions/model/i_mission.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"

namespace hollin {

namespace {

constexpr const char* COLLECT_LABEL = "button_label_collect";

}  // namespace

void MissionInfoButtonsCompleteView::Setup(const std::shared_ptr<IMission>& mission) {
  Unregister();
  activeMission = mission;
  const bool shown = mission != nullptr && mission->GetMissionPhaseState() == MissionPhaseState::Completable;
  if (completeButton) completeButton->gameObject().SetActive(shown);
  if (!shown || !completeButton) return;
  if (completeButtonLabel) {
    completeButtonLabel->set_color(availableFontColor);
    completeButtonLabel->set_text(Hook<ILocalizationHook>::Get().Translate(COLLECT_LABEL));
  }
  completeButton->onClick.Add(
      platform::Event<>::Handler::From(this, &MissionInfoButtonsCompleteView::OnComplete));
  registered_ = true;
}

void MissionInfoButtonsCompleteView::Unregister() {
  if (registered_ && completeButton)
    completeButton->onClick.Remove(
        platform::Event<>::Handler::From(this, &MissionInfoButtonsCompleteView::OnComplete));
  registered_ = false;
  activeMission = nullptr;
}

void MissionInfoButtonsCompleteView::OnComplete() {
  if (MissionInfoSceneController* screen = MissionInfoSceneController::Get()) screen->CompleteMissionPhase();
}

void MissionInfoButtonsCloseView::Setup() {
  Unregister();
  for (const platform::Ptr<platform::ui::Button>& button : closeButtons) {
    if (button)
      button->onClick.Add(platform::Event<>::Handler::From(this, &MissionInfoButtonsCloseView::OnClose));
  }
  registered_ = true;
}

void MissionInfoButtonsCloseView::Unregister() {
  if (!registered_) return;
  for (const platform::Ptr<platform::ui::Button>& button : closeButtons) {
    if (button)
      button->onClick.Remove(platform::Event<>::Handler::From(this, &MissionInfoButtonsCloseView::OnClose));
  }
  registered_ = false;
}

void MissionInfoButtonsCloseView::OnClose() {
  if (MissionInfoSceneController* screen = MissionInfoSceneController::Get()) screen->CloseAction();
}

void MissionInfoButtonsView::Setup(const std::shared_ptr<IMission>& mission) {
  if (completeButtonView) completeButtonView->Setup(mission);
  if (closeButtonView) closeButtonView->Setup();
}

void MissionInfoButtonsView::Unregister() {
  if (completeButtonView) completeButtonView->Unregister();
  if (closeButtonView) closeButtonView->Unregister();
}

}  // namespace hollin
