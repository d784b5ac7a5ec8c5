// Condition groups: a group of 50 conditions taking 1,000 member flips; the timeline of an Any group of
// three weekday conditions and a date range over a 60-day window, built cold and answered from its
// cache; reading a three-level nested wire text. Each stands beside its floor: the same flips told to a
// plain listener, the union of the same member timelines, and parsing the same texts as plain JSON.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "conditions/a_reactive_matcher.h"
#include "conditions/conditions_types.h"
#include "conditions/days_of_week_matcher.h"
#include "conditions/group_matcher.h"
#include "conditions/within_date_range_matcher.h"
#include "frame/time/i_time_provider.h"
#include "frame/time/time_provider_static.h"
#include "frame/time/timelines_set.h"
#include "platform/engine/json.h"

namespace {

using hollin::GroupMatcher;
using hollin::IReactiveMatcher;
using hollin::MatcherEvaluationType;
using hollin::MatcherStateChangedHandler;

// A condition whose result the benchmark sets by hand: Flip inverts the stored value and passes it
// to the base class, the route by which a group or a plain listener hears of it. It has no saved
// form, so Serialize gives an empty object and Deserialize ignores its input.
class FlippingMatcher final : public hollin::AReactiveMatcher {
 public:
  bool value = false;
  bool Serializable() const override { return false; }
  bool Matches() override { return value; }
  std::string Serialize() const override { return "{}"; }
  void Deserialize(std::string_view) override {}
  void Flip() {
    // The field changes before the report goes out, so a listener that calls Matches while being
    // notified reads the result it was handed.
    value = !value;
    ReactToNewEvaluationResult(value);
  }

 protected:
  void Initialize() override {}
  void Deinitialize() override {}
  void CleanupReferences() override {}
};

struct Counter {
  long long flips = 0;
  void OnChanged(IReactiveMatcher&, bool) { ++flips; }
};

constexpr int MEMBERS = 50;
// 1,000 flips over 50 members is 20 each, an even number, so every iteration ends with the member
// values it started from.
constexpr int FLIPS = 1000;

std::vector<std::shared_ptr<FlippingMatcher>> Members() {
  std::vector<std::shared_ptr<FlippingMatcher>> members;
  for (int i = 0; i < MEMBERS; ++i) members.push_back(std::make_shared<FlippingMatcher>());
  return members;
}

void BM_GroupOf50TakesMemberFlips(benchmark::State& state) {
  auto members = Members();
  GroupMatcher group(MatcherEvaluationType::Any, {members.begin(), members.end()});
  Counter counter;
  group.Subscribe(MatcherStateChangedHandler::From(&counter, &Counter::OnChanged));
  for (auto _ : state) {
    // As 7 and 50 share no factor, the index visits all 50 members before repeating: 0, 7, 14, up
    // to 49, then 6. The first 50 flips turn every member true and the next 50 turn them back, so
    // the Any result can change only at the 1st and 100th flip of each hundred.
    for (int i = 0; i < FLIPS; ++i) members[(i * 7) % MEMBERS]->Flip();
  }
  benchmark::DoNotOptimize(counter.flips);
  state.SetItemsProcessed(state.iterations() * FLIPS);
}
BENCHMARK(BM_GroupOf50TakesMemberFlips);

// Floor: the same flips, each member told straight to one plain listener.
void BM_GroupOf50TakesMemberFlipsFloor(benchmark::State& state) {
  auto members = Members();
  Counter counter;
  for (auto& member : members)
    member->Subscribe(MatcherStateChangedHandler::From(&counter, &Counter::OnChanged));
  for (auto _ : state) {
    for (int i = 0; i < FLIPS; ++i) members[(i * 7) % MEMBERS]->Flip();
  }
  benchmark::DoNotOptimize(counter.flips);
  state.SetItemsProcessed(state.iterations() * FLIPS);
}
BENCHMARK(BM_GroupOf50TakesMemberFlipsFloor);

// Pins the time to noon UTC on the window's first day, so results don't depend on the day of the
// run.
class FixedClock final : public hollin::ITimeProvider {
 public:
  platform::DateTimeOffset GetTime() const override {
    return platform::DateTimeOffset(platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc));
  }
  bool IsTimeReliable() const override { return true; }
};

std::unique_ptr<GroupMatcher> ScheduleGroup() {
  hollin::BaseGroupMatcher::Members members;
  // The masks are 65, 8 and 22: they share no bit and together fill the seven low bits, 127.
  for (int days : {1 | 64, 8, 2 | 4 | 16}) {
    auto weekdays = std::make_shared<hollin::DaysOfWeekMatcher>();
    weekdays->daysOfWeekSerialized = days;
    members.push_back(weekdays);
  }
  auto range = std::make_shared<hollin::WithinDateRangeMatcher>();
  // Month comes first: 10 March to 2 April, inside the window. Read day first, the range would end
  // before it starts.
  range->from = "03/10/2026 06:00:00";
  range->to = "04/02/2026 18:00:00";
  members.push_back(range);
  return std::make_unique<GroupMatcher>(MatcherEvaluationType::Any, members);
}

