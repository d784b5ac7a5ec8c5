#pragma once
// The conditions' test bed: the signal bus, the condition types and a clock the test sets. Advance moves
// the game clock (the frame waits) and the time provider's clock together by one frame of that length.

#include <memory>
#include <string>
#include <vector>

#include "conditions/a_reactive_matcher.h"
#include "conditions/conditions_types.h"
#include "conditions/within_date_range_matcher.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/time/i_time_provider.h"
#include "frame/time/time_provider_static.h"
#include "platform/engine/date_time.h"
#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "platform/engine/time.h"
#include "save/remote_config/i_remote_config_source.h"
#include "tests/support/game_services_fixture.h"

namespace hollin::testing {

// Remote values the test sets; every fetch hands out the values as they are then.
class MapSource final : public IRemoteConfigSource {
 public:
  Values values;
  platform::async::Task<Values> FetchAndActivate(platform::async::CancellationToken /*token*/) override {
    co_return values;
  }
};

// A member record and a group record of the wire form, for texts written by hand.
inline std::string WireMember(const std::string& type, const std::string& data) {
  return R"({"MatcherType":")" + type + R"(","MatcherData":)" + platform::json::Value(data).dump() + "}";
}

inline std::string WireGroup(int type, const std::string& members) {
  return R"({"EvaluationType":)" + std::to_string(type) + R"(,"Matchers":[)" + members + "]}";
}

inline std::shared_ptr<WithinDateRangeMatcher> MakeRange(const std::string& from, const std::string& to) {
  auto range = std::make_shared<WithinDateRangeMatcher>();
  range->from = from;
  range->to = to;
  return range;
}

class TestTimeProvider final : public ITimeProvider {
 public:
  platform::DateTimeOffset now;
  platform::DateTimeOffset GetTime() const override { return now; }
  bool IsTimeReliable() const override { return true; }
};

// Listens to a matcher and keeps every flip it was told.
class FlipRecorder {
 public:
  void OnChanged(IReactiveMatcher& /*matcher*/, bool result) { flips.push_back(result); }
  MatcherStateChangedHandler Handler() {
    return MatcherStateChangedHandler::From(this, &FlipRecorder::OnChanged);
  }
  std::vector<bool> flips;
};

class ConditionsFixture : public GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    RegisterConditionsTypes();
    StartService<SignalBusService>();
    clock_ = std::make_shared<TestTimeProvider>();
    TimeProviderStatic::Set(clock_);
    // Waits of days pass in one frame.
    platform::Time::maximumDeltaTime = 1e9f;
  }

  // UTC now, seen at the given local offset.
  void SetNow(platform::DateTime utc, platform::TimeSpan offset = platform::TimeSpan::Zero) {
    clock_->now = platform::DateTimeOffset(platform::DateTime::SpecifyKind(utc, platform::DateTimeKind::Utc))
                      .ToOffset(offset);
  }
  platform::DateTimeOffset Now() const { return clock_->now; }

  void Advance(platform::TimeSpan span) {
    clock_->now = clock_->now + span;
    Step(1, span.TotalSeconds());
  }

  std::vector<std::string> Warnings() const {
    std::vector<std::string> warnings;
    for (const auto& entry : logs()) {
      if (entry.type == platform::LogType::Warning) warnings.push_back(entry.message);
    }
    return warnings;
  }
  int CountWarnings(const std::string& text) const {
    int count = 0;
    for (const auto& warning : Warnings()) count += warning.find(text) != std::string::npos ? 1 : 0;
    return count;
  }

  std::shared_ptr<TestTimeProvider> clock_;
};

inline platform::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return platform::DateTime(year, month, day, hour, minute, second, platform::DateTimeKind::Utc);
}

inline platform::TimeSpan Hours(double hours) {
  return platform::TimeSpan::FromHours(hours);
}

}  // namespace hollin::testing
