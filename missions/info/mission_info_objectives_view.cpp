/*
 * Turns a mission's objectives into a column of rows, grouped by phase and scaled to fit the
 * space. Setup fills in missing references, clears the old rows, stores the mission and then hands
 * each phase's objectives to AddRows, which picks a row builder by the objective's type. The
 * builders read the stored mission and get their rows from NewRow, so they work only between Setup
 * and the next Clear. FitRows runs last, because it measures the rows that were made.
 */
#include "missions/info/mission_info_objectives_view.h"

#include <functional>
#include <optional>
#include <utility>

#include "economy/currency/currency_service.h"
#include "frame/configs/config_service.h"
#include "frame/configs/interface_config.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/time/countdown_label_config.h"
#include "frame/time/time_provider_static.h"
#include "liveops/missions/merge_event_house_upgrade_mission_property.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/item_info/i_item_info_hook.h"
#include "merge_board/lookups/inventory_queries.h"
#include "missions/configs/mission_config.h"
#include "missions/info/mission_item.h"
#include "missions/info/mission_objective_kinds.h"
#include "missions/info/mission_screen_widgets.h"
#include "missions/model/i_mission.h"
#include "missions/model/i_time_objective.h"
#include "missions/model/mission_manager.h"
#include "missions/objectives/currency_mission_objective.h"
#include "missions/objectives/empty_mission_objective.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/objectives/time_mission_objective.h"
#include "missions/objectives/waiting_mission_objective.h"
#include "missions/service/mission_service.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/transform.h"
#include "ui/localization/i_localized_text_provider.h"
#include "ui/popups/generic_popup_config.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {

namespace {

using platform::TimeSpan;

std::string Localized(std::string_view key, const std::vector<std::string>& values = {}) {
  return Hook<ILocalizedTextProvider>::Get().GetLocalizedText(key, values);
}

// now + duration, held at the calendar's end for a wait that never ends.
platform::DateTime EndDate(const platform::DateTime& now, TimeSpan duration) {
  // A wait that is already over ends now. The limit is tested by subtracting from the maximum,
  // because adding a huge duration to now could overflow before it could be compared.
  if (duration.ticks <= 0) return now;
  if (duration.ticks >= platform::DateTime::MAX_TICKS - now.ticks)
    return platform::DateTime{platform::DateTime::MAX_TICKS, platform::DateTimeKind::Utc};
  return now + duration;
}

// The phase after `phase` in declaration order; Completed after the last.
MissionPhase FollowingPhase(MissionPhase phase) {
  // The loop stops one short of the end so that i + 1 stays inside the array. The last phase, and
  // a value that is not in the array, both give Completed, which is what ends the loop in Setup.
  for (std::size_t i = 0; i + 1 < std::size(MISSION_PHASES); ++i)
    if (MISSION_PHASES[i] == phase) return MISSION_PHASES[i + 1];
  return MissionPhase::Completed;
}

// A thin line across the list.
platform::GameObject& BuildDivider(platform::Transform* parent) {
  platform::GameObject& root =
      platform::ui::CreateUiObject(MissionInfoObjectivesView::DIVIDER_PREFAB, parent);
  // The divider is a child of the list like a row, so its height of 8 counts in the sum that
  // FitRows makes.
  platform::ui::RectOf(root).set_sizeDelta({680, 8});
  MissionScreenWidgets::Picture(root, "", {0.55f, 0.45f, 0.33f, 0.6f});
  return root;
}

// The name must stay equal to DIVIDER_PREFAB, the key under which the divider is asked for.
PLATFORM_PREFAB("MissionObjectivesDivider", &BuildDivider);

}  // namespace

