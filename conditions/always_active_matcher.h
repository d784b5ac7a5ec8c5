#pragma once
// Always holds, in an endless cycle of cycleDurationInHours hours counted from 1970-01-01 00:00 of the
// chosen clock (UTC, or the player's local clock). Its result never flips, so it watches nothing. A
// cycle of 0 hours has no time since its start and an empty timeline (logged once).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "conditions/a_reactive_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/schedule_matcher.h"
#include "platform/engine/json_record.h"

namespace hollin {

class AlwaysActiveMatcher final : public AReactiveMatcher,
                                  public IPersistentStateMatcher,
                                  public IScheduleMatcher,
                                  public IRecurringTimeIntervals,
                                  public ICycleConfigurableMatcher {
 public:
  static constexpr int MAX_TIMELINE_CYCLES = 100000;

  int32_t cycleDurationInHours = 24;
  bool isUtc = true;
  PLATFORM_RECORD(AlwaysActiveMatcher, cycleDurationInHours, isUtc)

  int64_t SecondsInCycle() const { return static_cast<int64_t>(cycleDurationInHours) * 3600; }
  // Whole seconds since the current cycle began at that time.
  int64_t SecondsSinceCycleStart(const platform::DateTimeOffset& time) const;

  bool Serializable() const override { return true; }
  bool Matches() override { return true; }
  bool IsPersistentState() override { return true; }
  platform::TimeSpan TimeToStart() override;
  platform::TimeSpan TimeToEnd() override;
  bool IsRecurring() const override { return true; }
  platform::TimeSpan RecurrencePeriod() const override;
  const Timeline& GetUtcTimeline(const platform::DateTimeOffset& from,
                                 const platform::DateTimeOffset& to) override;
  void SetCycleDuration(int cycleDurationSeconds) override;
  std::string Serialize() const override;
  void Deserialize(std::string_view json) override;
  std::string ToString() const override;

 protected:
  void Initialize() override {}
  void Deinitialize() override {}
  void CleanupReferences() override { timelineCache_.Reset(); }

 private:
  void BuildTimeline(Timeline& timeline, const platform::DateTimeOffset& from,
                     const platform::DateTimeOffset& to);

  WindowTimelineCache timelineCache_;
  bool warnedZeroCycle_ = false;
};

}  // namespace hollin
