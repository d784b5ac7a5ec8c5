#pragma once
// The objective list of the mission info screen. Shown unless a time or waiting objective is running
// (the time progress view takes its place) or the config has an EmptyMissionObjective. The rows of the
// current phase come first; each later phase with objectives follows behind one divider, in config
// order. By objective:
//   items        one row per required item: the count on the main boards (not clamped), an info button
//                that opens the item info screen; an item without config has no row
//   time/waiting one row: a waiting objective counts down to its group's start, a time objective shows
//                its duration as fixed text
//   city points  one row with (current, goal), whole numbers
//   currencies   rows only for a merge event's house-upgrade mission (others show the price on the
//                buttons); the info button explains where the currency is collected
//   anything else, or an empty entry: one mission-wide row
// Rows are made at every Setup and destroyed by the next one and by Clear.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/vector2.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace hollin {

class IMission;
class IMissionObjective;
class IMissionsDataProvider;
class InterfaceConfig;
class MissionItem;

class MissionInfoObjectivesView final : public platform::SceneComponent {
 public:
  // The template of the line between phases.
  static constexpr const char* DIVIDER_PREFAB = "MissionObjectivesDivider";
  static constexpr const char* CURRENCY_INFO_KEY = "merge_event_house_mission_currency_info_desc";
  static constexpr const char* COMPLETED_KEY = "generic_completed";
  static constexpr const char* UNKNOWN_TIME_OBJECTIVE_ERROR =
      "Trying to instantiate a temporal mission item of unknown type";

  platform::Ptr<MissionItem> missionObjectiveTemplate;
  platform::Ptr<platform::GameObject> missionObjectivesDividerTemplate;
  platform::Ptr<platform::Transform> missionObjectivesContainer;
  // Taken from the services on first use when not set.
  const InterfaceConfig* interfaceConfig = nullptr;
  const IMissionsDataProvider* missionsDataProvider = nullptr;
  // The mission's saved progress record; the mission service's when not set.
  std::function<void*(const IMission&)> missionData;

  void Setup(const std::shared_ptr<IMission>& mission);
  // Forgets the mission and removes every row and divider.
  void Clear();
  // A popup with the text and a close button; nothing for an empty text.
  static void ShowDescriptionPopup(const std::string& text);

  // The rows made by the last Setup, in order.
  const std::vector<platform::Ptr<MissionItem>>& Rows() const { return rows_; }
  const std::vector<platform::Ptr<platform::GameObject>>& Dividers() const { return dividers_; }
  const std::shared_ptr<IMission>& ActiveMission() const { return activeMission; }

 private:
  void FetchReferences();
  void AddRows(const std::vector<IMissionObjective*>& objectives);
  void FitRows();
  MissionItem* NewRow();
  void AddItemRows(const IMissionObjective& objective);
  void AddTimeRow(const IMissionObjective& objective);
  void AddCityPointRow(const IMissionObjective& objective);
  void AddCurrencyRows(const IMissionObjective& objective);

  std::shared_ptr<IMission> activeMission;
  std::vector<platform::Ptr<MissionItem>> rows_;
  std::vector<platform::Ptr<platform::GameObject>> dividers_;
  // The list's size as built, before a long list stretched it.
  std::optional<platform::Vector2> listSize_;
};

}  // namespace hollin
