#pragma once
// Read-only questions about the loaded save document that are asked before the records' owners run
// (the mission graph is built from them). They read the saved JSON under each record's key, so they see
// the document as last loaded or packed; a record of the wrong shape answers as an empty one, with an
// error log.

#include <string>
#include <vector>

#include "save/game_data/game_data.h"

namespace hollin {

class GameDataQueries {
 public:
  static constexpr const char* MISSION_RECORD_KEY = "missionGameData";
  static constexpr const char* PLAYER_LEVEL_RECORD_KEY = "playerLevelData";
  // The saved value of the Completed mission phase.
  static constexpr int COMPLETED_MISSION_PHASE = 1000;

  explicit GameDataQueries(const GameData& data) : data_(&data) {}

  // The completed mission ids, in completion order.
  std::vector<std::string> CompletedMissions() const;
  // The ids of the saved mission progress entries whose phase is not Completed, in saved order.
  std::vector<std::string> ActiveMissions() const;
  // The saved player level, counted from 0; 0 when none is saved.
  int GetPlayerLevel() const;

 private:
  const GameData* data_;
};

}  // namespace hollin
