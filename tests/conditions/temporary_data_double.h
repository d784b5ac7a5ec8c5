#pragma once
// The temporary-data service on the test clock: entries live from their creation for their duration,
// and CreateEntry makes one the way the service does (now, for the duration, then OnEntryCreated).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "frame/time/time_extra.h"
#include "liveops/i_temporary_data_service.h"
#include "tests/conditions/conditions_fixture.h"

namespace hollin::testing {

struct TemporaryDataDouble final : ITemporaryDataService {
  explicit TemporaryDataDouble(const TestTimeProvider& clock) : clock_(&clock) {}
  struct Entry {
    int64_t created;
    int64_t duration;
  };
  std::map<std::string, Entry> entries;
  // Every CreateEntry call, in order: (id, duration in seconds).
  std::vector<std::pair<std::string, int64_t>> createCalls;
  int64_t Now() const { return TimeExtra::ToUnixTimeSeconds(clock_->now); }
  bool Exists(const std::string& id) const override {
    auto found = entries.find(id);
    return found != entries.end() && Now() - found->second.created < found->second.duration;
  }
  void CreateEntry(const std::string& id, int64_t durationInSeconds) override {
    createCalls.emplace_back(id, durationInSeconds);
    entries[id] = {Now(), durationInSeconds};
    OnEntryCreated.Invoke(id);
  }
  int64_t GetCreatedTimeInSecondsForEntry(const std::string& id) const override {
    return Exists(id) ? entries.at(id).created : 0;
  }
  int64_t GetDurationInSecondsForEntry(const std::string& id) const override {
    return Exists(id) ? entries.at(id).duration : 0;
  }
  platform::TimeSpan GetElapsedDurationForEntry(const std::string& id) const override {
    return platform::TimeSpan::FromSeconds(Exists(id) ? static_cast<double>(entries.at(id).created - Now())
                                                      : 0);
  }
  platform::TimeSpan GetRemainingDurationForEntry(const std::string& id) const override {
    if (!Exists(id)) return platform::TimeSpan::Zero;
    const Entry& entry = entries.at(id);
    return platform::TimeSpan::FromSeconds(static_cast<double>(entry.duration - (Now() - entry.created)));
  }

 private:
  const TestTimeProvider* clock_;
};

}  // namespace hollin::testing
