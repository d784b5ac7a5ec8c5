#pragma once
// A hollin-server started as its own process on a configuration the test writes, as an operator would
// run it; the test talks to it over loopback. Stopped (or killed) at the end.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/json.h"

namespace platform::cloud::testing {

// Steps frames until `done`, each advancing game time by the real time since the one before (at most
// 1/60 s): answers over the network come in real time, and the game's time-outs must not run ahead of
// them. The bound only ends a hang. False when `done` still fails after `maxFrames`.
bool StepUntilInRealTime(const std::function<void(double dtSeconds)>& step, const std::function<bool()>& done,
                         int maxFrames = 2'000'000);

class ServerProcess {
 public:
  static constexpr const char* OPERATOR_KEY = "operator-key-for-tests-0123456789";

  // `folder` holds the configuration, the operator key file, the log and (by default) the store.
  explicit ServerProcess(std::filesystem::path folder);
  ~ServerProcess();

  // Members over the defaults: a SQLite store in the folder, a free port, the operator key file.
  json::Value& config() { return config_; }
  // Starts the server and waits for it to listen; false (the reason in log()) when it exits first.
  bool Start(const std::vector<std::string>& flags = {});
  // SIGKILL: nothing of the server's own shutdown runs.
  void Kill();
  // The exit code of a server that ended; -1 while it runs.
  int Wait();

  const std::string& url() const { return url_; }
  std::string log() const;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  json::Value config_;
  pid_t pid_ = -1;
  int exitCode_ = -1;
  std::string url_;
};

}  // namespace platform::cloud::testing
