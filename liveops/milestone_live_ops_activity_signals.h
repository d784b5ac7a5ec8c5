#pragma once
// Fired by a milestone live-ops activity when it starts and when it ends: the activity's config id.

#include <string>

namespace hollin {

struct MilestoneLiveOpsActivityStartedSignal {
  std::string Data;
};

struct MilestoneLiveOpsActivityEndedSignal {
  std::string Data;
};

}  // namespace hollin
