#pragma once
// Every config and record type of the game, for tests of the game's folders that load the real configs
// collection (or reload it at teardown). They cannot link the app, so this stands in for
// app::RegisterGameTypes: keep the two lists the same.

#include "conditions/conditions_types.h"
#include "economy/economy_types.h"
#include "frame/configs/frame_config_types.h"
#include "merge_board/merge_board_types.h"
#include "merge_engine/merge_engine_types.h"
#include "missions/missions_types.h"
#include "ui/ui_types.h"

namespace hollin::testing {

inline void RegisterAllGameTypes() {
  FrameConfigTypes::Register();
  RegisterMergeEngineTypes();
  RegisterMergeBoardTypes();
  RegisterUiTypes();
  RegisterEconomyTypes();
  RegisterMissionsTypes();
  RegisterConditionsTypes();
}

}  // namespace hollin::testing
