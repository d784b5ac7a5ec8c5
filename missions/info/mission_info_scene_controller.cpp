#include "missions/info/mission_info_scene_controller.h"

#include <string>
#include <utility>
#include <vector>

#include "city/i_mission_completion_city_hook.h"
#include "economy/rewards/reward_context.h"
#include "frame/commands/action_command.h"
#include "frame/commands/async_action_command.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/scenes/scene_widgets.h"
#include "merge_board/missions/remove_consumed_items_command.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "missions/completion/mission_completion_commands.h"
#include "missions/configs/mission_config.h"
#include "missions/i_hud_missions_hook.h"
#include "missions/info/level_reward_item.h"
#include "missions/info/mission_info_buttons_view.h"
#include "missions/info/mission_info_objectives_view.h"
#include "missions/info/mission_info_rewards_view.h"
#include "missions/info/mission_item.h"
#include "missions/info/mission_screen_widgets.h"
#include "missions/model/i_mission.h"
#include "missions/objectives/level_mission_objective.h"
#include "missions/service/mission_service.h"
#include "platform/async/awaiters.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_manager.h"
#include "save/game_data/game_data_service.h"
#include "ui/audio/audio_service.h"
#include "ui/game_ui_service.h"
#include "ui/interruptions/gameplay_interruption_service.h"
#include "ui/localization/label_extensions.h"
#include "ui/localization/localization_service.h"