void MissionInfoObjectivesView::FetchReferences() {
  // Each reference is filled only while it is unset, so a value assigned from outside wins, and
  // one whose service was missing is tried again at the next Setup.
  if (interfaceConfig == nullptr) interfaceConfig = ConfigService::LoadIfPresent<InterfaceConfig>();
  if (!missionData) {
    // Null without the mission service.
    missionData = [](const IMission& mission) -> void* {
      // Looked up at each call instead of being captured, so the stored function holds no pointer
      // to the service.
      const MissionService* missions = MissionService::TryGet();
      return missions != nullptr ? missions->GetMissionData(mission) : nullptr;
    };
  }
  if (missionsDataProvider == nullptr) {
    if (const MissionService* missions = MissionService::TryGet();
        missions != nullptr && missions->GetMissionManager() != nullptr)
      missionsDataProvider = &missions->GetMissionManager()->MissionsDataProvider();
  }
}

void MissionInfoObjectivesView::Setup(const std::shared_ptr<IMission>& mission) {
  FetchReferences();
  // Comes before the test for shown, so a view that ends up hidden keeps no rows and no mission
  // from the last call.
  Clear();
  // A running time or waiting phase shows its progress instead.
  const bool shown = mission != nullptr && mission->GetActiveObjectives<ITimeObjective>().empty() &&
                     !mission->MissionConfig().HasObjective<EmptyMissionObjective>();
  gameObject().SetActive(shown);
  if (!shown) return;
  // Must be set before AddRows, since the row builders dereference it without a check.
  activeMission = mission;
  AddRows(mission->GetActiveObjectives());

  const auto& objectives = mission->MissionConfig().MissionObjectives();
  // Walks from the phase after the current one to the end. For a mission in its first of three
  // phases, the current rows are followed by up to two groups, each behind its own divider.
  for (MissionPhase phase = mission->GetNextMissionPhase(); phase != MissionPhase::Completed;
       phase = FollowingPhase(phase)) {
    std::vector<IMissionObjective*> ofPhase;
    for (const auto& objective : objectives)
      if (objective != nullptr && objective->RelevantMissionPhase() == phase)
        ofPhase.push_back(objective.get());
    // A phase without objectives gets no divider either, so two lines never stand next to each
    // other.
    if (ofPhase.empty()) continue;
    if (missionObjectivesDividerTemplate && missionObjectivesContainer) {
      platform::GameObject* divider =
          platform::Object::Instantiate(*missionObjectivesDividerTemplate, missionObjectivesContainer.get());
      divider->SetActive(true);
      dividers_.emplace_back(divider);
    }
    AddRows(ofPhase);
  }
  // Called once all rows and dividers are in the container, because it adds up their heights.
  FitRows();
}

// A long list shrinks to the list's height rather than running under the rewards: the list is made as
// tall as its rows, so the layout centres them, then scaled down to fit.
void MissionInfoObjectivesView::FitRows() {
  auto* list = dynamic_cast<platform::ui::RectTransform*>(missionObjectivesContainer.get());
  if (list == nullptr) return;
  // Remembered once, at the first call, before any stretching. Later calls start from this size
  // again; otherwise each long list would add to the height left by the one before.
  if (!listSize_) listSize_ = list->sizeDelta();
  list->set_sizeDelta(*listSize_);
  list->set_localScale(platform::Vector3::one());
  if (list->childCount() == 0) return;
  const auto* layout = list->gameObject().GetComponent<platform::ui::VerticalLayoutGroup>();
  // There is one gap fewer than there are children. Without a vertical layout the spacing counts
  // as 0.
  float needed = layout != nullptr ? layout->spacing * static_cast<float>(list->childCount() - 1) : 0;
  for (int i = 0; i < list->childCount(); ++i) {
    if (const auto* row = dynamic_cast<const platform::ui::RectTransform*>(list->GetChild(i)))
      needed += row->rect().height;
  }
  const float available = list->rect().height;
  if (available <= 0 || needed <= available) return;
  // The size grows by exactly what is missing and is then scaled back. Three rows of 150 with a
  // spacing of 16 need 482; in a height of 330 the list grows by 152 and is scaled by 330 / 482,
  // about 0.68, so it takes up 330 again.
  list->set_sizeDelta(*listSize_ + platform::Vector2(0, needed - available));
  const float scale = available / needed;
  list->set_localScale({scale, scale, 1});
}

