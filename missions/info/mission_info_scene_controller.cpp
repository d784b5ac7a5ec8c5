/*
 * Builds the mission info scene in code and runs the screen: SetMission stores a mission and
 * passes it to the child views, and the other actions close the screen, open the shop, skip a
 * waiting time or complete the current phase. Completion hides the screens and then runs its steps
 * one after another on the screen's command queue. Two locks, on gameplay interruptions and on
 * saving, cover those steps and are shared between the last of them and RunCompletion. Paying to
 * skip time ends in the same completion path. Actions work on the stored mission, so SetMission
 * has to come first.
 */
#include "missions/info/mission_info_scene_controller.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "city/i_mission_completion_city_hook.h"
#include "city/i_mission_info_city_hook.h"
#include "city/missions/city_mission_properties.h"
#include "economy/currency/currency_deduct_options.h"
#include "economy/currency/currency_service.h"
#include "economy/currency/show_purchase_failure_popup_command.h"
#include "economy/rewards/reward_context.h"
#include "frame/commands/action_command.h"
#include "frame/commands/async_action_command.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/scenes/scene_widgets.h"
#include "frame/time/time_provider_static.h"
#include "liveops/i_merge_events_service.h"
#include "liveops/missions/merge_event_house_upgrade_mission_property.h"
#include "merge_board/missions/remove_consumed_items_command.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/scene/show_merge_board_command.h"
#include "missions/citizens/citizen_config.h"
#include "missions/completion/mission_completion_commands.h"
#include "missions/configs/mission_config.h"
#include "missions/configs/skip_time_objective_cost_configuration.h"
#include "missions/i_hud_missions_hook.h"
#include "missions/info/level_reward_item.h"
#include "missions/info/mission_code.h"
#include "missions/info/mission_info_buttons_view.h"
#include "missions/info/mission_info_character_dialog_view.h"
#include "missions/info/mission_info_mission_group_view.h"
#include "missions/info/mission_info_objectives_view.h"
#include "missions/info/mission_info_rewards_view.h"
#include "missions/info/mission_item.h"
#include "missions/info/mission_objective_kinds.h"
#include "missions/info/mission_screen_widgets.h"
#include "missions/model/i_mission.h"
#include "missions/objectives/currency_mission_objective.h"
#include "missions/objectives/level_mission_objective.h"
#include "missions/objectives/time_mission_objective.h"
#include "missions/properties/mission_custom_properties.h"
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
#include "platform/engine/text/strings.h"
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
// Also places the parts at the edges: half of it, 700, is the offset of the clip at the top, and
// the mission code sits 40 above the bottom, at -660.
constexpr float FRAME_HEIGHT = 1400;
constexpr platform::Color DAILY_PANEL{0.8f, 0.9f, 1, 1};
constexpr platform::Color CLIP{0.55f, 0.36f, 0.2f, 1};
constexpr platform::Color SPEECH_BUBBLE{1, 1, 1, 0.85f};
constexpr platform::Color WARNING_INK{0.75f, 0.2f, 0.1f, 1};
constexpr platform::Color CODE_INK{0.25f, 0.2f, 0.15f, 0.55f};
constexpr const char* DEFAULT_SPEAKER = "citizen_mayor";

// A template parked inactive under `templates`, as a scene keeps the rows it copies.
template <class T>
T* ParkedTemplate(const char* prefab, platform::Transform& templates) {
  // The template is a real instance that is switched off, and views copy it for each row. Views
  // switch their copies on themselves, so a new user of a template has to do that too.
  GameObject* object = platform::Object::Instantiate(platform::Prefab::Get(prefab), &templates);
  object->SetActive(false);
  return object->GetComponent<T>();
}

ui::RectTransform& Row(GameObject& object, bool vertical, float spacing) {
  // The cast gives both branches one common type, which the conditional needs to yield a reference
  // to the shared base class.
  ui::HorizontalOrVerticalLayoutGroup& layout =
      vertical
          ? static_cast<ui::HorizontalOrVerticalLayoutGroup&>(object.AddComponent<ui::VerticalLayoutGroup>())
          : object.AddComponent<ui::HorizontalLayoutGroup>();
  layout.spacing = spacing;
  layout.childAlignment = ui::TextAnchor::MiddleCenter;
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;
  // The layout only places the children and does not resize them, so rows keep the size they were
  // built with; the objective list adds up those heights.
  layout.childControlWidth = false;
  layout.childControlHeight = false;
  return ui::RectOf(object);
}