namespace hollin {

namespace {

namespace ui = platform::ui;
using platform::GameObject;

using Widgets = MissionScreenWidgets;
constexpr platform::Color DIM{0, 0, 0, 0.6f};
constexpr platform::Color REWARDS_PLATE{0.93f, 0.86f, 0.7f, 1};
constexpr platform::Color DAILY_REWARDS_PLATE{0.8f, 0.88f, 0.96f, 1};
constexpr platform::Color AREA_UNLOCK_REWARDS_PLATE{0.82f, 0.92f, 0.74f, 1};
constexpr const char* AREA_UNLOCK_REWARD_SPRITE = "icon_area_unlock";

// A template parked inactive under `templates`, as a scene keeps the rows it copies.
template <class T>
T* ParkedTemplate(const char* prefab, platform::Transform& templates) {
  GameObject* object = platform::Object::Instantiate(platform::Prefab::Get(prefab), &templates);
  object->SetActive(false);
  return object->GetComponent<T>();
}

ui::RectTransform& Row(GameObject& object, bool vertical, float spacing) {
  ui::HorizontalOrVerticalLayoutGroup& layout =
      vertical
          ? static_cast<ui::HorizontalOrVerticalLayoutGroup&>(object.AddComponent<ui::VerticalLayoutGroup>())
          : object.AddComponent<ui::HorizontalLayoutGroup>();
  layout.spacing = spacing;
  layout.childAlignment = ui::TextAnchor::MiddleCenter;
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;
  layout.childControlWidth = false;
  layout.childControlHeight = false;
  return ui::RectOf(object);
}

void BuildMissionInfoScene(platform::Scene& /*scene*/) {
  GameObject& root = SceneWidgets::CanvasRoot("MissionInfo", 0);
  root.AddComponent<ui::GraphicRaycaster>();
  auto& view = root.AddComponent<MissionInfoSceneView>();
  view.canvas = root.GetComponent<ui::Canvas>();
  view.sortOrderOverride = MissionInfoSceneController::SORTING_ORDER;
  view.canvasGroup = &root.AddComponent<ui::CanvasGroup>();
  view.hideOnAwake = true;
  GameObject& templates = GameObject::Create("Templates", &root.transform());
  templates.SetActive(false);

  GameObject& dim = SceneWidgets::UiStretched(root.transform(), "BackgroundCloseButton");
  auto& dimImage = dim.AddComponent<ui::Image>();
  dimImage.set_color(DIM);
  view.backgroundCloseButtonImage = &dimImage;
  view.backgroundCloseButtonOriginalAlpha = DIM.a;
  auto& backgroundClose = dim.AddComponent<ui::Button>();

  GameObject& frame = SceneWidgets::Centred(root.transform(), "Frame", {940, 1100});
  view.moveRoot = &frame.transform();
  frame.AddComponent<ui::Image>().set_sprite("ui_panel");
  view.titleLabel =
      &Widgets::Label(SceneWidgets::Centred(frame.transform(), "Title", {840, 120}, {0, 440}), 72);
  view.descriptionLabel =
      &Widgets::Label(SceneWidgets::Centred(frame.transform(), "Description", {840, 140}, {0, 310}), 42);

  GameObject& objectives = SceneWidgets::Centred(frame.transform(), "Objectives", {840, 330}, {0, 70});
  auto& objectivesView = objectives.AddComponent<MissionInfoObjectivesView>();
  objectivesView.missionObjectiveTemplate =
      ParkedTemplate<MissionItem>(MissionItem::PREFAB, templates.transform());
  GameObject& rows = SceneWidgets::UiStretched(objectives.transform(), "Rows");
  objectivesView.missionObjectivesContainer = &Row(rows, true, 16);
  objectivesView.missionObjectivesDividerTemplate =
      &ParkedTemplate<platform::Transform>(MissionInfoObjectivesView::DIVIDER_PREFAB, templates.transform())
           ->gameObject();
  view.objectivesView = &objectivesView;

  GameObject& rewards = SceneWidgets::Centred(frame.transform(), "Rewards", {840, 200}, {0, -200});
  auto& rewardsView = rewards.AddComponent<MissionInfoRewardsView>();
  rewardsView.rewardsBackgroundImage = &Widgets::Picture(rewards, "", REWARDS_PLATE);
  rewardsView.defaultRewardsBackgroundColor = REWARDS_PLATE;
  rewardsView.rewardTemplate =
      ParkedTemplate<LevelRewardItem>(LevelRewardItem::PREFAB, templates.transform());
  GameObject& rewardRow = SceneWidgets::UiStretched(rewards.transform(), "RewardItems");
  rewardsView.rewardItemsContainer = &Row(rewardRow, false, 40);
  // A daily mission's bonus rewards, smaller, at the right end of the row.
  GameObject& bonus = SceneWidgets::Centred(rewards.transform(), "BonusRewards", {360, 200}, {310, 0});
  bonus.transform().set_localScale({0.6f, 0.6f, 1});
  rewardsView.bonusRewardItemsRoot = &bonus;
  rewardsView.bonusRewardItemsContainer = &Row(bonus, false, 16);
  bonus.SetActive(false);
  rewardsView.dailyMissionRewardsBackgroundColor = DAILY_REWARDS_PLATE;
  rewardsView.areaUnlockRewardsBackgroundColor = AREA_UNLOCK_REWARDS_PLATE;
  rewardsView.areaUnlockRewardSprite.name = AREA_UNLOCK_REWARD_SPRITE;
  view.rewardsView = &rewardsView;

  GameObject& buttons = SceneWidgets::Centred(frame.transform(), "Buttons", {840, 160}, {0, -420});
  auto& buttonsView = buttons.AddComponent<MissionInfoButtonsView>();
  auto& complete = buttons.AddComponent<MissionInfoButtonsCompleteView>();
  complete.completeButton =
      &Widgets::SpriteButton(buttons.transform(), "CompleteButton", {420, 140}, {0, 0}, "ui_button");
  complete.completeButtonLabel =
      &Widgets::Label(SceneWidgets::UiStretched(complete.completeButton->transform(), "Label"), 52);
  complete.availableFontColor = Widgets::INK;
  auto& close = buttons.AddComponent<MissionInfoButtonsCloseView>();
  close.closeButtons = {
      &Widgets::SpriteButton(frame.transform(), "CloseButton", {110, 110}, {420, 500}, "button_close"),
      &backgroundClose};
  buttonsView.completeButtonView = &complete;
  buttonsView.closeButtonView = &close;
  view.buttonsView = &buttonsView;
}

PLATFORM_SCENE("MissionInfo", &BuildMissionInfoScene);

platform::async::Task<> WaitWhileBoardOpen(MergeSceneController* board,
                                           platform::async::CancellationToken token) {
  co_await platform::async::WaitWhile([board] { return board != nullptr && board->IsOpen(); },
                                      platform::Timing::Update, token);
}

void AddIfAny(CommandQueue& queue, std::shared_ptr<ICommand> command) {
  if (command != nullptr) queue.Add(std::move(command));
}

}  // namespace

// The two locks of one completion. Released once: by the closing step, which saves in between, or
// by the end of the queue's run whatever ended it.
class MissionInfoSceneController::CompletionLocks {
 public:
  explicit CompletionLocks(const void* owner) : owner_(owner) {
    if (auto* interruptions = GameplayInterruptionService::TryGet()) interruptions->Lock(owner_);
  }
  void LockSaving() {
    if (auto* save = GameDataService::TryGet()) save->LockSerialisation(owner_);
    savingLocked_ = true;
  }
  void Release(bool save) {
    if (released_) return;
    released_ = true;
    if (savingLocked_) {
      if (auto* data = GameDataService::TryGet()) {
        data->UnlockSerialisation(owner_);
        if (save) data->Serialize(false);
      }
    }
    if (auto* interruptions = GameplayInterruptionService::TryGet()) interruptions->Unlock(owner_);
  }

