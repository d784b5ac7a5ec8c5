/*
 * Turns the life of one temporary-data entry into a condition and a schedule. The service holds
 * the entry and its times; this class asks it on each call and keeps only the timeline of the last
 * window and one pending wait. Events from the service, clock shifts and the end of the wait all
 * lead to Update, which reports the current answer and sets the next wait.
 */
#include "conditions/temporary_data_matcher.h"

#include <algorithm>

#include "conditions/matcher_helpers.h"
#include "conditions/matcher_record_json.h"
#include "conditions/matcher_wait.h"
#include "frame/signals/time_shifted_signal.h"
#include "frame/time/time_extra.h"
#include "frame/time/time_provider_static.h"

namespace hollin {

using platform::DateTimeOffset;
using platform::TimeSpan;

TemporaryDataMatcher::~TemporaryDataMatcher() {
  ReleaseWatching();
}

bool TemporaryDataMatcher::Matches() {
  const ITemporaryDataService* service = service_.Get();
  return service != nullptr && service->Exists(temporaryDataId);
}

TimeSpan TemporaryDataMatcher::TimeToStart() {
  // Matches is false when the service is missing, so this check also guards the use of
  // service_.Get() on the next line; the other time methods rely on the same rule.
  if (!Matches()) return NEVER;
  return service_.Get()->GetElapsedDurationForEntry(temporaryDataId);
}

TimeSpan TemporaryDataMatcher::TimeToEnd() {
  if (!Matches()) return NOT_ACTIVE;
  return service_.Get()->GetRemainingDurationForEntry(temporaryDataId);
}

DateTimeOffset TemporaryDataMatcher::RangesFrom() {
  // Without an entry both ends of the range fall back to the current time.
  if (!Matches()) return MatcherHelpers::Now();
  const int64_t created = service_.Get()->GetCreatedTimeInSecondsForEntry(temporaryDataId);
  if (const ITimeProvider* provider = TimeProviderStatic::TryGet()) {
    return TimeExtra::UnixTimestampToDateTimeOffset(created, *provider);
  }
  return DateTimeOffset::FromUnixTimeSeconds(created);
}

DateTimeOffset TemporaryDataMatcher::RangesTo() {
  if (!Matches()) return MatcherHelpers::Now();
  // The end is derived from the start: an entry created at second 1000 with a duration of 60 ends
  // at second 1060.
  return MatcherHelpers::AddClamped(
      RangesFrom(), TimeSpan::FromSeconds(
                        static_cast<double>(service_.Get()->GetDurationInSecondsForEntry(temporaryDataId))));
}

const Timeline& TemporaryDataMatcher::GetUtcTimeline(const DateTimeOffset& from, const DateTimeOffset& to) {
  return timeline_.Get(from, to, [&](Timeline& timeline) {
    // An empty timeline is cached like any other, so a later entry shows up for the same window
    // only after a reset.
    if (!Matches()) return;
    const platform::DateTime start = std::max(RangesFrom().UtcDateTime(), from.UtcDateTime());
    const platform::DateTime end = std::min(RangesTo().UtcDateTime(), to.UtcDateTime());
    // Cuts the entry to the window. An entry from 100 to 160 in a window from 120 to 200 gives 120
    // to 160; in a window from 170 to 200 it gives start 170 and end 160, so nothing is added.
    if (start <= end) {
      timeline.Add(platform::DateTime::SpecifyKind(start, platform::DateTimeKind::Utc),
                   platform::DateTime::SpecifyKind(end, platform::DateTimeKind::Utc));
    }
  });
}

void TemporaryDataMatcher::Initialize() {
  SubscribeSignal(this, &TemporaryDataMatcher::OnTimeShifted);
  service_.Watch(&ITemporaryDataService::OnEntryCreated, this, &TemporaryDataMatcher::OnEntryChanged);
  service_.Watch(&ITemporaryDataService::OnEntryDeleted, this, &TemporaryDataMatcher::OnEntryChanged);
  Update();
}

void TemporaryDataMatcher::Deinitialize() {
  // The wait's callback captures this, so it must not stay pending once watching ends.
  wait_.Cancel();
  UnsubscribeSignal(this, &TemporaryDataMatcher::OnTimeShifted);
  service_.Unwatch(&ITemporaryDataService::OnEntryCreated, this, &TemporaryDataMatcher::OnEntryChanged);
  service_.Unwatch(&ITemporaryDataService::OnEntryDeleted, this, &TemporaryDataMatcher::OnEntryChanged);
}

void TemporaryDataMatcher::CleanupReferences() {
  service_.Reset();
  timeline_.Reset();
  wait_.Cancel();
}

void TemporaryDataMatcher::Update() {
  const bool result = Matches();
  ReactToNewEvaluationResult(result);
  // Cancelled after the report, so a wait that a listener caused to be started through a nested
  // Update is dropped too, and at most one is left.
  wait_.Cancel();
  // A listener may have stopped the watching meanwhile.
  if (!result || !IsWatching()) return;
  wait_.Start(TimeToEnd(), [this] { Update(); });
}

void TemporaryDataMatcher::OnTimeShifted(const TimeShiftedSignal& /*signal*/) {
  Update();
}

void TemporaryDataMatcher::OnEntryChanged(const std::string& id) {
  if (id != temporaryDataId) return;
  // Reset before Update, because a listener told by Update may ask for the timeline and would
  // otherwise get the old range for the same window.
  timeline_.Reset();
  Update();
}

template class AGameMatcher<TemporaryDataMatcher>;

}  // namespace hollin
