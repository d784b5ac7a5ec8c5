#pragma once
// The backend's callable functions, run by the server with the caller's sign-in.
//
//   "timestamp"            no arguments; the server clock in Unix seconds (a JSON integer). Needs no
//                          sign-in: the game asks before anyone has signed in.
//   "consumeAdminCommand"  {"userId", "commandUuid"}; the signed-in user marks one of its own admin
//                          commands consumed: the uuid is added once to adminCommands/<userId>.consumed.
//                          Answers {"consumed": true} the first time and {"consumed": false} after.
//                          NotFound for a missing document or command; PermissionDenied for another
//                          user's commands.
// Any other name fails with NotFound.

#include <string>
#include <string_view>

#include "platform/async/task.h"
#include "platform/engine/json_fwd.h"

namespace platform::cloud {

class LocalBackend;

class Functions {
 public:
  static constexpr std::string_view TIMESTAMP = "timestamp";
  static constexpr std::string_view CONSUME_ADMIN_COMMAND = "consumeAdminCommand";

  // The default backend's (Backend::Default()).
  static Functions& Default();

  Functions(const Functions&) = delete;
  Functions& operator=(const Functions&) = delete;

  async::Task<json::Value> Call(std::string name, json::Value args);

 private:
  friend class LocalBackend;
  explicit Functions(LocalBackend& backend) : backend_(backend) {}

  LocalBackend& backend_;
};

}  // namespace platform::cloud
