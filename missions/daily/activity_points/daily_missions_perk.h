#pragma once
// The perk list's kind for daily missions: a perk with what every perk shows and nothing more.

#include "liveops/a_perk.h"
#include "platform/engine/json_record.h"

namespace hollin {

class DailyMissionsPerk final : public APerk {
 public:
  PLATFORM_RECORD(DailyMissionsPerk, id, nameLoca, descLoca, icon, bannerTemplate)
};

}  // namespace hollin