 private:
  const void* owner_;
  bool savingLocked_ = false;
  bool released_ = false;
};

hollin::UIState MissionInfoSceneController::UIState() const {
  return activeMission != nullptr && Hook<IHudMissionsHook>::Get().IsDailyMission(*activeMission)
             ? hollin::UIState::DailyMissionPopup
             : hollin::UIState::PopupDefault;
}

void MissionInfoSceneController::Init() {
  mergeBoard_ = MergeSceneController::Get();
  ASceneController::Init();
}

platform::async::Task<> MissionInfoSceneController::Close() {
  if (MissionInfoSceneView* view = View(); view != nullptr && view->buttonsView)
    view->buttonsView->Unregister();
  co_await ASceneController::Close();
}

void MissionInfoSceneController::SetMission(std::shared_ptr<IMission> mission) {
  if (mission == nullptr) return;
  if (mission->GetMissionPhase() == MissionPhase::Completed) {
    Log::Error(std::string(COMPLETED_MISSION_ERROR) + mission->Id() + ").");
    return;
  }
  activeMission = std::move(mission);
  isMissionPhaseCompletionLocked = false;
  MissionInfoSceneView* view = View();
  if (view == nullptr) return;
  FillTexts(*view);
  view->ToggleBackgroundButtonImage(true);
  if (view->objectivesView) view->objectivesView->Setup(activeMission);
  if (view->rewardsView) view->rewardsView->Setup(activeMission);
  if (view->buttonsView) view->buttonsView->Setup(activeMission);
}

// The config's title and description; a level objective first in the phase puts its level into {0}.
void MissionInfoSceneController::FillTexts(MissionInfoSceneView& view) {
  const auto* config = dynamic_cast<const MissionConfig*>(&activeMission->MissionConfig());
  const std::vector<IMissionObjective*> objectives = activeMission->GetActiveObjectives();
  const auto* level =
      objectives.empty() ? nullptr : dynamic_cast<const LevelMissionObjective*>(objectives.front());
  std::vector<std::string> titleValues;
  std::vector<std::string> descriptionValues;
  if (level != nullptr) {
    titleValues.push_back(std::to_string(level->levelToReach));
    descriptionValues.push_back(std::to_string(static_cast<int>(activeMission->Progress().second)));
  }
  if (ui::Text* title = view.titleLabel.get()) {
    const LocalizationService* texts = LocalizationService::TryGet();
    std::string text;
    if (config != nullptr)
      text = texts != nullptr ? texts->GetLocalizedText(config->missionTitle, titleValues)
                              : Hook<ILocalizationHook>::Get().Translate(config->missionTitle);
    title->set_text(text);
  }
  if (ui::Text* description = view.descriptionLabel.get()) {
    if (config != nullptr) {
      LabelExtensions::Localized(*description, config->missionDesc, descriptionValues);
    } else {
      description->set_text(std::string());
    }
  }
}

void MissionInfoSceneController::Dismiss() {
  if (MissionInfoSceneView* view = View()) {
    if (view->rewardsView) view->rewardsView->Clear();
    if (view->objectivesView) view->objectivesView->Clear();
  }
  Hide();
}

void MissionInfoSceneController::CloseAction() {
  DismissStackDownTo([](const ISceneController& controller) {
    return dynamic_cast<const MergeSceneController*>(&controller);
  });
}

// The UI stack never hides its bottom entry, which in the whole game is the town. Until the town
// exists this screen may be that entry; it then hides itself, and the state the HUD shows stays.
void MissionInfoSceneController::DismissStackDownTo(
    const std::function<bool(const ISceneController&)>& stop) {
  GameUIService* screens = GameUIService::TryGet();
  const std::vector<ISceneController*> stack =
      screens != nullptr ? screens->ControllersStack() : std::vector<ISceneController*>{};
  if (stack.empty() || (stack.size() == 1 && stack.front() == this)) {
    Hide();
    return;
  }
  screens->DismissStack(stop);
}

void MissionInfoSceneView::ToggleBackgroundButtonImage(bool isShowing) {
  ui::Image* image = backgroundCloseButtonImage.get();
  if (image == nullptr) return;
  platform::Color color = image->color();
  color.a = isShowing ? backgroundCloseButtonOriginalAlpha : 0;
  image->set_color(color);
}

void MissionInfoSceneController::CompleteMissionPhase() {
  const std::shared_ptr<IMission> mission = activeMission;
  if (mission == nullptr) return;
  if (mission->GetMissionPhase() == MissionPhase::Completed) {
    Log::Error(std::string(COMPLETED_PHASE_ERROR) + mission->Id() + ").");
    return;
  }
  if (isMissionPhaseCompletionLocked) return;

  auto locks = std::make_shared<CompletionLocks>(this);
  isMissionPhaseCompletionLocked = true;
  DismissStackDownTo({});
  const bool completable = mission->IsCompletable();
  if (auto* audio = AudioService::TryGet()) {
    audio->PlaySound(Sound::btn_confirm, 1);
    audio->PlaySound(Sound::mus_reward_mission_collect, 1);
  }
  locks->LockSaving();

  IMissionCompletionCityHook& city = Hook<IMissionCompletionCityHook>::Get();
  CommandQueue& queue = GetCommandQueue();
  MergeSceneController* board = mergeBoard_;
  queue.Add(std::make_shared<AsyncActionCommand>(
      [board](platform::async::CancellationToken token) { return WaitWhileBoardOpen(board, token); }));
  AddIfAny(queue, city.ApplyToggleStepsCommand(mission, true));
  if (completable) {
    for (RewardContext context : {RewardContext::MergeItem, RewardContext::Currency,
                                  RewardContext::DailyMission, RewardContext::CityProgression})
      queue.Add(std::make_shared<ApplyMissionRewardsCommand>(mission, context));
  }
  queue.Add(std::make_shared<RemoveConsumedItemsCommand>(mission));
  queue.Add(std::make_shared<RemoveConsumedCurrencyCommand>(mission));
  queue.Add(std::make_shared<CompleteMissionPhaseCommand>(mission));
  AddIfAny(queue, city.UpdateCityVehiclesCommand(false));
  AddIfAny(queue, city.UpdateToggleStepsCommand(nullptr));
  queue.Add(std::make_shared<ActionCommand>([mission, locks] {
    if (auto follow = Hook<IMissionCompletionCityHook>::Get().StartCameraVehicleFollowCommand(mission))
      Hook<IGameplayInterruptionHook>::Get().ScheduleInterruption(std::move(follow), 0);
    if (auto* missions = MissionService::TryGet()) missions->Refresh();
    locks->Release(true);
  }));
  queue.Add(std::make_shared<CheckForEndOfContentCommand>(mission));
  RunCompletion(std::move(locks)).Forget();
}

platform::async::Task<> MissionInfoSceneController::RunCompletion(std::shared_ptr<CompletionLocks> locks) {
  co_await GetCommandQueue().Execute();
  // A step that threw or a cancelled queue ends the run early; neither lock outlives it.
  locks->Release(false);
}

}  // namespace hollin