// 31 days of March and 29 of April, up to midnight on the 30th, make the 60 days.
const platform::DateTimeOffset WINDOW_FROM(platform::DateTime(2026, 3, 1, 0, 0, 0,
                                                              platform::DateTimeKind::Utc));
const platform::DateTimeOffset WINDOW_TO(platform::DateTime(2026, 4, 30, 0, 0, 0,
                                                            platform::DateTimeKind::Utc));

void BM_AnyGroupTimeline60DaysCold(benchmark::State& state) {
  hollin::TimeProviderStatic::Set(std::make_shared<FixedClock>());
  for (auto _ : state) {
    // With a new group per iteration, no timeline kept by an earlier one can answer; building the
    // four members is therefore part of the measured time.
    auto group = ScheduleGroup();
    benchmark::DoNotOptimize(group->GetUtcTimeline(WINDOW_FROM, WINDOW_TO).Intervals().size());
  }
  hollin::TimeProviderStatic::Reset();
}
BENCHMARK(BM_AnyGroupTimeline60DaysCold);

void BM_AnyGroupTimeline60DaysCached(benchmark::State& state) {
  hollin::TimeProviderStatic::Set(std::make_shared<FixedClock>());
  auto group = ScheduleGroup();
  // This untimed call fills the cache; the loop has to ask for the same two bounds to be answered
  // from it.
  group->GetUtcTimeline(WINDOW_FROM, WINDOW_TO);
  for (auto _ : state) {
    benchmark::DoNotOptimize(group->GetUtcTimeline(WINDOW_FROM, WINDOW_TO).Intervals().size());
  }
  hollin::TimeProviderStatic::Reset();
}
BENCHMARK(BM_AnyGroupTimeline60DaysCached);

// Floor: the union of the same four member timelines, built once beforehand.
void BM_AnyGroupTimeline60DaysFloor(benchmark::State& state) {
  hollin::TimeProviderStatic::Set(std::make_shared<FixedClock>());
  auto group = ScheduleGroup();
  std::vector<hollin::Timeline> timelines;
  for (auto* schedule : group->ScheduleMatchers())
    timelines.push_back(schedule->GetUtcTimeline(WINDOW_FROM, WINDOW_TO));
  for (auto _ : state) {
    hollin::TimelinesSet set;
    for (const auto& timeline : timelines) set.AddTimeline(timeline);
    benchmark::DoNotOptimize(set.GetCombinedTimeline(platform::DateTimeKind::Utc).Intervals().size());
  }
  hollin::TimeProviderStatic::Reset();
}
BENCHMARK(BM_AnyGroupTimeline60DaysFloor);

std::string ThreeLevelText() {
  hollin::RegisterConditionsTypes();
  auto inner = ScheduleGroup();
  auto middle =
      std::make_shared<GroupMatcher>(MatcherEvaluationType::All, hollin::BaseGroupMatcher::Members{});
  // The members are copied before the next line moves inner away. Middle and inner then share the
  // same four leaves, which are written out twice: with the outer group's single weekday condition
  // the text holds 9 leaves in 3 groups.
  middle->matchers = inner->matchers;
  middle->matchers.push_back(std::shared_ptr<GroupMatcher>(std::move(inner)));
  // The temporary group dies at the end of this statement, but the copied shared pointer keeps its
  // first member alive.
  GroupMatcher outer(MatcherEvaluationType::Any, {middle, ScheduleGroup()->matchers[0]});
  return outer.Serialize();
}

void BM_ReadThreeLevelWireText(benchmark::State& state) {
  const std::string text = ThreeLevelText();
  for (auto _ : state) {
    GroupMatcher group;
    group.Deserialize(text);
    benchmark::DoNotOptimize(group.matchers.size());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadThreeLevelWireText);

// Floor: parsing the same text and every text nested in it as plain JSON documents.
void ParseAll(const std::string& text, std::size_t& values) {
  // MatcherData is a string that itself holds JSON, so one parse opens only one level and each
  // member needs its own. The recursion ends at a text without a Matchers list.
  const auto document = platform::json::Value::parse(text);
  ++values;
  if (!document.is_object() || !document.contains("Matchers")) return;
  for (const auto& member : document["Matchers"]) ParseAll(member["MatcherData"].get<std::string>(), values);
}

void BM_ReadThreeLevelWireTextFloor(benchmark::State& state) {
  const std::string text = ThreeLevelText();
  for (auto _ : state) {
    std::size_t values = 0;
    ParseAll(text, values);
    benchmark::DoNotOptimize(values);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadThreeLevelWireTextFloor);

}  // namespace
