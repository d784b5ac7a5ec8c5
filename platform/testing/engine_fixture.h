#pragma once
// GoogleTest base for tests that need a running engine: headless, on a fake clock, with a fresh
// temporary data folder and the default device profile. The console log is silenced; what was logged
// is kept for assertions. Teardown destroys everything, so no state reaches the next test.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"

namespace platform::testing {

class EngineFixture : public ::testing::Test {
 public:
  struct LogEntry {
    LogType type;
    std::string message;
  };

 protected:
  void SetUp() override;
  void TearDown() override;
  // Change the options before the engine is made (device profile, flags, ...).
  virtual void Configure(EngineOptions& /*options*/) {}

  Engine& engine() const { return *engine_; }
  FakeClock& clock() { return clock_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  // Runs frames, advancing the clock by dt before each.
  void Step(int frames = 1, double dtSeconds = 1.0 / 60.0);
  // Steps until done() holds (checked before each frame); false when it still fails after maxFrames.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600, double dtSeconds = 1.0 / 60.0);

  const std::vector<LogEntry>& logs() const { return logs_; }
  // Messages logged as errors or exceptions.
  std::vector<std::string> loggedErrors() const;
  void ClearLogs() { logs_.clear(); }

 private:
  FakeClock clock_;
  Engine* engine_ = nullptr;
  std::filesystem::path dataDir_;
  std::size_t listener_ = 0;
  std::vector<LogEntry> logs_;
};

// The source tree (HOLLIN_SOURCE_DIR from the environment, else the one this was built from).
std::filesystem::path SourceDir();

}  // namespace platform::testing
