#pragma once
// The admin-command document of a player (collection "adminCommands", id = the user id), written only by
// operators and the backend. A command may carry a replacement save: it is handed to the inbox as data and
// never applied here; only the player's choice in a dialog may apply it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/json_record.h"

namespace hollin {

struct FirebaseAdminCommand {
  int32_t createdAt = 0;
  std::string uuid;
  std::string message;
  std::string rewards;
  std::string rewardsJson;
  std::string saveDataOverride;

  PLATFORM_RECORD(FirebaseAdminCommand, createdAt, uuid, message, rewards, rewardsJson, saveDataOverride)
};

struct FirebaseAdminCommands {
  std::vector<FirebaseAdminCommand> commands;
  // Empty when the document has none yet.
  std::vector<std::string> consumed;
  std::vector<std::string> deleted;

  PLATFORM_RECORD(FirebaseAdminCommands, commands, consumed, deleted)
};

}  // namespace hollin
