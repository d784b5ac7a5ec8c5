#pragma once
// The saved record of one generated daily mission, as the generator makes it and the daily missions'
// save keeps it. The required items and each reward box are amounts records: at run time a map from
// item record to amount, keyed by the record object itself (two equal records are two entries), saved
// as the parallel lists "items" and "amounts". Reading clears the map and fills it index by index; a
// list longer than the other is cut to the shorter one with an error log. Members a build does not know
// are kept and written back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "missions/model/mission_phase.h"
#include "platform/engine/insertion_ordered_map.h"
#include "platform/engine/json_record.h"

namespace hollin {

struct GeneratedMissionItemData {
  std::string id;
  std::string family;
  // Empty for a required item; the box's item sequence for a reward box.
  std::string sequenceDefinition;
  platform::json::Extras extras;
  PLATFORM_RECORD(GeneratedMissionItemData, id, family, sequenceDefinition, extras)

  const std::string& TemplateId() const { return id; }
};

using GeneratedMissionItemPtr = std::shared_ptr<GeneratedMissionItemData>;

class GeneratedMissionItemAmountsData {
 public:
  using Map = platform::InsertionOrderedMap<GeneratedMissionItemPtr, int>;

  const Map& ItemAmounts() const { return itemAmounts_; }
  int TotalItemAmount() const;
  // 0 when that very record is not listed.
  int GetAmountOf(const GeneratedMissionItemPtr& item) const;
  // Adds to the entry of that very record, else appends it.
  void AddItemAmount(const GeneratedMissionItemPtr& item, int amount);
  // Nothing for null or empty.
  void AddItemAmounts(const GeneratedMissionItemAmountsData* other);

  // Members the reader did not know, written back after the lists.
  platform::json::Extras extras;

 private:
  Map itemAmounts_;
};

struct GeneratedMissionData {
  std::string id;
  std::string missionDefinitionId;
  std::string missionTitle;
  std::string missionDesc;
  std::string citizenId;
  float objectivesEnergyCost = 0;
  GeneratedMissionItemAmountsData missionObjective;
  std::vector<GeneratedMissionItemAmountsData> rewards;
  MissionPhase missionPhase = MissionPhase::None;
  platform::json::Extras extras;
  PLATFORM_RECORD(GeneratedMissionData, id, missionDefinitionId, missionTitle, missionDesc, citizenId,
                  objectivesEnergyCost, missionObjective, rewards, missionPhase, extras)
};

// Field by field, item records by value and in order; for tests and the manager's change checks.
bool SameContent(const GeneratedMissionItemAmountsData& a, const GeneratedMissionItemAmountsData& b);
bool SameContent(const GeneratedMissionData& a, const GeneratedMissionData& b);

}  // namespace hollin

namespace platform::json::detail {

template <class T>
struct Adapter;

template <>
struct Adapter<hollin::GeneratedMissionItemAmountsData> {
  static void Write(const hollin::GeneratedMissionItemAmountsData& value, Value& out);
  static void Read(const Value& in, hollin::GeneratedMissionItemAmountsData& target, const Path& path);
};

}  // namespace platform::json::detail
