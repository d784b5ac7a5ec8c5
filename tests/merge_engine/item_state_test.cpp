// What an item's components say about it: the state tests, time locks and bubbles on the game clock,
// and identity.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>

#include "merge_engine/configs/properties/auto_start_unlocking_item_property.h"
#include "merge_engine/items/components/blocked_component.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/items/components/transformer_component.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "merge_engine_fixtures.h"

namespace hollin {
namespace {

using X = MergeItemExtensions;

// Checks what the components on an item mean for the rest of the game. The table adds at most one
// component to a plain item and asks every state question of MergeItemExtensions. The clock tests
// then cover the two timed components, either by passing the time in or by moving a fake clock.
// The last test covers the uid and hash that tell items of one config apart.
struct StateCase {
  std::string name;
  std::function<void(MergeItem&)> setup;
  // The table fills these by position, so their order here must match the rows.
  bool locked, blocked, inBubble, timeLocked, unlocking, transformer, usable, movable;
};

void PrintTo(const StateCase& c, std::ostream* os) {
  *os << c.name;
}

class ItemStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(ItemStates, FollowTheComponents) {
  const StateCase& c = GetParam();
  // Installed before the item gets its components, because adding one can read the current time.
  testing::FakeClockScope clock;
  auto item = std::make_shared<MergeItem>(testing::MakeConfig("wood_0", "wood", 0));
  c.setup(*item);
  EXPECT_EQ(X::IsLocked(item), c.locked);
  EXPECT_EQ(X::IsBlocked(item), c.blocked);
  EXPECT_EQ(X::IsInBubble(item), c.inBubble);
  EXPECT_EQ(X::IsTimeLocked(item), c.timeLocked);
  EXPECT_EQ(X::IsTimeLockUnlocking(item), c.unlocking);
  EXPECT_EQ(X::IsTransformer(item), c.transformer);
  EXPECT_EQ(X::IsUsable(item), c.usable);
  EXPECT_EQ(X::IsMovable(item), c.movable);
}

// Locked and blocked items can be neither used nor moved; a bubble or a time lock stops use only.
// An item that is unlocking still counts as time locked, so both flags are true in that row.
INSTANTIATE_TEST_SUITE_P(
    Table, ItemStates,
    ::testing::Values(
        StateCase{"Plain", [](MergeItem&) {}, false, false, false, false, false, false, true, true},
        StateCase{"Locked", [](MergeItem& i) { i.AddComponent<LockedComponent>(); }, true, false, false,
                  false, false, false, false, false},
        StateCase{"Blocked", [](MergeItem& i) { i.AddComponent<BlockedComponent>(); }, false, true, false,
                  false, false, false, false, false},
        StateCase{"InBubble", [](MergeItem& i) { i.AddComponent<BubbleComponent>(); }, false, false, true,
                  false, false, false, false, true},
        StateCase{"TimeLocked", [](MergeItem& i) { i.AddComponent<TimeLockComponent>(); }, false, false,
                  false, true, false, false, false, true},
        StateCase{"Unlocking",
                  [](MergeItem& i) { i.AddComponent<TimeLockComponent>().StartUnlocking(0, 10); }, false,
                  false, false, true, true, false, false, true},
        // A transformer with nothing left to feed still is one.
        StateCase{"Transformer", [](MergeItem& i) { i.AddComponent<TransformerComponent>(); }, false, false,
                  false, false, false, true, true, true}),
    [](const auto& info) { return info.param.name; });

// A missing item counts as movable, so a caller that needs a real item must test for null itself.
TEST(ItemStates, NoItemIsNeitherButMovable) {
  const MergeItemPtr none;
  EXPECT_FALSE(X::IsLocked(none) || X::IsBlocked(none) || X::IsInBubble(none) || X::IsTimeLocked(none) ||
               X::IsTimeLockUnlocking(none) || X::IsTransformer(none) || X::IsUsable(none));
  EXPECT_TRUE(X::IsMovable(none));
}

TEST(TimeLockClock, SecondsLeftRoundsHalvesToEvenAndStaysInRange) {
  TimeLockComponent lock;
  lock.unlockingAtTimestamp = 10'000;
  struct Case {
    int64_t nowMs;
    int seconds;
  };
  // At 7'500 there are 2.5 seconds left, which gives 2, and at 8'500 there are 1.5, which also
  // gives 2: a half goes to the even neighbour. Past the end the answer is 0, never negative.
  for (const Case c : {Case{0, 10}, Case{7'600, 2}, Case{7'500, 2}, Case{8'500, 2}, Case{9'400, 1},
                       Case{9'600, 0}, Case{10'000, 0}, Case{60'000, 0}}) {
    EXPECT_EQ(lock.SecondsLeft(c.nowMs), c.seconds) << c.nowMs;
  }
  // Far more seconds than an int can hold, so the result is capped instead of wrapping round.
  lock.unlockingAtTimestamp = INT64_MAX / 2;
  EXPECT_EQ(lock.SecondsLeft(0), INT_MAX);
}

TEST(TimeLockClock, AutoStartingConfigsUnlockFromTheMomentTheLockIsAdded) {
  testing::FakeClockScope clock;
  clock->SetUnixMilliseconds(5'000'000);
  auto config = testing::MakeConfig("chest_1", "chest", 1);
  config->timeLockDuration = 90;
  config->AddCustomProperty<AutoStartUnlockingItemProperty>();
  MergeItem automatic(config);
  // The duration and the property must be on the config by now, since adding the lock reads them:
  // 5'000'000 ms plus 90 seconds is 5'090'000.
  const auto& lock = automatic.AddComponent<TimeLockComponent>();
  EXPECT_TRUE(lock.isUnlocking);
  EXPECT_EQ(lock.unlockingAtTimestamp, 5'090'000);
  clock->AdvanceSeconds(30);
  // Without an argument the time comes from the installed clock: 90 - 30 = 60.
  EXPECT_EQ(lock.SecondsLeft(), 60);

  MergeItem manual(testing::MakeConfig("chest_2", "chest", 2));
  EXPECT_FALSE(manual.AddComponent<TimeLockComponent>().isUnlocking);
}

TEST(BubbleClock, EndsAtItsTimestampUnlessBeingOpened) {
  BubbleComponent bubble;
  // Bubble times are in seconds, unlike the milliseconds of the time lock: 1000 - 400 gives 600
  // seconds below.
  bubble.timerEndTimestamp = 1000;
  EXPECT_FALSE(bubble.IsTimerEnded(999));
  EXPECT_TRUE(bubble.IsTimerEnded(1000));
  EXPECT_EQ(bubble.TimeUntilTimerEnd(400).TotalSeconds(), 600);
  EXPECT_EQ(bubble.TimeUntilTimerEnd(4000).TotalSeconds(), 0);
  // While the bubble is being opened by hand the timer does not end it, even at 5000, long after
  // its timestamp.
  bubble.SetManuallyOpening(true);
  EXPECT_FALSE(bubble.IsTimerEnded(5000));
  EXPECT_TRUE(bubble.CanBeBrokenWithRV());
}

TEST(ItemIdentity, EveryCreationGetsANewUidAndHash) {
  auto config = testing::MakeConfig("wood_0", "wood", 0);
  std::set<std::string> uids;
  std::set<std::size_t> hashes;
  for (int i = 0; i < 100; ++i) {
    // Each item is destroyed before the next is made and its address may be used again, so a hash
    // taken from the address could repeat.
    MergeItem item(config);
    EXPECT_EQ(item.Uid().size(), 36u);
    uids.insert(item.Uid());
    hashes.insert(item.GetHashCode());
    EXPECT_EQ(item.GetHashCode(), item.GetHashCode());
  }
  EXPECT_EQ(uids.size(), 100u);
  EXPECT_EQ(hashes.size(), 100u);
  // An item cannot exist without a config, so code holding one need not check for that.
  EXPECT_THROW(MergeItem(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace hollin
