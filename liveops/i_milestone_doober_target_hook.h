#pragma once
// Where a live-ops milestone item receives its activity's currency flights: the target uid and the hit
// sound of its milestone rules. Reached through Hook<IMilestoneDooberTargetHook>; until live operations
// install it no item is a milestone item, and the board's slots receive no milestone flights.

#include <string>

#include "ui/audio/sound.h"

namespace hollin {

class IItemConfig;

struct MilestoneDooberTarget {
  // The config carries a milestone item property.
  bool isMilestoneItem = false;
  // Its activity's rules are milestone rules; the fields below are read only then.
  bool hasMilestoneRules = false;
  std::string dooberTargetUid;
  Sound currencyDooberEntityReached = Sound::none;
  float currencyDooberEntityReachedDelay = 0;
};

class IMilestoneDooberTargetHook {
 public:
  virtual ~IMilestoneDooberTargetHook() = default;
  virtual MilestoneDooberTarget DooberTargetFor(const IItemConfig& /*config*/) const { return {}; }
};

}  // namespace hollin
