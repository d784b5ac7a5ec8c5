#pragma once
// What the board asks of the merge events service. Live operations install the implementation with
// Hook<IMergeEventsService>::Set once they exist; until then no event runs.

#include <string>
#include <vector>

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

class IMergeEventsService {
 public:
  virtual ~IMergeEventsService() = default;
  virtual bool IsEventActive() const { return false; }
  // The template ids of the running event's saved `currentRewards` (rewards not handed out yet); empty
  // without an event.
  virtual std::vector<std::string> ActiveEventCurrentRewards() const { return {}; }
  // The objectives of the running event's current level; empty without an event.
  virtual MergeEventObjectives GetActiveEventObjectives() const { return {}; }
  // Re-checks the running event's objectives.
  virtual void CheckEventObjectiveCompletion() {}
};

}  // namespace hollin