// The panel's backgrounds, clip, title, speaker, description and group line, over the objectives.
void BuildHeader(MissionInfoSceneView& view, GameObject& frame) {
  GameObject& panel = SceneWidgets::UiStretched(frame.transform(), "DefaultBackground");
  Widgets::Picture(panel, "ui_panel");
  view.defaultBackground = &panel;
  GameObject& daily = SceneWidgets::UiStretched(frame.transform(), "DailyMissionBackground");
  Widgets::Picture(daily, "ui_panel", DAILY_PANEL);
  // Starts hidden; FillBackgrounds then shows exactly one of the two panels for each mission.
  daily.SetActive(false);
  view.dailyMissionBackground = &daily;
  GameObject& clip =
      SceneWidgets::Centred(frame.transform(), "ClipDecoration", {420, 56}, {0, FRAME_HEIGHT / 2});
  Widgets::Picture(clip, "", CLIP);
  view.clipDecoration = &clip;

  view.titleLabel =
      &Widgets::Label(SceneWidgets::Centred(frame.transform(), "Title", {760, 110}, {0, 590}), 64);

  GameObject& dialog = SceneWidgets::Centred(frame.transform(), "CharacterDialog", {840, 200}, {0, 440});
  auto& dialogView = dialog.AddComponent<MissionInfoCharacterDialogView>();
  dialogView.rootDialogContainer = &dialog;
  GameObject& portrait = SceneWidgets::Centred(dialog.transform(), "Character", {170, 170}, {-330, 0});
  dialogView.characterTemplateContainer = &ui::RectOf(portrait);
  GameObject& bubble = SceneWidgets::Centred(dialog.transform(), "SpeechBubble", {620, 190}, {100, 0});
  Widgets::Picture(bubble, "", SPEECH_BUBBLE);
  dialogView.citizenName =
      &Widgets::Label(SceneWidgets::Centred(bubble.transform(), "CitizenName", {580, 50}, {0, 60}), 38);
  dialogView.speechLabel =
      &Widgets::Label(SceneWidgets::Centred(bubble.transform(), "Speech", {580, 120}, {0, -25}), 36);
  // Without a config service the default speaker stays unset, and nothing is logged; the error is
  // kept for a service that is there but lacks the citizen.
  if (ConfigService* configs = ConfigService::TryGet(); configs != nullptr) {
    if (configs->Has<CitizenConfig>(DEFAULT_SPEAKER)) {
      dialogView.defaultCitizenConfig = &configs->Load<CitizenConfig>(DEFAULT_SPEAKER);
    } else {
      // The screen still opens: the speech shows without a speaker.
      Log::Error(std::string("Scene MissionInfo: no CitizenConfig \"") + DEFAULT_SPEAKER +
                 "\" for the default speaker (field defaultCitizenConfig)");
    }
  }
  dialogView.defaultDescLoca = "mission_info_default_speech";
  dialogView.defaultDescCompletableLoca = "mission_info_default_speech_done";
  view.characterDialogView = &dialogView;

  view.descriptionLabel =
      &Widgets::Label(SceneWidgets::Centred(frame.transform(), "Description", {840, 80}, {0, 305}), 34);

  GameObject& group = SceneWidgets::Centred(frame.transform(), "MissionGroup", {840, 44}, {0, 232});
  auto& groupView = group.AddComponent<MissionInfoMissionGroupView>();
  groupView.missionGroupLabel = &Widgets::Label(SceneWidgets::UiStretched(group.transform(), "Label"), 32);
  GameObject& points = SceneWidgets::Centred(group.transform(), "Points", {150, 50}, {340, 0});
  Widgets::Picture(SceneWidgets::Centred(points.transform(), "Icon", {46, 46}, {-45, 0}), "icon_citypoints");
  groupView.prellPointsContainer = &points;
  groupView.prellPointsLabel =
      &Widgets::Label(SceneWidgets::Centred(points.transform(), "Amount", {90, 50}, {30, 0}), 34);
  // Hidden until the group view finds points to show for a house-upgrade mission.
  points.SetActive(false);
  view.missionGroupView = &groupView;
}

