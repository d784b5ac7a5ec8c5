/*
 * Holds between two dates given as text, read as UTC or local time depending on utcTime. Ends
 * parses both texts once and keeps the result, and the condition, the durations, the range and the
 * timeline all work from it. Code that changes from, to or utcTime after that must call
 * ClearCaches, or the old dates stay in use. A range that is not valid never matches.
 */
#include "conditions/within_date_range_matcher.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "conditions/matcher_helpers.h"
#include "conditions/matcher_record_json.h"
#include "frame/time/time_extra.h"
#include "frame/time/time_provider_static.h"
#include "platform/engine/engine.h"

namespace hollin {

using platform::DateTime;
using platform::DateTimeOffset;
using platform::TimeSpan;

namespace {

std::optional<DateTimeOffset> ParseDate(const std::string& text, bool utc) {
  try {
    if (ITimeProvider* provider = TimeProviderStatic::TryGet()) {
      return TimeExtra::StringTimeToDateTimeOffset(text, utc, *provider);
    }
    // No clock yet (settings read at load): only whether the text is a date matters here.
    struct NoProvider final : ITimeProvider {
      DateTimeOffset GetTime() const override { return {}; }
      bool IsTimeReliable() const override { return false; }
    } none;
    return TimeExtra::StringTimeToDateTimeOffset(text, utc, none);
  } catch (const std::exception&) {
    // A bad date becomes an empty value instead of an exception, so callers have to test for it
    // before use.
    Log::Warning("Date range matcher: cannot read date '" + text + "'");
    return std::nullopt;
  }
}

DateTime DeviceLocalNow() {
  platform::Engine* engine = platform::Engine::current();
  if (engine == nullptr) return DateTime::MinValue;
  const DateTime utc = engine->clock().UtcNow();
  // The offset is added to the UTC clock: 12:00 with an offset of +2 hours gives 14:00. The kind
  // is set to Unspecified first because the sum is a local clock reading and no longer UTC.
  return MatcherHelpers::AddClamped(DateTime::SpecifyKind(utc, platform::DateTimeKind::Unspecified),
                                    platform::LocalTimeZone::UtcOffset(utc));
}

}  // namespace

// Both ends start as the same text. Since to copies from, from must be declared before it in the
// class.
WithinDateRangeMatcher::WithinDateRangeMatcher() : from(FormatDate(DeviceLocalNow())), to(from) {}

// The parsed dates are not copied; the new object parses its own texts at first use.
WithinDateRangeMatcher::WithinDateRangeMatcher(const WithinDateRangeMatcher& other)
    : ATimedScheduleMatcher(other),
      IPredefinedTimeRange(),
      IPersistentStateMatcher(),
      from(other.from),
      to(other.to),
      utcTime(other.utcTime) {}

WithinDateRangeMatcher::~WithinDateRangeMatcher() {
  ReleaseWatching();
}

std::string WithinDateRangeMatcher::FormatDate(DateTime clock) {
  // A date with a four-digit year takes 19 characters and the terminator, so 32 leaves room;
  // snprintf would cut a longer text, not overrun.
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", clock.month(), clock.day(), clock.year(),
                clock.hour(), clock.minute(), clock.second());
  return text;
}

const WithinDateRangeMatcher::Parsed& WithinDateRangeMatcher::Ends() {
  // A failed parse is kept as well, so a bad date is not parsed and logged again on each call.
  if (!parsed_) parsed_ = Parsed{ParseDate(from, utcTime), ParseDate(to, utcTime)};
  return *parsed_;
}

std::optional<DateTimeOffset> WithinDateRangeMatcher::From() {
  return Ends().from;
}

std::optional<DateTimeOffset> WithinDateRangeMatcher::To() {
  return Ends().to;
}

bool WithinDateRangeMatcher::Matches() {
  const Parsed& ends = Ends();
  if (!ends.Valid()) return false;
  const DateTimeOffset now = MatcherHelpers::Now();
  // Both ends are inclusive.
  return *ends.from <= now && now <= *ends.to;
}

bool WithinDateRangeMatcher::IsPersistentState() {
  const Parsed& ends = Ends();
  // The answer is final once it can no longer turn true: the dates are unusable or the end has
  // passed. The comparison is strict because the moment of the end itself still matches.
  return !ends.Valid() || MatcherHelpers::Now() > *ends.to;
}

TimeSpan WithinDateRangeMatcher::TimeToStart() {
  const Parsed& ends = Ends();
  if (!ends.Valid()) return NEVER;
  const DateTimeOffset now = MatcherHelpers::Now();
  if (now > *ends.to) return NEVER;
  // Negative once the range has begun: with a start at 10:00 this gives 30 minutes at 9:30 and
  // minus 30 minutes at 10:30.
  return MatcherHelpers::Difference(ends.from->UtcDateTime(), now.UtcDateTime());
}

TimeSpan WithinDateRangeMatcher::TimeToEnd() {
  if (!Matches()) return NOT_ACTIVE;
  return MatcherHelpers::Difference(Ends().to->UtcDateTime(), MatcherHelpers::Now().UtcDateTime());
}

DateTimeOffset WithinDateRangeMatcher::RangesFrom() {
  const Parsed& ends = Ends();
  // Without valid dates both ends fall back to the current time.
  return ends.Valid() ? *ends.from : MatcherHelpers::Now();
}

DateTimeOffset WithinDateRangeMatcher::RangesTo() {
  const Parsed& ends = Ends();
  return ends.Valid() ? *ends.to : MatcherHelpers::Now();
}

const Timeline& WithinDateRangeMatcher::GetUtcTimeline(const DateTimeOffset& windowFrom,
                                                       const DateTimeOffset& windowTo) {
  return timeline_.Get(windowFrom, windowTo, [&](Timeline& timeline) {
    const Parsed& ends = Ends();
    if (!ends.Valid()) return;
    // Takes the later start and the earlier end: a range from 10 to 20 in a window from 15 to 30
    // gives 15 to 20.
    const DateTime start = std::max(ends.from->UtcDateTime(), windowFrom.UtcDateTime());
    const DateTime end = std::min(ends.to->UtcDateTime(), windowTo.UtcDateTime());
    // A range outside the window, or one that ends before it starts, has no interval in it.
    if (start <= end) {
      timeline.Add(DateTime::SpecifyKind(start, platform::DateTimeKind::Utc),
                   DateTime::SpecifyKind(end, platform::DateTimeKind::Utc));
    }
  });
}

// Both caches depend on the date settings, so they are dropped together; clearing just the parsed
// dates would leave an old timeline for a repeated window.
void WithinDateRangeMatcher::ClearCaches() {
  parsed_.reset();
  timeline_.Reset();
}

std::string WithinDateRangeMatcher::Serialize() const {
  return WriteMatcherRecord(*this);
}

void WithinDateRangeMatcher::Deserialize(std::string_view json) {
  if (!ReadMatcherRecord(json, *this)) return;
  ClearCaches();
  // Read now, so a date that is not one is named where the settings came in.
  parsed_ = Parsed{ParseDate(from, utcTime), ParseDate(to, utcTime)};
  // Parsed again at first use, with the clock of that moment.
  parsed_.reset();
}

std::string WithinDateRangeMatcher::ToString() const {
  // Shows the texts as they were set, so a date that cannot be parsed is still visible here.
  return MatcherTypeName(*this) + ": " + from + " - " + to + " (" + (utcTime ? "UTC" : "Local") + ")";
}

}  // namespace hollin
