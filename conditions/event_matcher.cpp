/*
 * Answers whether a merge event runs and where it stands in its cycle, looking the events service
 * up afresh for each question. The watching hook is used just for start and finish notices, which
 * lead back to the full check. Cycle times come from the running event's end time and configured
 * length, while recurrence and timeline come from the schedule matchers in the event's config. The
 * timeline cache depends on both the window and the event name.
 */
#include "conditions/event_matcher.h"

#include <algorithm>
#include <cmath>

#include "conditions/matcher_helpers.h"
#include "conditions/matcher_record_json.h"
#include "frame/time/timelines_set.h"

namespace hollin {

using platform::TimeSpan;

namespace {

const IMergeEventsService* Events() {
  return InstalledHook<IMergeEventsService>::Find();
}

}  // namespace

bool EventMatcher::EventActive() const {
  const IMergeEventsService* events = Events();
  if (events == nullptr) return false;
  return anyEvent ? events->IsEventActive() : events->IsEventCodeActive(eventName);
}

// With `anyEvent` the name comes from the running event, so there is no config while nothing runs;
// a named event's config is looked up whether or not it runs.
const MergeEventConfigEntry* EventMatcher::EventConfig() const {
  const IMergeEventsService* events = Events();
  if (events == nullptr) return nullptr;
  if (!anyEvent) return events->GetEventConfig(eventName);
  const std::optional<MergeEventDataEntry> running = events->ActiveEventData();
  if (!events->IsEventActive() || !running) return nullptr;
  return events->GetEventConfig(running->code);
}

bool EventMatcher::Matches() {
  const IMergeEventsService* events = Events();
  if (events == nullptr) return false;
  bool active = EventActive();
  // An event past its end can still be reported as active here, so HasEnded is checked as well.
  // Such an event then satisfies a matcher with `eventIsActive` false.
  if (active && !includeEventEndConfirmationTime) {
    const std::optional<MergeEventDataEntry> running = events->ActiveEventData();
    active = running.has_value() && !running->HasEnded;
  }
  return active == eventIsActive;
}

// The start is the end time minus the configured days. With a 4-hour cycle (14400 s), 9 hours
// after the start is 32400 s, and the remainder is 3600 s. A cycle of zero or less returns 0
// before fmod could divide by it.
double EventMatcher::SecondsSinceCycleStart(const platform::DateTimeOffset& time) const {
  const IMergeEventsService* events = Events();
  const MergeEventConfigEntry* config = EventConfig();
  const double cycle = static_cast<double>(cycleDurationInHours) * 3600.0;
  if (events == nullptr || config == nullptr || cycle <= 0) return 0;
  const std::optional<MergeEventDataEntry> running = events->ActiveEventData();
  if (!running) return 0;
  const double start = static_cast<double>(running->EndTime) - config->durationInDays * 86400.0;
  return std::fmod(static_cast<double>(time.ToUnixTimeSeconds()) - start, cycle);
}

TimeSpan EventMatcher::TimeToStart() {
  if (!eventIsActive || !EventActive()) return NEVER;
  // The current cycle has already begun, so the result is zero or negative: 3600 s into a cycle
  // gives -3600 s.
  return TimeSpan::FromSeconds(-SecondsSinceCycleStart(MatcherHelpers::Now()));
}

TimeSpan EventMatcher::TimeToEnd() {
  if (!eventIsActive || !EventActive()) return NOT_ACTIVE;
  const platform::DateTimeOffset now = MatcherHelpers::Now();
  const double toCycleEnd = cycleDurationInHours * 3600.0 - SecondsSinceCycleStart(now);
  // EventActive() returned true above, so the service was found and Events() can be dereferenced.
  const std::optional<MergeEventDataEntry> running = Events()->ActiveEventData();
  const double toEventEnd =
      running ? static_cast<double>(running->EndTime - now.ToUnixTimeSeconds()) : toCycleEnd;
  // The last cycle is cut short by the event's end: with 10800 s left in the cycle but 1800 s left
  // in the event, the answer is 1800 s.
  return TimeSpan::FromSeconds(std::min(toCycleEnd, toEventEnd));
}

bool EventMatcher::IsRecurring() const {
  const MergeEventConfigEntry* config = eventIsActive ? EventConfig() : nullptr;
  if (config == nullptr) return false;
  return std::any_of(config->ScheduleMatchers.begin(), config->ScheduleMatchers.end(),
                     [](const auto& matcher) { return matcher != nullptr && matcher->IsRecurring(); });
}

TimeSpan EventMatcher::RecurrencePeriod() const {
  const MergeEventConfigEntry* config = eventIsActive ? EventConfig() : nullptr;
  TimeSpan longest = TimeSpan::Zero;
  if (config == nullptr) return longest;
  for (const auto& matcher : config->ScheduleMatchers) {
    if (matcher == nullptr || !matcher->IsRecurring()) continue;
    // A matcher counts only if it both reports itself recurring and offers a period. The longest
    // wins, so periods of 1 and 7 days give 7; with none the result is zero.
    if (const auto* recurring = dynamic_cast<const IRecurringTimeIntervals*>(matcher.get())) {
      longest = std::max(longest, recurring->RecurrencePeriod());
    }
  }
  return longest;
}

const Timeline& EventMatcher::GetUtcTimeline(const platform::DateTimeOffset& from,
                                             const platform::DateTimeOffset& to) {
  std::string name = eventName;
  if (anyEvent) {
    const IMergeEventsService* events = Events();
    const auto running =
        events != nullptr && events->IsEventActive() ? events->ActiveEventData() : std::nullopt;
    name = running ? running->code : std::string();
  }
  // The cache is asked by window alone, so a changed name must reset it, or the previous event's
  // timeline could be returned for the same window.
  if (name != timelineEventName_) {
    timeline_.Reset();
    timelineEventName_ = name;
  }
  return timeline_.Get(from, to, [&](Timeline& timeline) {
    const IMergeEventsService* events = Events();
    if (!eventIsActive || name.empty() || events == nullptr) return;
    const MergeEventConfigEntry* config = events->GetEventConfig(name);
    if (config == nullptr) return;
    TimelinesSet set;
    for (const auto& matcher : config->ScheduleMatchers) {
      if (matcher != nullptr) set.AddTimeline(matcher->GetUtcTimeline(from, to));
    }
    // The intersection keeps times when all the schedules hold: Monday to Wednesday crossed with a
    // Tuesday to Friday range leaves Tuesday and Wednesday. Null matchers were skipped and do not
    // restrict it.
    timeline = set.GetIntersectionTimeline(platform::DateTimeKind::Utc);
  });
}

std::string EventMatcher::ToString() const {
  return MatcherTypeName(*this) + ": " + eventName + " [" + std::to_string(cycleDurationInHours) +
         " hours cycle]";
}

void EventMatcher::Initialize() {
  events_.Watch(&IMergeEventsService::OnEventStarted, this, &EventMatcher::OnEventStarted);
  events_.Watch(&IMergeEventsService::OnEventFinished, this, &EventMatcher::OnEventFinished);
}

void EventMatcher::Deinitialize() {
  events_.Unwatch(&IMergeEventsService::OnEventStarted, this, &EventMatcher::OnEventStarted);
  events_.Unwatch(&IMergeEventsService::OnEventFinished, this, &EventMatcher::OnEventFinished);
}

void EventMatcher::CleanupReferences() {
  events_.Reset();
  timeline_.Reset();
  timelineEventName_.clear();
}

void EventMatcher::OnEventStarted(const MergeEventConfigEntry& config) {
  // Goes through Matches because a start is not always a positive answer: with `eventIsActive`
  // false it makes the condition fail.
  if (anyEvent || config.code == eventName) ReactToNewEvaluationResult(Matches());
}

void EventMatcher::OnEventFinished(const MergeEventConfigEntry& config, const MergeEventDataEntry& /*data*/) {
  if (anyEvent || config.code == eventName) ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<EventMatcher>;

}  // namespace hollin
