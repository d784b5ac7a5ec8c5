#pragma once
// A group that is itself a matcher, so groups nest and sit wherever a matcher can. Resting, it evaluates
// its members directly (All stops at the first that fails, Any at the first that holds; no members:
// true). Watching, it answers from a live ReactiveMatchersGroup built on its first listener and disposed,
// with the members' watching, on its last. As a schedule its timeline is the union (Any) or intersection
// (All) of its schedule members' timelines, cached per window.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conditions/a_reactive_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/reactive_matchers_group.h"
#include "conditions/schedule_matcher.h"

namespace hollin {

class IEditableGroupMatcher {
 public:
  virtual ~IEditableGroupMatcher() = default;
  // The member list itself, for tools that list or edit the members.
  virtual std::vector<std::shared_ptr<IReactiveMatcher>>& MatchersList() = 0;
};

class BaseGroupMatcher : public AReactiveMatcher,
                         public IScheduleMatcher,
                         public IPredefinedTimeRange,
                         public IRecurringTimeIntervals,
                         public IPersistentStateMatcher,
                         public IEditableGroupMatcher,
                         public ICycleConfigurableMatcher {
 public:
  using Members = std::vector<std::shared_ptr<IReactiveMatcher>>;

  BaseGroupMatcher() = default;
  BaseGroupMatcher(const BaseGroupMatcher& other);
  BaseGroupMatcher& operator=(const BaseGroupMatcher&) { return *this; }

  virtual Members& Matchers() = 0;
  virtual MatcherEvaluationType EvaluationType() = 0;
  virtual void SetEvaluationType(MatcherEvaluationType type) = 0;
  bool HasMatchers() { return !Matchers().empty(); }

  bool Matches() override;
  bool IsPersistentState() override;
  Members& MatchersList() override { return Matchers(); }
  void SetCycleDuration(int cycleDurationSeconds) override;
  void Dispose() override;
  std::string ToString() const override;

  // The schedule members, in member order.
  std::vector<IScheduleMatcher*> ScheduleMatchers();
  platform::TimeSpan TimeToStart() override;
  platform::TimeSpan TimeToEnd() override;
  bool IsRecurring() const override;
  platform::TimeSpan RecurrencePeriod() const override;
  platform::DateTimeOffset RangesFrom() override;
  platform::DateTimeOffset RangesTo() override;
  const Timeline& GetUtcTimeline(const platform::DateTimeOffset& from,
                                 const platform::DateTimeOffset& to) override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override;
  // The member list as the const texts and answers see it.
  virtual const Members* ConstMatchers() const = 0;
  virtual MatcherEvaluationType ConstEvaluationType() const = 0;

 private:
  void DisposeLiveGroupAndMembers();
  void RetireLiveGroup();
  const Timeline& TimelineOfWindow();

  std::shared_ptr<ReactiveMatchersGroup> reactiveMatchersGroup_;
  // The last live group let go: a member flip under way may still call into it.
  std::shared_ptr<ReactiveMatchersGroup> retiredGroup_;
  std::unique_ptr<SimpleMatchersStateChangedHandler> handler_;
  WindowTimelineCache timelineCache_;
  std::vector<const void*> warnedMembers_;
};

}  // namespace hollin
