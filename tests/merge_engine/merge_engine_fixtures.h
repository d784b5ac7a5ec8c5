#pragma once
// Shared by the merge engine tests: a clock the test sets, a log recorder and item configs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/time/i_time_provider.h"
#include "frame/time/time_provider_static.h"
#include "merge_engine/configs/merge_item_config.h"
#include "platform/engine/debug.h"

namespace hollin::testing {

// The time provider reads whatever the test set; install it with TimeProviderStatic::Set.
class FakeTimeProvider final : public ITimeProvider {
 public:
  platform::DateTimeOffset GetTime() const override {
    return platform::DateTimeOffset::FromUnixTimeMilliseconds(ms_);
  }
  bool IsTimeReliable() const override { return true; }

  void SetUnixSeconds(int64_t seconds) { ms_ = seconds * 1000; }
  void SetUnixMilliseconds(int64_t ms) { ms_ = ms; }
  void AdvanceSeconds(int64_t seconds) { ms_ += seconds * 1000; }

 private:
  int64_t ms_ = 1'700'000'000'000;
};

// Installs a FakeTimeProvider for the test's lifetime.
class FakeClockScope {
 public:
  FakeClockScope() : clock_(std::make_shared<FakeTimeProvider>()) { TimeProviderStatic::Set(clock_); }
  ~FakeClockScope() { TimeProviderStatic::Reset(); }
  FakeTimeProvider& operator*() const { return *clock_; }
  FakeTimeProvider* operator->() const { return clock_.get(); }

 private:
  std::shared_ptr<FakeTimeProvider> clock_;
};

// Records the errors written to the engine log while alive, and keeps them off the console.
class LogRecorder {
 public:
  LogRecorder() {
    platform::Debug::SetConsoleEnabled(false);
    id_ = platform::Debug::AddListener(
        [this](std::string_view message, std::string_view, platform::LogType type) {
          if (type == platform::LogType::Error) errors.emplace_back(message);
        });
  }
  ~LogRecorder() {
    platform::Debug::RemoveListener(id_);
    platform::Debug::SetConsoleEnabled(true);
  }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  bool Mentions(const std::string& text) const {
    for (const auto& error : errors) {
      if (error.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::string> errors;

 private:
  std::size_t id_ = 0;
};

inline std::shared_ptr<MergeItemConfig> MakeConfig(const std::string& id, const std::string& family,
                                                   int tier) {
  auto config = std::make_shared<MergeItemConfig>();
  config->id = id;
  config->family = family;
  config->tier = tier;
  return config;
}

}  // namespace hollin::testing
