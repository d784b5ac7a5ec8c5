#pragma once
// Fired by the live-ops activities when an activity's state changes (started, progressed, ended).

#include <string>

namespace hollin {

struct LiveOpsActivityUpdatedSignal {
  // The activity's id, which its saved data and rules are found by.
  std::string Data;
  bool IsActivityChanged = false;
  bool IsActivityEnded = false;
};

}  // namespace hollin