void MissionInfoObjectivesView::Clear() {
  activeMission = nullptr;
  MissionScreenWidgets::DestroyAll(rows_);
  for (const platform::Ptr<platform::GameObject>& divider : dividers_) {
    if (!divider) continue;
    // Detached before it is destroyed, so that the container's child count, which FitRows uses, no
    // longer includes it when the new rows are measured.
    divider->transform().SetParent(nullptr, false);
    platform::Object::Destroy(divider.get());
  }
  dividers_.clear();
}

MissionItem* MissionInfoObjectivesView::NewRow() {
  // Null when the template or the container is not set; callers have to check the result before
  // they use the row.
  if (!missionObjectiveTemplate || !missionObjectivesContainer) return nullptr;
  MissionItem* row =
      platform::Object::Instantiate(*missionObjectiveTemplate, missionObjectivesContainer.get());
  // The template is kept inactive, so the copy has to be switched on.
  row->gameObject().SetActive(true);
  rows_.emplace_back(row);
  return row;
}

void MissionInfoObjectivesView::AddRows(const std::vector<IMissionObjective*>& objectives) {
  // The order of the tests decides the row: the first match wins. An empty entry fails the type
  // tests and falls through to the mission-wide row at the end.
  for (IMissionObjective* objective : objectives) {
    if (objective != nullptr && dynamic_cast<const ItemMissionObjective*>(objective) != nullptr) {
      AddItemRows(*objective);
    } else if (objective != nullptr && dynamic_cast<const ITimeObjective*>(objective) != nullptr) {
      AddTimeRow(*objective);
    } else if (MissionObjectiveKinds::IsCityPoints(objective)) {
      AddCityPointRow(*objective);
    } else if (objective != nullptr && dynamic_cast<const CurrencyMissionObjective*>(objective) != nullptr) {
      AddCurrencyRows(*objective);
    } else if (MissionItem* row = NewRow()) {
      row->Initialize(*activeMission);
    }
  }
}

void MissionInfoObjectivesView::AddItemRows(const IMissionObjective& objective) {
  InventoryService* inventory = InventoryService::TryGet();
  // The cast is unchecked and relies on AddRows having tested the type; the same holds for the
  // cast in AddCurrencyRows.
  for (const auto& [config, amount] : static_cast<const ItemMissionObjective&>(objective).GetObjectives()) {
    if (config == nullptr) continue;
    const int current = inventory != nullptr ? InventoryQueries::GetUsableItemsAmountInMainGrids(
                                                   *inventory, config->TemplateId())
                                             : 0;
    MissionItem* row = NewRow();
    // Leaves the loop instead of skipping the item, since a missing template or container would
    // fail for the other items too.
    if (row == nullptr) return;
    // The button's action holds a copy of the id, so it does not depend on the loop's variables
    // when it is pressed later.
    row->Initialize(
        config->ItemSprite(), [id = config->TemplateId()] { Hook<IItemInfoHook>::Get().ShowItemInfo(id); },
        amount, current);
  }
}