// The warning line under the buttons and the mission code in the bottom corner.
void BuildFooter(MissionInfoSceneView& view, GameObject& frame) {
  GameObject& warning = SceneWidgets::Centred(frame.transform(), "Warning", {840, 60}, {0, -540});
  view.warningDescriptionContainer = &warning;
  view.warningDescriptionLabel = &Widgets::Label(SceneWidgets::UiStretched(warning.transform(), "Label"), 34);
  view.warningDescriptionLabel->set_color(WARNING_INK);
  // Shown by FillWarning only when there is a text.
  warning.SetActive(false);
  view.missionCodeLabel = &Widgets::Label(
      SceneWidgets::Centred(frame.transform(), "MissionCode", {200, 40}, {-350, -FRAME_HEIGHT / 2 + 40}), 26);
  view.missionCodeLabel->set_color(CODE_INK);
}

void BuildMissionInfoScene(platform::Scene& /*scene*/) {
  GameObject& root = SceneWidgets::CanvasRoot("MissionInfo", 0);
  root.AddComponent<ui::GraphicRaycaster>();
  auto& view = root.AddComponent<MissionInfoSceneView>();
  view.canvas = root.GetComponent<ui::Canvas>();
  view.sortOrderOverride = MissionInfoSceneController::SORTING_ORDER;
  view.canvasGroup = &root.AddComponent<ui::CanvasGroup>();
  view.hideOnAwake = true;
  // Holds the templates that the views copy. The parent is inactive as well, so nothing below it
  // is displayed.
  GameObject& templates = GameObject::Create("Templates", &root.transform());
  templates.SetActive(false);

  GameObject& dim = SceneWidgets::UiStretched(root.transform(), "BackgroundCloseButton");
  auto& dimImage = dim.AddComponent<ui::Image>();
  dimImage.set_color(DIM);
  view.backgroundCloseButtonImage = &dimImage;
  // Kept apart from the image's colour, because hiding the dim sets that alpha to 0 and the value
  // has to be put back later.
  view.backgroundCloseButtonOriginalAlpha = DIM.a;
  // Created here, at the back of the screen, but handed to the buttons view at the end of the
  // build.
  auto& backgroundClose = dim.AddComponent<ui::Button>();

  GameObject& frame = SceneWidgets::Centred(root.transform(), "Frame", {940, FRAME_HEIGHT});
  view.moveRoot = &frame.transform();
  BuildHeader(view, frame);

  GameObject& objectives = SceneWidgets::Centred(frame.transform(), "Objectives", {840, 330}, {0, 70});
  auto& objectivesView = objectives.AddComponent<MissionInfoObjectivesView>();
  objectivesView.missionObjectiveTemplate =
      ParkedTemplate<MissionItem>(MissionItem::PREFAB, templates.transform());
  GameObject& rows = SceneWidgets::UiStretched(objectives.transform(), "Rows");
  objectivesView.missionObjectivesContainer = &Row(rows, true, 16);
  // The divider has no component of its own to look up, so it is fetched by its Transform and the
  // object is taken from there.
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
  // The scale turns the 360 by 200 area into 216 by 120. Centred at 310, it reaches to 418 and so
  // stays within the plate's half width of 420.
  bonus.transform().set_localScale({0.6f, 0.6f, 1});
  rewardsView.bonusRewardItemsRoot = &bonus;
  rewardsView.bonusRewardItemsContainer = &Row(bonus, false, 16);
  // Hidden until Fill has put at least one bonus reward into it.
  bonus.SetActive(false);
  rewardsView.dailyMissionRewardsBackgroundColor = DAILY_REWARDS_PLATE;
  rewardsView.areaUnlockRewardsBackgroundColor = AREA_UNLOCK_REWARDS_PLATE;
  rewardsView.areaUnlockRewardSprite.name = AREA_UNLOCK_REWARD_SPRITE;
  view.rewardsView = &rewardsView;
  BuildFooter(view, frame);

  view.buttonsView = &MissionInfoButtonsView::Build(
      frame.transform(), MissionInfoButtonsView::BuildTimeProgress(frame.transform()), backgroundClose,
      FRAME_HEIGHT);
}

// Ties the scene name to the builder above, so the scene is put together from code.
PLATFORM_SCENE("MissionInfo", &BuildMissionInfoScene);

// Ends at once when there is no board. Board and token are taken by value, so the suspended
// coroutine holds its own copies.
platform::async::Task<> WaitWhileBoardOpen(MergeSceneController* board,
                                           platform::async::CancellationToken token) {
  co_await platform::async::WaitWhile([board] { return board != nullptr && board->IsOpen(); },
                                      platform::Timing::Update, token);
}

