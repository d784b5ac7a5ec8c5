#pragma once
// The mission info screen "MissionInfo": the shown mission's title, description and code, its
// background and warning, the character who speaks about it, its group, its objective rows, its
// rewards and its buttons, and the completion of its current phase. SetMission fills the views in a
// fixed order: texts, the background button's alpha, character, group, objectives, rewards, buttons;
// each child view decides from the mission alone whether it shows.
// SkipTimePhase pays for the rest of a running time phase in gems and then completes it; the phase
// changes only after the currency service reports a successful spend.
// CompleteMissionPhase closes the screens, waits for the board to close, then runs the world change, the
// rewards (only when the whole mission is finished), the consumption of items and currency, the next phase,
// the town's updates (and the board again, until the town exists), one save, and the end-of-content check,
// strictly in that order on this controller's queue. Saving and gameplay interruptions stay locked while the
// queue runs and are released on every way out of it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/currency/currency_type.h"
#include "frame/scenes/animated_scene_view.h"
#include "frame/scenes/scene_contracts.h"
#include "frame/scenes/scene_controller.h"
#include "platform/async/task.h"
#include "platform/engine/ptr.h"
#include "shop/i_shop_scene_hook.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class CurrencyService;
class GameUIService;
class IMission;
class LocalizationService;
class MergeSceneController;
class MissionConfig;
class MissionInfoButtonsView;
class MissionInfoCharacterDialogView;
class MissionInfoMissionGroupView;
class MissionService;
class SkipTimeObjectiveCostConfiguration;
class MissionInfoObjectivesView;
class MissionInfoRewardsView;
class MissionInfoSceneView;

class MissionInfoSceneController final
    : public ASceneController<MissionInfoSceneController, MissionInfoSceneView> {
 public:
  static constexpr const char* COMPLETED_PHASE_ERROR =
      "Tried completing a completed mission phase (mission id: ";
  // Over the HUD, its missions panel and the board; under the item info screen and flying rewards.
  static constexpr int SORTING_ORDER = 10000;
  static constexpr const char* COMPLETED_MISSION_ERROR =
      "Tried Setting mission with a completed mission state (mission id: ";
  static constexpr const char* AREA_UNLOCK_TITLE_LOCA = "area_unlock_mission_popup_title";
  static constexpr const char* AREA_UNLOCK_DESC_LOCA = "area_unlock_mission_popup_desc";
  static constexpr const char* OTHER_EVENT_ACTIVE_LOCA = "mission_info_warning_other_event_active";
  static constexpr const char* SKIP_TIME_ACTION = "skiptimelock";

  // Takes its services, unless the configs are not there yet (then none).
  MissionInfoSceneController();

  // DailyMissionPopup for a daily mission, else PopupDefault.
  hollin::UIState UIState() const override;
  void Init() override;

  // Refuses a completed mission (logged); otherwise shows it and clears the completion lock.
  void SetMission(std::shared_ptr<IMission> mission);
  void CompleteMissionPhase();
  // Pays for the rest of the running time phase and completes it; does nothing for a waiting phase.
  void SkipTimePhase();
  // The purchase failure popup for what is missing; its button closes this screen and opens the shop.
  void OnNotEnoughCurrency(int amount, CurrencyType currencyType, ShopSection section);
  void OpenTokenShop();
  // Opened over the city popup or the area popup.
  bool ShouldShowBackButton() const;
  // A currency objective is active, every other active objective is met, and the phase is in progress.
  bool IsAllPhaseObjectivesExceptCurrencyMet(const IMission& mission) const;
  void TogglePhaseCompletionLock(bool locked) { isMissionPhaseCompletionLocked = locked; }
  // Clears the rewards and the objective rows, then hides the screen. Until the town exists the board
  // shows again after it, as after CloseAction.
  void Dismiss();
  // Dismisses the UI stack down to, not including, the merge board screen; the board shows again after
  // it until the town exists.
  void CloseAction();
  const std::shared_ptr<IMission>& ActiveMission() const { return activeMission; }

  std::shared_ptr<IMission> activeMission;
  // The shown mission's config when it is a MissionConfig.
  const hollin::MissionConfig* activeMissionConfig = nullptr;
  bool isMissionPhaseCompletionLocked = false;

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

 private:
  class CompletionLocks;

  platform::async::Task<> RunCompletion(std::shared_ptr<CompletionLocks> locks);
  void FillTexts(MissionInfoSceneView& view);
  void FillMissionCode(MissionInfoSceneView& view);
  void FillBackgrounds(MissionInfoSceneView& view);
  void FillWarning(MissionInfoSceneView& view);
  std::string Localize(const std::string& key, const std::vector<std::string>& values = {}) const;
  void DismissStackDownTo(const std::function<bool(const ISceneController&)>& stop);
  void QueueShowMergeBoardUntilTheTownExists();
  bool IsDaily(const IMission& mission) const;

  LocalizationService* localizationService = nullptr;
  MissionService* missionService = nullptr;
  GameUIService* gameUiService = nullptr;
  CurrencyService* currencyService = nullptr;
  const SkipTimeObjectiveCostConfiguration* skipTimeObjectiveCostConfig = nullptr;
  MergeSceneController* mergeSceneController = nullptr;
};

class MissionInfoSceneView final
    : public AnimatedSceneView<MissionInfoSceneView, MissionInfoSceneController> {
 public:
  platform::Ptr<platform::ui::Text> titleLabel;
  platform::Ptr<platform::ui::Text> descriptionLabel;
  platform::Ptr<MissionInfoObjectivesView> objectivesView;
  platform::Ptr<MissionInfoRewardsView> rewardsView;
  platform::Ptr<MissionInfoButtonsView> buttonsView;
  platform::Ptr<MissionInfoMissionGroupView> missionGroupView;
  platform::Ptr<MissionInfoCharacterDialogView> characterDialogView;
  platform::Ptr<platform::GameObject> warningDescriptionContainer;
  platform::Ptr<platform::ui::Text> warningDescriptionLabel;
  platform::Ptr<platform::ui::Image> backgroundCloseButtonImage;
  platform::Ptr<platform::GameObject> defaultBackground;
  platform::Ptr<platform::GameObject> dailyMissionBackground;
  // Shown when there is no back button.
  platform::Ptr<platform::GameObject> clipDecoration;
  platform::Ptr<platform::ui::Text> missionCodeLabel;
  // The background button image's alpha as built.
  float backgroundCloseButtonOriginalAlpha = 0;

  // The authored alpha when showing, else 0.
  void ToggleBackgroundButtonImage(bool isShowing);
};

}  // namespace hollin
