#pragma once
// Counters of the run that the analytics read: merges done on the board and energy spent on taps.
// Bound under "trackingMetaData" in the save document, but kept out of its saved form: both are 0 at
// every load.

#include <tuple>

namespace hollin {

struct TrackingMetaData {
  static constexpr const char* RECORD_KEY = "trackingMetaData";

  int MergesDone = 0;
  int EnergySpent = 0;

  // The run's record of the save service; null while there is none.
  static TrackingMetaData* Current();

  // Nothing of it is saved.
  friend constexpr auto PlatformRecordFields(const TrackingMetaData*) { return std::tuple<>{}; }
};

}  // namespace hollin
