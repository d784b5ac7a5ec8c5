#pragma once
// What the board and the conditions ask of the merge events service. Live operations install the
// implementation with Hook<IMergeEventsService>::Set once they exist; until then no event runs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conditions/schedule_matcher.h"
#include "liveops/missions/merge_event_house_upgrade_mission_property.h"
#include "platform/engine/event.h"

namespace hollin {

struct MergeEventObjective {
  std::string ItemTemplateId;
  int Required = 0;
  int Available = 0;
};

struct MergeEventObjectives {
  std::vector<MergeEventObjective> Objectives;
  bool IsComplete = false;
};

// The saved entry of the running event.
struct MergeEventDataEntry {
  std::string code;
  // Unix seconds.
  int64_t EndTime = 0;
  // Once the saved end time has passed.
  bool HasEnded = false;
};

class IMergeEventsService {
 public:
  virtual ~IMergeEventsService() = default;
  virtual bool IsEventActive() const { return false; }
  // Whether the running event has that code.
  virtual bool IsEventCodeActive(const std::string& /*code*/) const { return false; }
  virtual std::optional<MergeEventDataEntry> ActiveEventData() const { return std::nullopt; }
  // Null for a code without a config.
  virtual const MergeEventConfigEntry* GetEventConfig(const std::string& /*code*/) const { return nullptr; }
  // The template ids of the running event's saved `currentRewards` (rewards not handed out yet); empty
  // without an event.
  virtual std::vector<std::string> ActiveEventCurrentRewards() const { return {}; }
  // The objectives of the running event's current level; empty without an event.
  virtual MergeEventObjectives GetActiveEventObjectives() const { return {}; }
  // Re-checks the running event's objectives.
  virtual void CheckEventObjectiveCompletion() {}

  platform::Event<const MergeEventConfigEntry&> OnEventStarted;
  platform::Event<const MergeEventConfigEntry&, const MergeEventDataEntry&> OnEventFinished;
};

}  // namespace hollin
