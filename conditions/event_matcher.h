#pragma once
// Holds when whether a merge event runs (the event `eventName`, or with `anyEvent` any event) equals
// `eventIsActive`. A running event whose end time has passed counts as ended, unless
// `includeEventEndConfirmationTime`: then it runs until the player has collected its rewards or
// confirmed its end. As a schedule it recurs in cycles of `cycleDurationInHours` counted from the
// event's start, and its timeline is where all the event config's schedule matchers hold. Looks again
// when an event it names starts or finishes. Without the merge events service it answers false.

#include <cstdint>
#include <string>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "conditions/schedule_matcher.h"
#include "liveops/i_merge_events_service.h"
#include "platform/engine/json_record.h"

namespace hollin {

class IEditableEventMatcher {
 public:
  virtual ~IEditableEventMatcher() = default;
  virtual void SetEventName(const std::string& eventName) = 0;
};

class EventMatcher final : public AGameMatcher<EventMatcher>,
                           public IGameStateMatcher,
                           public IScheduleMatcher,
                           public IRecurringTimeIntervals,
                           public ICycleConfigurableMatcher,
                           public IEditableEventMatcher {
 public:
  EventMatcher() = default;
  EventMatcher(const EventMatcher&) = default;
  ~EventMatcher() override { ReleaseWatching(); }

  bool eventIsActive = true;
  bool anyEvent = false;
  bool includeEventEndConfirmationTime = false;
  std::string eventName;
  int32_t cycleDurationInHours = 4;
  PLATFORM_RECORD(EventMatcher, eventIsActive, anyEvent, includeEventEndConfirmationTime, eventName,
                  cycleDurationInHours)

  bool Matches() override;
  platform::TimeSpan TimeToStart() override;
  platform::TimeSpan TimeToEnd() override;
  bool IsRecurring() const override;
  platform::TimeSpan RecurrencePeriod() const override;
  const Timeline& GetUtcTimeline(const platform::DateTimeOffset& from,
                                 const platform::DateTimeOffset& to) override;
  void SetCycleDuration(int cycleDurationSeconds) override {
    cycleDurationInHours = cycleDurationSeconds / 3600;
  }
  void SetEventName(const std::string& name) override { eventName = name; }
  std::string ToString() const override;

  // Seconds since the current cycle began at that time, counted from the running event's start.
  double SecondsSinceCycleStart(const platform::DateTimeOffset& time) const;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override;

 private:
  bool EventActive() const;
  const MergeEventConfigEntry* EventConfig() const;
  void OnEventStarted(const MergeEventConfigEntry& config);
  void OnEventFinished(const MergeEventConfigEntry& config, const MergeEventDataEntry& data);

  MatcherHook<IMergeEventsService> events_;
  // The timeline of the last window and the event name it was built for.
  WindowTimelineCache timeline_;
  std::string timelineEventName_;
};

}  // namespace hollin