void MissionInfoObjectivesView::AddTimeRow(const IMissionObjective& objective) {
  // Reached for later phases only: Setup hides the view while a time objective is active, so the
  // rows here describe time that has not started to run.
  const auto* waiting = dynamic_cast<const WaitingMissionObjective*>(&objective);
  const auto* time = dynamic_cast<const TimeMissionObjective*>(&objective);
  if (waiting == nullptr && time == nullptr) {
    Log::Error(UNKNOWN_TIME_OBJECTIVE_ERROR);
    return;
  }
  const auto* config = dynamic_cast<const MissionConfig*>(&activeMission->MissionConfig());
  platform::SpriteReference icon = config != nullptr ? config->sprite : platform::SpriteReference{};
  // The mission's own picture comes first; the shared one from the interface config fills in when
  // it has no name.
  if (icon.name.empty() && interfaceConfig != nullptr) icon = interfaceConfig->timeObjectiveSprite;

  const TimeSpan duration = waiting != nullptr
                                ? waiting->TimeToStart()
                                : TimeSpan{time->DurationInSeconds() * TimeSpan::TICKS_PER_SECOND};
  std::optional<CountdownLabelConfig> countdown;
  // Without a clock there is no end date to work out, so the row is still made but gets no
  // countdown.
  if (const ITimeProvider* clock = TimeProviderStatic::TryGet()) {
    CountdownLabelConfig settings;
    settings.EndDate = EndDate(clock->GetTime().UtcDateTime(), duration);
    settings.Depth = 2;
    settings.CompletedLocaKey = COMPLETED_KEY;
    settings.RemoveZeroValues = true;
    countdown = std::move(settings);
  }
  // Without a data provider the objective counts as not fulfilled. The row then shows 0 of 1, and
  // 1 of 1 once it is fulfilled.
  const bool fulfilled = missionsDataProvider != nullptr &&
                         objective.IsFulfilled(*missionsDataProvider, missionData(*activeMission));
  if (MissionItem* row = NewRow())
    row->Initialize(icon, {}, 1, fulfilled ? 1 : 0, std::move(countdown), waiting != nullptr);
}

void MissionInfoObjectivesView::AddCityPointRow(const IMissionObjective& objective) {
  const auto* config = dynamic_cast<const MissionConfig*>(&activeMission->MissionConfig());
  platform::SpriteReference icon = config != nullptr ? config->sprite : platform::SpriteReference{};
  if (icon.name.empty() && interfaceConfig != nullptr) icon = interfaceConfig->cityPointSprite;
  // Progress is a pair of (current, goal), but Initialize takes the goal first: progress {30, 100}
  // is passed on as 100, 30. Without a provider both stay 0.
  MissionProgress progress{0, 0};
  if (missionsDataProvider != nullptr)
    progress = objective.GetProgress(*missionsDataProvider, missionData(*activeMission));
  if (MissionItem* row = NewRow())
    row->Initialize(icon, {}, static_cast<int>(progress.second), static_cast<int>(progress.first));
}

void MissionInfoObjectivesView::AddCurrencyRows(const IMissionObjective& objective) {
  const auto* config = dynamic_cast<const MissionConfig*>(&activeMission->MissionConfig());
  const auto* house =
      config != nullptr ? config->GetCustomProperty<MergeEventHouseUpgradeMissionProperty>() : nullptr;
  // Other missions show their price on the buttons.
  if (house == nullptr) return;
  const std::string eventTitle = house->eventConfig != nullptr ? Localized(house->eventConfig->code) : "";
  // Built once before the loop, as the text depends on the event and not on the currency; every
  // row's button shows the same one.
  const std::string description = Localized(CURRENCY_INFO_KEY, {eventTitle});
  const CurrencyService* currencies = CurrencyService::TryGet();
  for (const auto& [currencyId, amount] :
       static_cast<const CurrencyMissionObjective&>(objective).GetObjectives()) {
    MissionItem* row = NewRow();
    if (row == nullptr) return;
    // Left empty when there is no text, so the row is given no action instead of one that would
    // open nothing.
    std::function<void()> info;
    if (!description.empty()) info = [description] { ShowDescriptionPopup(description); };
    row->Initialize(currencies != nullptr ? currencies->GetIcon(currencyId) : platform::SpriteReference{},
                    std::move(info), amount, currencies != nullptr ? currencies->GetBalance(currencyId) : 0);
  }
}

void MissionInfoObjectivesView::ShowDescriptionPopup(const std::string& text) {
  // Does nothing without text or without the popup controller, so button actions can call it
  // without checking first.
  if (text.empty()) return;
  PopupsSceneController* popups = PopupsSceneController::Get();
  if (popups == nullptr) return;
  GenericPopupConfig config;
  config.useCloseButton = true;
  config.useBackgroundCloseButton = true;
  config.contentText = text;
  popups->ShowSimplePopup(std::move(config));
}

}  // namespace hollin
