#pragma once
// The designer data of one mission, as live missions and the graph read it.

#include <memory>
#include <string>
#include <vector>

#include "missions/model/i_mission_objective.h"

namespace hollin {

class TogglingStep;

class IMissionConfig {
 public:
  virtual ~IMissionConfig() = default;

  // Unique in the whole graph; saves refer to missions by it.
  virtual const std::string& Id() const = 0;
  virtual const std::vector<std::shared_ptr<IMissionObjective>>& MissionObjectives() const = 0;
  // The world steps played when the mission completes; an entry may be empty (check HasTogglingSteps).
  virtual std::vector<const TogglingStep*> TogglingSteps() const = 0;
  virtual bool HasTogglingSteps() const = 0;
  virtual bool AllowAutoRemoveFromActive() const = 0;

  template <class T>
  bool HasObjective() const {
    return GetObjective<T>() != nullptr;
  }
  // The first objective of type T (a subclass counts), or null.
  template <class T>
  T* GetObjective() const {
    for (const auto& objective : MissionObjectives()) {
      if (auto* typed = dynamic_cast<T*>(objective.get())) return typed;
    }
    return nullptr;
  }
};

}  // namespace hollin
