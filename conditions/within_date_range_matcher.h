#pragma once
// Holds from `from` to `to`, both ends included, texts "MM/dd/yyyy HH:mm:ss" (invariant culture) read as
// UTC, or as the clock time in the player's offset. Once past `to` the result is final.
//
// A text that is not a date is logged ("Date range matcher: cannot read date '<text>'") when the settings
// are read and at first use; such a matcher never holds, never starts and its result is final. A range
// that does not meet a window, or whose `from` is after `to`, gives an empty timeline.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "conditions/a_timed_schedule_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "platform/engine/json_record.h"

namespace hollin {

class WithinDateRangeMatcher final : public ATimedScheduleMatcher,
                                     public IPredefinedTimeRange,
                                     public IPersistentStateMatcher {
 public:
  static constexpr const char* DATE_FORMAT_HINT = "Format: MM/dd/yyyy HH:mm:ss";

  // Both ends default to the device's local time now.
  WithinDateRangeMatcher();
  WithinDateRangeMatcher(const WithinDateRangeMatcher& other);
  ~WithinDateRangeMatcher() override;

  std::string from;
  std::string to;
  bool utcTime = true;
  PLATFORM_RECORD(WithinDateRangeMatcher, from, to, utcTime)

  // The parsed ends; none when the text is not a date.
  std::optional<platform::DateTimeOffset> From();
  std::optional<platform::DateTimeOffset> To();

  bool Serializable() const override { return true; }
  bool Matches() override;
  bool IsPersistentState() override;
  platform::TimeSpan TimeToStart() override;
  platform::TimeSpan TimeToEnd() override;
  bool IsRecurring() const override { return false; }
  platform::DateTimeOffset RangesFrom() override;
  platform::DateTimeOffset RangesTo() override;
  const Timeline& GetUtcTimeline(const platform::DateTimeOffset& from,
                                 const platform::DateTimeOffset& to) override;
  std::string Serialize() const override;
  void Deserialize(std::string_view json) override;
  std::string ToString() const override;

  // "MM/dd/yyyy HH:mm:ss" of a clock time.
  static std::string FormatDate(platform::DateTime clock);

 protected:
  void ClearCaches() override;

 private:
  struct Parsed {
    std::optional<platform::DateTimeOffset> from;
    std::optional<platform::DateTimeOffset> to;
    bool Valid() const { return from.has_value() && to.has_value(); }
  };
  const Parsed& Ends();

  std::optional<Parsed> parsed_;
  WindowTimelineCache timeline_;
};

}  // namespace hollin
