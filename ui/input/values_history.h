#pragma once
// A fixed ring of values with the UTC time each was recorded; an entry whose time is the default is
// empty. Record advances the newest index first, so the first record lands at index 1.

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/engine/date_time.h"

namespace hollin {

template <class T>
class ValuesHistory {
 public:
  struct DataEntry {
    T Value{};
    platform::DateTime Time{};
    bool IsEmpty() const { return Time == platform::DateTime{}; }
  };

  // At least one entry.
  explicit ValuesHistory(int size) : entries_(size < 1 ? 1 : static_cast<std::size_t>(size)) {}

  int Size() const { return static_cast<int>(entries_.size()); }

  void Record(T value, platform::DateTime now) {
    index_ = (index_ + 1) % entries_.size();
    entries_[index_] = DataEntry{value, now};
  }

  void Clear() {
    for (DataEntry& entry : entries_) entry = DataEntry{};
  }

  // Newest first into `result`: at most its length, stopping at an empty entry or one older than
  // maxAgeSeconds before `now`. Returns how many were written.
  int GetRecords(std::span<DataEntry> result, double maxAgeSeconds, platform::DateTime now) const {
    const std::size_t limit = std::min(result.size(), entries_.size());
    std::size_t count = 0;
    std::size_t at = index_;
    while (count < limit) {
      const DataEntry& entry = entries_[at];
      if (entry.IsEmpty()) break;
      const double age =
          static_cast<double>(now.ticks - entry.Time.ticks) / platform::TimeSpan::TICKS_PER_SECOND;
      if (age > maxAgeSeconds) break;
      result[count++] = entry;
      at = at == 0 ? entries_.size() - 1 : at - 1;
    }
    return static_cast<int>(count);
  }

 private:
  std::vector<DataEntry> entries_;
  std::size_t index_ = 0;
};

}  // namespace hollin