void AddIfAny(CommandQueue& queue, std::shared_ptr<ICommand> command) {
  // The town's hooks may answer with no command for a step; such a step is left out of the queue.
  if (command != nullptr) queue.Add(std::move(command));
}

}  // namespace

// The two locks of one completion. Released once: by the closing step, which saves in between, or
// by the end of the queue's run whatever ended it.
class MissionInfoSceneController::CompletionLocks {
 public:
  explicit CompletionLocks(const void* owner) : owner_(owner) {
    // The owner pointer is the key of both locks, so the same pointer has to be used to unlock.
    // This lock is taken on construction, the one on saving only later, through LockSaving.
    if (auto* interruptions = GameplayInterruptionService::TryGet()) interruptions->Lock(owner_);
  }
  void LockSaving() {
    if (auto* save = GameDataService::TryGet()) save->LockSerialisation(owner_);
    savingLocked_ = true;
  }
  void Release(bool save) {
    // Two places call this for each completion; the flag turns the second call into a no-op, so a
    // lock is not given back twice.
    if (released_) return;
    released_ = true;
    if (savingLocked_) {
      if (auto* data = GameDataService::TryGet()) {
        // Saving is unlocked before Serialize is called, and interruptions are let in only after
        // that, once the save has been asked for.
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

MissionInfoSceneController::MissionInfoSceneController() {
  // Without a config service the lookups are skipped. Most methods fall back to TryGet when a
  // stored service is null, so a service that appears later is still found.
  if (ConfigService::TryGet() == nullptr) return;
  localizationService = LocalizationService::TryGet();
  missionService = MissionService::TryGet();
  gameUiService = GameUIService::TryGet();
  currencyService = CurrencyService::TryGet();
  skipTimeObjectiveCostConfig = ConfigService::LoadIfPresent<SkipTimeObjectiveCostConfiguration>();
}

bool MissionInfoSceneController::IsDaily(const IMission& mission) const {
  return Hook<IHudMissionsHook>::Get().IsDailyMission(mission);
}

hollin::UIState MissionInfoSceneController::UIState() const {
  // Follows the stored mission; before SetMission has been called it is the default popup state.
  return activeMission != nullptr && IsDaily(*activeMission) ? hollin::UIState::DailyMissionPopup
                                                             : hollin::UIState::PopupDefault;
}

void MissionInfoSceneController::Init() {
  // The world and the shop are reached through the town's and the shop's hooks.
  mergeSceneController = MergeSceneController::Get();
  ASceneController::Init();
}

void MissionInfoSceneController::OnShow() {
  Hook<IMissionInfoCityHook>::Get().StopWorldCameraMovement();
}

void MissionInfoSceneController::OnHide() {
  IMissionInfoCityHook& city = Hook<IMissionInfoCityHook>::Get();
  // Both calls go to the town's hook on each hide, whichever way the screen was closed.
  city.RunCameraAngleCommand(false);
  city.ClearAreaLocator();
}

void MissionInfoSceneController::OnDispose() {
  MissionInfoSceneView* view = View();
  // The view may already be gone, and then there is nothing left to unregister.
  if (view == nullptr) return;
  if (view->buttonsView) view->buttonsView->Unregister();
  if (view->characterDialogView) view->characterDialogView->Unregister();
}

void MissionInfoSceneController::SetMission(std::shared_ptr<IMission> mission) {
  if (mission == nullptr) return;
  // A completed mission is refused before anything is stored, so the screen keeps the mission it
  // had.
  if (mission->GetMissionPhase() == MissionPhase::Completed) {
    Log::Error(std::string(COMPLETED_MISSION_ERROR) + mission->Id() + ").");
    return;
  }
  activeMission = std::move(mission);
  // Null when the mission's config is of another type; the methods that fill the screen check for
  // that.
  activeMissionConfig = dynamic_cast<const hollin::MissionConfig*>(&activeMission->MissionConfig());
  // A new mission may be completed even if the one before it left the lock set.
  isMissionPhaseCompletionLocked = false;
  MissionInfoSceneView* view = View();
  // The mission is stored even without a view, so actions that need only the mission still work.
  if (view == nullptr) return;
  FillTexts(*view);
  FillMissionCode(*view);
  FillBackgrounds(*view);
  FillWarning(*view);
  view->ToggleBackgroundButtonImage(true);
  if (view->characterDialogView) view->characterDialogView->Setup(activeMission);
  if (view->missionGroupView) view->missionGroupView->Setup(activeMission);
  if (view->objectivesView) view->objectivesView->Setup(activeMission);
  if (view->rewardsView) view->rewardsView->Setup(activeMission);
  if (view->buttonsView) view->buttonsView->Setup(activeMission);
}

std::string MissionInfoSceneController::Localize(const std::string& key,
                                                 const std::vector<std::string>& values) const {
  const LocalizationService* texts =
      localizationService != nullptr ? localizationService : LocalizationService::TryGet();
  // The fallback takes the key alone, so the values are not filled in on that path.
  return texts != nullptr ? texts->GetLocalizedText(key, values)
                          : Hook<ILocalizationHook>::Get().Translate(key);
}

// An override's keys first, then an area unlock's, then the config's own; the first active objective's
// level (or city points) goes into {0}.
void MissionInfoSceneController::FillTexts(MissionInfoSceneView& view) {
  const hollin::MissionConfig* config = activeMissionConfig;
  const auto* override =
      config != nullptr ? config->GetCustomProperty<MissionMainLocaOverrideProperty>() : nullptr;
  const bool areaUnlock = config != nullptr && config->HasCustomProperty<AreaUnlockMissionProperties>();
  // Only the first active objective supplies values. A level objective gives one to the title and
  // one to the description; city points give one to the title only.
  const std::vector<IMissionObjective*> objectives = activeMission->GetActiveObjectives();
  const auto* level =
      objectives.empty() ? nullptr : dynamic_cast<const LevelMissionObjective*>(objectives.front());
  std::vector<std::string> titleValues;
  std::vector<std::string> descriptionValues;
  if (level != nullptr) {
    titleValues.push_back(std::to_string(level->levelToReach));
    descriptionValues.push_back(std::to_string(static_cast<int>(activeMission->Progress().second)));
  } else if (!objectives.empty() && MissionObjectiveKinds::IsCityPoints(objectives.front())) {
    // The town's objective: the points it asks for are its progress total.
    const MissionService* missions = missionService != nullptr ? missionService : MissionService::TryGet();
    // A provider is found only through the service, so missions is not null inside this block.
    if (const IMissionsDataProvider* provider = missions != nullptr ? missions->DataProvider() : nullptr) {
      const MissionProgress points =
          objectives.front()->GetProgress(*provider, missions->GetMissionData(*activeMission));
      titleValues.push_back(std::to_string(static_cast<int>(points.second)));
    }
  }
  if (ui::Text* title = view.titleLabel.get()) {
    std::string text;
    // Title and description are chosen separately, and an override of blanks counts as none: an
    // override with a title only still leaves the description to the area unlock or the config.
    if (override != nullptr && !platform::IsNullOrWhiteSpace(override->Title())) {
      text = Localize(override->Title());
    } else if (areaUnlock) {
      text = Localize(AREA_UNLOCK_TITLE_LOCA);
    } else if (config != nullptr) {
      text = Localize(config->missionTitle, titleValues);
    }
    // Set even when no source matched, so that the previous mission's title does not stay on
    // screen.
    title->set_text(text);
  }
  if (ui::Text* description = view.descriptionLabel.get()) {
    if (override != nullptr && !platform::IsNullOrWhiteSpace(override->Description())) {
      LabelExtensions::Localized(*description, override->Description());
    } else if (areaUnlock) {
      LabelExtensions::Localized(*description, AREA_UNLOCK_DESC_LOCA);
    } else if (config != nullptr) {
      LabelExtensions::Localized(*description, config->missionDesc, descriptionValues);
    } else {
      description->set_text(std::string());
    }
  }
}

void MissionInfoSceneController::FillMissionCode(MissionInfoSceneView& view) {
  if (ui::Text* code = view.missionCodeLabel.get()) {
    // A daily mission has its label emptied instead of skipped, which removes the code of the
    // mission shown before.
    code->set_text(IsDaily(*activeMission)
                       ? std::string()
                       : MissionCode::GetMissionCode(activeMission->MissionConfig().Id()));
  }
}

void MissionInfoSceneController::FillBackgrounds(MissionInfoSceneView& view) {
  const bool daily = IsDaily(*activeMission);
  if (view.dailyMissionBackground) view.dailyMissionBackground->SetActive(daily);
  if (view.defaultBackground) view.defaultBackground->SetActive(!daily);
  // The clip and the back button exclude each other: the clip goes when a town or area popup lies
  // on the stack.
  if (view.clipDecoration) view.clipDecoration->SetActive(!ShouldShowBackButton());
}

// Another event's house-upgrade mission can only be worked on while its own event runs.
void MissionInfoSceneController::FillWarning(MissionInfoSceneView& view) {
  std::string text;
  const auto* house = activeMissionConfig != nullptr
                          ? activeMissionConfig->GetCustomProperty<MergeEventHouseUpgradeMissionProperty>()
                          : nullptr;
  const IMergeEventsService& events = Hook<IMergeEventsService>::Get();
  // All the conditions must hold: an event is running, it is not this house's event, and the phase
  // is not yet ready to complete. With no event running there is no warning.
  if (house != nullptr && events.IsEventActive() && !events.IsEventCodeActive(house->GroupId()) &&
      activeMission->GetMissionPhaseState() != MissionPhaseState::Completable) {
    text = Localize(OTHER_EVENT_ACTIVE_LOCA);
  }
  // An empty text clears the label and hides the container, so a warning does not carry over to
  // the next mission.
  if (ui::Text* label = view.warningDescriptionLabel.get()) label->set_text(text);
  if (view.warningDescriptionContainer) view.warningDescriptionContainer->SetActive(!text.empty());
}

bool MissionInfoSceneController::ShouldShowBackButton() const {
  GameUIService* screens = gameUiService != nullptr ? gameUiService : GameUIService::TryGet();
  if (screens == nullptr) return false;
  // Looks through the whole stack and not just its top entry, so the popup is found even with
  // other screens above it.
  return screens->StackContains([](const ISceneController& controller) {
    return Hook<IMissionInfoCityHook>::Get().IsCityOrAreaPopup(controller);
  });
}

bool MissionInfoSceneController::IsAllPhaseObjectivesExceptCurrencyMet(const IMission& mission) const {
  const MissionService* missions = missionService != nullptr ? missionService : MissionService::TryGet();
  const IMissionsDataProvider* provider = missions != nullptr ? missions->DataProvider() : nullptr;
  // A phase that is not in progress gives false, and so does a missing provider, because nothing
  // can be checked without it.
  if (provider == nullptr || mission.GetMissionPhaseState() != MissionPhaseState::InProgress) return false;
  bool anyCurrency = false;
  for (IMissionObjective* objective : mission.GetActiveObjectives()) {
    if (dynamic_cast<const CurrencyMissionObjective*>(objective) != nullptr) {
      // A currency objective is noted but not tested. A met item objective plus a currency one
      // gives true; the item objective alone gives false, because no currency is left to pay.
      anyCurrency = true;
    } else if (!objective->IsFulfilled(*provider, missions->GetMissionData(mission))) {
      return false;
    }
  }
  return anyCurrency;
}

void MissionInfoSceneController::SkipTimePhase() {
  const std::shared_ptr<IMission> mission = activeMission;
  if (mission == nullptr) return;
  const std::vector<ITimeObjective*> timeObjectives = mission->GetActiveObjectives<ITimeObjective>();
  // Only the first time objective counts, and only if it is a TimeMissionObjective; a waiting
  // objective cannot be skipped here.
  auto* time = timeObjectives.empty() ? nullptr : dynamic_cast<TimeMissionObjective*>(timeObjectives.front());
  if (time == nullptr) return;
  const MissionService* missions = missionService != nullptr ? missionService : MissionService::TryGet();
  CurrencyService* currencies = currencyService != nullptr ? currencyService : CurrencyService::TryGet();
  const IMissionsDataProvider* provider = missions != nullptr ? missions->DataProvider() : nullptr;
  if (provider == nullptr || currencies == nullptr) return;
  const MissionProgress progress = time->GetProgress(*provider, missions->GetMissionData(*mission));
  // Held at 0 when more time has passed than was needed: progress of 130 out of 120 gives 0 and
  // not -10, while 40 out of 100 leaves 60 seconds to price.
  const double secondsLeft = std::max(0.0, progress.second - progress.first);
  const int price =
      skipTimeObjectiveCostConfig != nullptr
          ? skipTimeObjectiveCostConfig->GetTimeObjectiveSkipCost(static_cast<float>(secondsLeft))
          : 0;

  CurrencyDeductOptions options;
  // The currency service calls this only once the gems are spent.
  options.confirmCallback = [this, mission, time] {
    // Cleared because CompleteMissionPhase returns early while the lock is set.
    isMissionPhaseCompletionLocked = false;
    // The state changes before CompleteMissionPhase is called, since that method asks the mission
    // whether it is completable and queues rewards only if it is.
    mission->SetMissionPhaseState(MissionPhaseState::Completable);
    time->ObjectiveSkippedUnixTimestamp = TimeProviderStatic::Get().GetTime().ToUnixTimeSeconds();
    if (MissionInfoSceneView* view = View(); view != nullptr && view->buttonsView)
      view->buttonsView->Unregister();
    // The paid mission is put back, in case the screen was given another one before the payment
    // was confirmed.
    activeMission = mission;
    CompleteMissionPhase();
  };
  // The price is copied into the callback, so the popup names the amount that was tried and not
  // one worked out later.
  options.notEnoughCallback = [this, price] {
    OnNotEnoughCurrency(price, CurrencyType::HardCurrency, ShopSection::HardCurrency);
  };
  currencies->TryDeduct(GameConstants::Currencies::HARD, price, SKIP_TIME_ACTION, std::move(options));
}

void MissionInfoSceneController::OnNotEnoughCurrency(int amount, CurrencyType currencyType,
                                                     ShopSection section) {
  const std::string detail = platform::ToLowerInvariant(platform::EnumName(currencyType));
  // Leaving this screen and opening the shop is handed to the popup as its action. The detail text
  // is captured by copy, because the action may run after this method has returned.
  ShowPurchaseFailurePopupCommand(currencyType, amount, [this, detail, section] {
    Dismiss();
    Hook<IShopSceneHook>::Get().OpenShop(ShopTapSource::NotEnoughCurrencyFlow, detail, section);
  }).Execute();
}

void MissionInfoSceneController::OpenTokenShop() {
  Dismiss();
  Hook<IShopSceneHook>::Get().OpenShop(ShopTapSource::TokenCapExceededFlow, std::string(),
                                       ShopSection::TokenOffer);
}

void MissionInfoSceneController::Dismiss() {
  if (MissionInfoSceneView* view = View()) {
    // The rows are removed before the screen is hidden. CloseAction does not do this; it may also
    // dismiss other screens that lie above the board.
    if (view->rewardsView) view->rewardsView->Clear();
    if (view->objectivesView) view->objectivesView->Clear();
  }
  Hide();
  QueueShowMergeBoardUntilTheTownExists();
}

void MissionInfoSceneController::CloseAction() {
  DismissStackDownTo([](const ISceneController& controller) {
    // The pointer converts to true when the controller is the merge board, which makes the board
    // the screen to stop at.
    return dynamic_cast<const MergeSceneController*>(&controller);
  });
  QueueShowMergeBoardUntilTheTownExists();
}

// After this screen's hide, which Hide and the dismissal queue on this screen's queue.
void MissionInfoSceneController::QueueShowMergeBoardUntilTheTownExists() {
  GetCommandQueue().Add(std::make_shared<ActionCommand>(&ShowMergeBoardUntilTheTownExists));
  // Started without waiting for it, so callers return while the hide and the board step are still
  // in the queue.
  GetCommandQueue().Execute().Forget();
}

// The UI stack never hides its bottom entry, which in the whole game is the town, and shows it again.
// Until the town exists no entry is the town (the board, or a first start's consent screen waiting
// under it), so a dismissal of the whole stack hides this screen and the board and shows nothing, and
// without the board on the stack (a mission card hides it before it opens this screen) a dismissal
// down to the board hides this screen alone. The state the HUD shows stays either way.
void MissionInfoSceneController::DismissStackDownTo(
    const std::function<bool(const ISceneController&)>& stop) {
  GameUIService* screens = GameUIService::TryGet();
  const std::vector<ISceneController*> stack =
      screens != nullptr ? screens->ControllersStack() : std::vector<ISceneController*>{};
  MergeSceneController* board = MergeSceneController::Get();
  // The stack is empty without a UI service, so a board found on it also proves that screens is
  // not null.
  const bool boardStacked = board != nullptr && std::find(stack.begin(), stack.end(), board) != stack.end();
  // With an empty stop function this branch is skipped, and both this screen and a stacked board
  // are hidden below. That is how CompleteMissionPhase clears the way.
  if (stop && boardStacked) {
    screens->DismissStack(stop);
    return;
  }
  Hide();
  if (boardStacked) board->Hide();
}

void MissionInfoSceneView::ToggleBackgroundButtonImage(bool isShowing) {
  ui::Image* image = backgroundCloseButtonImage.get();
  if (image == nullptr) return;
  platform::Color color = image->color();
  // Only the alpha changes; the image's colour and its object's active state stay as they are.
  color.a = isShowing ? backgroundCloseButtonOriginalAlpha : 0;
  image->set_color(color);
}

void MissionInfoSceneController::CompleteMissionPhase() {
  // An own shared pointer keeps the mission alive for the queued steps, even if the screen is
  // given another mission while they run.
  const std::shared_ptr<IMission> mission = activeMission;
  if (mission == nullptr) return;
  if (mission->GetMissionPhase() == MissionPhase::Completed) {
    Log::Error(std::string(COMPLETED_PHASE_ERROR) + mission->Id() + ").");
    return;
  }
  // A second tap on the button ends here. The flag is lifted by SetMission or by a paid skip, not
  // by the end of the queue.
  if (isMissionPhaseCompletionLocked) return;

  // Created after the last early return, so a refused call takes no lock. Interruptions are
  // therefore blocked before the screens start to close.
  auto locks = std::make_shared<CompletionLocks>(this);
  isMissionPhaseCompletionLocked = true;
  DismissStackDownTo({});
  // Read now, before the queued steps change the mission. If it is false, the phase is still
  // completed but no reward step is queued.
  const bool completable = mission->IsCompletable();
  if (auto* audio = AudioService::TryGet()) {
    audio->PlaySound(Sound::btn_confirm, 1);
    audio->PlaySound(Sound::mus_reward_mission_collect, 1);
  }
  // Taken before the queue is started, so a save cannot catch the mission with its rewards given
  // but its items not yet consumed.
  locks->LockSaving();

  IMissionCompletionCityHook& city = Hook<IMissionCompletionCityHook>::Get();
  CommandQueue& queue = GetCommandQueue();
  MergeSceneController* board = mergeSceneController;
  // Holds back the steps that follow until the merge board has closed. The hide of this screen was
  // queued before it.
  queue.Add(std::make_shared<AsyncActionCommand>(
      [board](platform::async::CancellationToken token) { return WaitWhileBoardOpen(board, token); }));
  AddIfAny(queue, city.ApplyToggleStepsCommand(mission, true));
  if (completable) {
    // One command for each context, in this fixed order, all before anything is consumed.
    for (RewardContext context : {RewardContext::MergeItem, RewardContext::Currency,
                                  RewardContext::DailyMission, RewardContext::CityProgression})
      queue.Add(std::make_shared<ApplyMissionRewardsCommand>(mission, context));
  }
  // What the phase used up is removed before the phase itself is completed, and all three steps
  // happen under the saving lock.
  queue.Add(std::make_shared<RemoveConsumedItemsCommand>(mission));
  queue.Add(std::make_shared<RemoveConsumedCurrencyCommand>(mission));
  queue.Add(std::make_shared<CompleteMissionPhaseCommand>(mission));
  AddIfAny(queue, city.UpdateCityVehiclesCommand(false));
  AddIfAny(queue, city.UpdateToggleStepsCommand(nullptr));
  queue.Add(std::make_shared<ActionCommand>(&ShowMergeBoardUntilTheTownExists));
  // The closing step. The refresh comes before Release so that the save follows it, and the camera
  // interruption is scheduled while the interruption lock is still held.
  queue.Add(std::make_shared<ActionCommand>([mission, locks] {
    if (auto follow = Hook<IMissionCompletionCityHook>::Get().StartCameraVehicleFollowCommand(mission))
      Hook<IGameplayInterruptionHook>::Get().ScheduleInterruption(std::move(follow), 0);
    if (auto* missions = MissionService::TryGet()) missions->Refresh();
    locks->Release(true);
  }));
  // Runs after the locks have been released and the save has been asked for.
  queue.Add(std::make_shared<CheckForEndOfContentCommand>(mission));
  RunCompletion(std::move(locks)).Forget();
}

platform::async::Task<> MissionInfoSceneController::RunCompletion(std::shared_ptr<CompletionLocks> locks) {
  // Both this coroutine and the closing step hold the locks object. After a full run the closing
  // step has already released it and the call below does nothing; otherwise the call unlocks
  // without asking for a save.
  co_await GetCommandQueue().Execute();
  // A step that threw or a cancelled queue ends the run early; neither lock outlives it.
  locks->Release(false);
}

}  // namespace hollin
