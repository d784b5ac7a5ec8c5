#pragma once
// One requirement of a mission. `missionData` is the mission's own saved progress record (untyped:
// each mission kind passes its own); objectives that keep no per-mission state ignore it.

#include <string>
#include <utility>

#include "missions/model/mission_phase.h"

namespace hollin {

class IMissionsDataProvider;

// (done, total)
using MissionProgress = std::pair<double, double>;

class IMissionObjective {
 public:
  virtual ~IMissionObjective() = default;
  virtual MissionPhase RelevantMissionPhase() const = 0;
  virtual bool IsFulfilled(const IMissionsDataProvider& provider, void* missionData) const = 0;
  virtual MissionProgress GetProgress(const IMissionsDataProvider& provider, void* missionData) const = 0;
};

// Objectives the graph editor would draw as an icon with a number.
class IMissionGraphDrawer {
 public:
  virtual ~IMissionGraphDrawer() = default;
  virtual std::string GetGraphIconPath() const = 0;
  virtual int GetValueLabel() const = 0;
};

}  // namespace hollin
