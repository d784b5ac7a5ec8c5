/*
 * Queues effect records of different types and checks what the queue hands back. A table pairs a
 * factory for each listed type with a getter for that same type, so one loop can try every type
 * against every getter. The later tests look inside the records: which of two queued records kept
 * its value, and how origins and targets read once their scene objects are destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "merge_board/slot_views/slot_view_vfx_triggers.h"
#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"

namespace hollin {
namespace {

using TransformPtr = platform::Ptr<platform::Transform>;

// Hides the concrete class behind two functions, so that unrelated record types fit in one vector
// and one loop can treat them alike.
struct TriggerRow {
  std::string name;
  std::function<std::unique_ptr<ISlotViewVfxTrigger>()> make;
  std::function<ISlotViewVfxTrigger*(const SlotViewVfxTriggersManager&)> get;
};

// T appears in no parameter, so callers must name it. Nothing ties it to what make returns either:
// a row whose factory builds another type compiles and fails only in the test.
template <class T>
TriggerRow Row(std::string name, std::function<std::unique_ptr<ISlotViewVfxTrigger>()> make) {
  return {std::move(name), std::move(make),
          [](const SlotViewVfxTriggersManager& queue) { return queue.Get<T>(); }};
}

// Works only for records that can be built without arguments; the others go through Row with their
// own factory.
template <class T>
TriggerRow Plain(std::string name) {
  return Row<T>(std::move(name), [] { return std::make_unique<T>(); });
}

std::vector<TriggerRow> AllTriggers() {
  return {
      Plain<ItemMergedVfxTrigger>("ItemMerged"),
      Plain<ItemPunchScaleVfxTrigger>("ItemPunchScale"),
      Plain<ItemPunchPositionVfxTrigger>("ItemPunchPosition"),
      Plain<ItemWobbleVfxTrigger>("ItemWobble"),
      Row<ItemNudgeVfxTrigger>("ItemNudge", [] { return std::make_unique<ItemNudgeVfxTrigger>(3); }),
      Row<ItemRootDirectionalPunchVfxTrigger>(
          "ItemRootDirectionalPunch",
          [] { return std::make_unique<ItemRootDirectionalPunchVfxTrigger>(nullptr); }),
      Plain<BubbleBurstVfxTrigger>("BubbleBurst"),
      Plain<TimeSkipVfxTrigger>("TimeSkip"),
      Plain<EnergyBoosterVfxTrigger>("EnergyBooster"),
      Plain<LightningVfxTrigger>("Lightning"),
      Plain<ElectricityBoosterVfxTrigger>("ElectricityBooster"),
      Row<LightningStreaksVfxTrigger>(
          "LightningStreaks",
          [] { return std::make_unique<LightningStreaksVfxTrigger>(std::vector<TransformPtr>{}); }),
  };
}

// Every record is its own type in the queue: a second of one type is dropped, and no other type reads it.
TEST(SlotViewVfxTriggers, EachOfTheTwelveRecordsQueuesOncePerRefreshAndOnlyAnswersForItsOwnType) {
  const std::vector<TriggerRow> rows = AllTriggers();
  // A new record type has to be added to AllTriggers and counted here.
  ASSERT_EQ(rows.size(), 12u);
  for (const TriggerRow& row : rows) {
    SCOPED_TRACE(row.name);
    SlotViewVfxTriggersManager queue;
    std::unique_ptr<ISlotViewVfxTrigger> first = row.make();
    // The address is taken before the move, which leaves first null. It is only compared
    // afterwards, so it tells the first record from the second even though both have the same
    // type.
    ISlotViewVfxTrigger* firstQueued = first.get();
    queue.Add(std::move(first));
    queue.Add(row.make());
    EXPECT_EQ(row.get(queue), firstQueued) << "the first queued wins";
    for (const TriggerRow& other : rows) {
      if (other.name != row.name) {
        EXPECT_EQ(other.get(queue), nullptr) << other.name;
      }
    }
  }
}

TEST(SlotViewVfxTriggers, TheFirstNudgeAndTimeSkipKeepTheirValues) {
  SlotViewVfxTriggersManager queue;
  queue.Add(std::make_unique<ItemNudgeVfxTrigger>(2));
  queue.Add(std::make_unique<ItemNudgeVfxTrigger>(5));
  // This form queues a record with no delay ahead of the 0.5 one, so a StartDelay of 0 below shows
  // that the later record was dropped and did not overwrite the first.
  queue.Add<TimeSkipVfxTrigger>();
  queue.Add(std::make_unique<TimeSkipVfxTrigger>(0.5f));
  ASSERT_TRUE(queue.Has<ItemNudgeVfxTrigger>());
  EXPECT_EQ(queue.Get<ItemNudgeVfxTrigger>()->NudgeCount(), 2);
  EXPECT_EQ(queue.Get<TimeSkipVfxTrigger>()->StartDelay(), 0.0f) << "the parameterless record has no delay";
}

class SlotViewVfxTriggerTargets : public platform::testing::EngineFixture {};

// The records hold scene objects weakly: a booster or target destroyed before the refresh reads as gone.
TEST_F(SlotViewVfxTriggerTargets, OriginsAndTargetsReadAsGoneOnceTheirObjectsAreDestroyed) {
  platform::GameObject& booster = platform::GameObject::Create("Booster");
  platform::GameObject& kept = platform::GameObject::Create("Kept");
  platform::GameObject& lost = platform::GameObject::Create("Lost");
  int started = 0;
  ItemRootDirectionalPunchVfxTrigger punch(TransformPtr(&booster.transform()), [&started] { ++started; });
  LightningStreaksVfxTrigger streaks({TransformPtr(&kept.transform()), TransformPtr(&lost.transform())});
  EXPECT_EQ(punch.Origin(), &booster.transform());
  punch.OnStartCallback()();
  EXPECT_EQ(started, 1);

  // Immediate destruction lets the checks below run without stepping a frame.
  platform::Object::DestroyImmediate(&booster);
  platform::Object::DestroyImmediate(&lost);
  EXPECT_EQ(punch.Origin(), nullptr);
  // A destroyed target keeps its place as a null entry: the list still has two, and index 0 is
  // still the surviving object. Code that walks the targets has to check each one.
  ASSERT_EQ(streaks.Targets().size(), 2u);
  EXPECT_EQ(streaks.Targets()[0].get(), &kept.transform());
  EXPECT_EQ(streaks.Targets()[1].get(), nullptr);
  EXPECT_FALSE(ItemRootDirectionalPunchVfxTrigger(nullptr).OnStartCallback()) << "the callback is optional";
}

}  // namespace
}  // namespace hollin
