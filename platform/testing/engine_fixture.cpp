/*
 * Gives a test its engine and takes it down again. SetUp silences the console, starts capturing
 * the log, makes the data folder and creates the engine from options a subclass can adjust. Step
 * and RunUntil then drive that engine's frames until TearDown.
 */
#include "platform/testing/engine_fixture.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace platform::testing {
namespace {

std::filesystem::path MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "hollin-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in the string itself, so pattern is the real path
  // afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder from " + pattern);
  return pattern;
}

}  // namespace

std::filesystem::path SourceDir() {
  // A variable set to nothing counts as unset.
  if (const char* dir = std::getenv("HOLLIN_SOURCE_DIR"); dir && *dir) return dir;
#ifdef HOLLIN_SOURCE_DIR
  return HOLLIN_SOURCE_DIR;
#else
  return std::filesystem::current_path();
#endif
}

void EngineFixture::SetUp() {
  Debug::SetConsoleEnabled(false);
  // Registered before the engine exists, so messages logged while it is created are kept too.
  listener_ = Debug::AddListener([this](std::string_view message, std::string_view, LogType type) {
    logs_.push_back({type, std::string(message)});
  });
  dataDir_ = MakeTempFolder();
  EngineOptions options;
  options.headless = true;
  options.clock = &clock_;
  options.dataDir = dataDir_;
  options.contentDir = SourceDir() / "content";
  options.useHostLocale = false;
  Configure(options);
  engine_ = &Engine::Create(std::move(options));
}

void EngineFixture::TearDown() {
  Engine::Shutdown();
  engine_ = nullptr;
  Debug::RemoveListener(listener_);
  Debug::SetConsoleEnabled(true);
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
}

void EngineFixture::Step(int frames, double dtSeconds) {
  engine_->RunFrames(frames, dtSeconds);
}

bool EngineFixture::RunUntil(const std::function<bool()>& done, int maxFrames, double dtSeconds) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (done()) return true;
    engine_->RunFrames(1, dtSeconds);
  }
  // The last frame may have fulfilled the condition, so it is checked once more; with maxFrames 0
  // this is the sole check.
  return done();
}

std::vector<std::string> EngineFixture::loggedErrors() const {
  std::vector<std::string> errors;
  for (const auto& entry : logs_) {
    if (entry.type == LogType::Error || entry.type == LogType::Exception) errors.push_back(entry.message);
  }
  return errors;
}

}  // namespace platform::testing
