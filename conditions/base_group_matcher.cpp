/*
 * Combines member matchers into one answer and one schedule. At rest Matches walks the members
 * itself; Initialize builds a live group whose state changes come back through handler_ into
 * ReactToNewEvaluationResult, and from then on that group answers. Stopping disposes the live
 * group and parks it in retiredGroup_, which returns Matches to the direct walk. The schedule side
 * works from the members alone, whether or not the group is watching.
 */
#include "conditions/base_group_matcher.h"

#include <algorithm>

#include "conditions/matcher_helpers.h"
#include "frame/time/timelines_set.h"

namespace hollin {

using platform::TimeSpan;

BaseGroupMatcher::BaseGroupMatcher(const BaseGroupMatcher& other)
    : AReactiveMatcher(other),
      IScheduleMatcher(),
      IPredefinedTimeRange(),
      IRecurringTimeIntervals(),
      IPersistentStateMatcher(),
      IEditableGroupMatcher(),
      ICycleConfigurableMatcher() {}

bool BaseGroupMatcher::Matches() {
  if (reactiveMatchersGroup_ != nullptr) return reactiveMatchersGroup_->Matches();
  const Members& members = Matchers();
  // An empty list holds even for Any. A list of nothing but null members is different: each is
  // skipped, so the final return gives true for All and false for Any.
  if (members.empty()) return true;
  const bool any = EvaluationType() == MatcherEvaluationType::Any;
  for (const auto& member : members) {
    if (member == nullptr) continue;
    const bool holds = member->Matches();
    if (any && holds) return true;
    if (!any && !holds) return false;
  }
  return !any;
}

bool BaseGroupMatcher::IsPersistentState() {
  // False while nothing watches, because only the live group can tell; the members are not asked
  // directly.
  return reactiveMatchersGroup_ != nullptr && reactiveMatchersGroup_->InPersistentState();
}

void BaseGroupMatcher::SetCycleDuration(int cycleDurationSeconds) {
  for (const auto& member : Matchers()) {
    if (auto* cycle = dynamic_cast<ICycleConfigurableMatcher*>(member.get()))
      cycle->SetCycleDuration(cycleDurationSeconds);
  }
  // Cached windows were joined from member timelines of the old cycle length.
  timelineCache_.Reset();
}

void BaseGroupMatcher::Initialize() {
  // The group receives a bare pointer to this handler, so the handler must exist first and stay
  // owned here.
  handler_ = std::make_unique<SimpleMatchersStateChangedHandler>(
      [this](bool state) { ReactToNewEvaluationResult(state); });
  reactiveMatchersGroup_ = std::make_shared<ReactiveMatchersGroup>(
      Matchers(), handler_.get(), EvaluationType() == MatcherEvaluationType::Any);
}

void BaseGroupMatcher::DisposeLiveGroupAndMembers() {
  // A live group is disposed as a whole and the member loop is skipped; the loop serves only a
  // group that is not watching, and there the cast passes over null members.
  if (reactiveMatchersGroup_ != nullptr) {
    reactiveMatchersGroup_->Dispose();
    RetireLiveGroup();
    return;
  }
  for (const auto& member : Matchers()) {
    if (auto* disposable = dynamic_cast<AReactiveMatcher*>(member.get())) disposable->Dispose();
  }
}

void BaseGroupMatcher::RetireLiveGroup() {
  if (reactiveMatchersGroup_ == nullptr) return;
  // The move leaves reactiveMatchersGroup_ null and releases the group retired before this one, so
  // at most one old group is kept.
  retiredGroup_ = std::move(reactiveMatchersGroup_);
}

void BaseGroupMatcher::Deinitialize() {
  DisposeLiveGroupAndMembers();
  // The live group is already retired by now, so this only drops the cached timelines.
  CleanupReferences();
}

void BaseGroupMatcher::CleanupReferences() {
  RetireLiveGroup();
  timelineCache_.Reset();
}

void BaseGroupMatcher::Dispose() {
  // Must come before the base Dispose, whose CleanupReferences retires the live group without
  // disposing it.
  DisposeLiveGroupAndMembers();
  AReactiveMatcher::Dispose();
}

std::string BaseGroupMatcher::ToString() const {
  std::string members;
  if (const Members* list = ConstMatchers()) {
    for (const auto& member : *list) {
      if (member == nullptr) continue;
      if (!members.empty()) members += "; ";
      const auto* text = dynamic_cast<const AReactiveMatcher*>(member.get());
      members += text != nullptr ? text->ToString() : MatcherTypeName(*member);
    }
  }
  const char* type = ConstEvaluationType() == MatcherEvaluationType::Any ? "Any" : "All";
  return MatcherTypeName(*this) + " (" + type + "): " + members;
}

// The pointers are borrowed from the member list and hold only while it keeps those members. Null
// members and members without a schedule are left out.
std::vector<IScheduleMatcher*> BaseGroupMatcher::ScheduleMatchers() {
  std::vector<IScheduleMatcher*> schedules;
  for (const auto& member : Matchers()) {
    if (auto* schedule = dynamic_cast<IScheduleMatcher*>(member.get())) schedules.push_back(schedule);
  }
  return schedules;
}

bool BaseGroupMatcher::IsRecurring() const {
  const Members* list = ConstMatchers();
  if (list == nullptr) return false;
  // One recurring member is enough, for All as well as Any.
  return std::any_of(list->begin(), list->end(), [](const auto& member) {
    const auto* schedule = dynamic_cast<const IScheduleMatcher*>(member.get());
    return schedule != nullptr && schedule->IsRecurring();
  });
}

TimeSpan BaseGroupMatcher::RecurrencePeriod() const {
  TimeSpan period = TimeSpan::Zero;
  const Members* list = ConstMatchers();
  if (list == nullptr) return period;
  for (const auto& member : *list) {
    const auto* schedule = dynamic_cast<const IScheduleMatcher*>(member.get());
    const auto* recurring = dynamic_cast<const IRecurringTimeIntervals*>(member.get());
    if (schedule != nullptr && recurring != nullptr && schedule->IsRecurring()) {
      // The longest member period wins and is not a common multiple: periods of 24 and 36 hours
      // give 36. Without a recurring member the result stays Zero.
      period = std::max(period, recurring->RecurrencePeriod());
    }
  }
  return period;
}

platform::DateTimeOffset BaseGroupMatcher::RangesFrom() {
  return MatcherHelpers::RangesWindow(ScheduleMatchers(), warnedMembers_).from;
}

platform::DateTimeOffset BaseGroupMatcher::RangesTo() {
  return MatcherHelpers::RangesWindow(ScheduleMatchers(), warnedMembers_).to;
}

const Timeline& BaseGroupMatcher::GetUtcTimeline(const platform::DateTimeOffset& from,
                                                 const platform::DateTimeOffset& to) {
  return timelineCache_.Get(from, to, [&](Timeline& timeline) {
    TimelinesSet set;
    for (IScheduleMatcher* schedule : ScheduleMatchers()) set.AddTimeline(schedule->GetUtcTimeline(from, to));
    // With members active 10:00 to 14:00 and 12:00 to 16:00, All gives 12:00 to 14:00 and Any
    // gives 10:00 to 16:00. Members that are no schedule have no say here, though they do count in
    // Matches.
    timeline = EvaluationType() == MatcherEvaluationType::All
                   ? set.GetIntersectionTimeline(platform::DateTimeKind::Utc)
                   : set.GetCombinedTimeline(platform::DateTimeKind::Utc);
  });
}

const Timeline& BaseGroupMatcher::TimelineOfWindow() {
  // The window is worked out anew on each call, so the cached timeline serves again only as far as
  // the cache accepts the new bounds.
  const MatcherHelpers::Window window = MatcherHelpers::RangesWindow(ScheduleMatchers(), warnedMembers_);
  return GetUtcTimeline(window.from, window.to);
}

TimeSpan BaseGroupMatcher::TimeToStart() {
  return TimelineOfWindow().TimeToStart(MatcherHelpers::Now());
}

TimeSpan BaseGroupMatcher::TimeToEnd() {
  return TimelineOfWindow().TimeToEnd(MatcherHelpers::Now());
}

}  // namespace hollin
