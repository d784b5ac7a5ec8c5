#pragma once
// Timed temporary data as the game reads it: entries made for a number of seconds, found by id, and
// the events of their creation and deletion. Reached through Hook<ITemporaryDataService>; until the
// temporary-data service installs it no entry exists and none is made.

#include <cstdint>
#include <string>

#include "platform/engine/date_time.h"
#include "platform/engine/event.h"

namespace hollin {

class ITemporaryDataService {
 public:
  virtual ~ITemporaryDataService() = default;
  virtual bool Exists(const std::string& /*id*/) const { return false; }
  // Makes the entry and raises OnEntryCreated.
  virtual void CreateEntry(const std::string& /*id*/, int64_t /*durationInSeconds*/) {}
  // Unix seconds; 0 when absent.
  virtual int64_t GetCreatedTimeInSecondsForEntry(const std::string& /*id*/) const { return 0; }
  virtual int64_t GetDurationInSecondsForEntry(const std::string& /*id*/) const { return 0; }
  // Creation time minus now (negative while the entry runs); zero when absent.
  virtual platform::TimeSpan GetElapsedDurationForEntry(const std::string& /*id*/) const {
    return platform::TimeSpan::Zero;
  }
  // The duration minus the time since creation; zero before creation and when absent.
  virtual platform::TimeSpan GetRemainingDurationForEntry(const std::string& /*id*/) const {
    return platform::TimeSpan::Zero;
  }
  // (entry id)
  platform::Event<const std::string&> OnEntryCreated;
  platform::Event<const std::string&> OnEntryDeleted;
};

}  // namespace hollin
