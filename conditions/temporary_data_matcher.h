#pragma once
// Holds while the temporary-data entry `temporaryDataId` exists; as a schedule its range runs from the
// entry's creation for its duration. While it holds it waits on the frame clock for the entry's end;
// the entry's creation or deletion, or a clock shift, cancels the wait and looks again at once.

#include <string>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_services.h"
#include "conditions/matcher_wait.h"
#include "conditions/schedule_matcher.h"
#include "liveops/i_temporary_data_service.h"
#include "platform/engine/json_record.h"

namespace hollin {

struct TimeShiftedSignal;

class TemporaryDataMatcher final : public AGameMatcher<TemporaryDataMatcher>,
                                   public IScheduleMatcher,
                                   public IPredefinedTimeRange {
 public:
  TemporaryDataMatcher() = default;
  TemporaryDataMatcher(const TemporaryDataMatcher& other)
      : AGameMatcher(other),
        IScheduleMatcher(),
        IPredefinedTimeRange(),
        temporaryDataId(other.temporaryDataId) {}
  ~TemporaryDataMatcher() override;

  std::string temporaryDataId;
  PLATFORM_RECORD(TemporaryDataMatcher, temporaryDataId)

  bool Matches() override;
  platform::TimeSpan TimeToStart() override;
  platform::TimeSpan TimeToEnd() override;
  bool IsRecurring() const override { return false; }
  platform::DateTimeOffset RangesFrom() override;
  platform::DateTimeOffset RangesTo() override;
  const Timeline& GetUtcTimeline(const platform::DateTimeOffset& from,
                                 const platform::DateTimeOffset& to) override;

  bool HasPendingWait() const { return wait_.IsPending(); }

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override;

 private:
  void Update();
  void OnTimeShifted(const TimeShiftedSignal& signal);
  void OnEntryChanged(const std::string& id);

  MatcherHook<ITemporaryDataService> service_;
  WindowTimelineCache timeline_;
  PendingWait wait_;
};

}  // namespace hollin
