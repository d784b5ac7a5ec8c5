// The pair finder over hand-made lookup records: which items make a pair, which are left out, how the
// candidates rank, and that one generation serves a whole frame.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "grids_fixture.h"
#include "merge_board/lookups/inventory_info.h"
#include "merge_board/pairs/merge_helper.h"
#include "missions/i_mission_info_manager_hook.h"

namespace hollin {
namespace {

// Checks which two items MergeHelper recommends for merging, using lookup records written by hand
// instead of ones derived from a board. Lay fills the main board and its records from short flag
// strings, and Recommended turns the answer into slot positions. The finder keeps its groups for a
// frame, so Lay moves to a new frame before it writes. A mission stub, hooked in by SetUp, names
// templates that must not be offered.
class MissionsNeeding final : public IMissionInfoManagerHook {
 public:
  const std::vector<const ItemMissionInfo*>& GetAllItemMissionInfos() const override { return pointers; }
  // Infos are held by pointer, so the addresses in `pointers` stay valid as more are added.
  void Need(ItemConfigPtr config) {
    infos.push_back(std::make_unique<ItemMissionInfo>());
    infos.back()->SetItem(std::move(config));
    pointers.push_back(infos.back().get());
  }
  std::vector<std::unique_ptr<ItemMissionInfo>> infos;
  std::vector<const ItemMissionInfo*> pointers;
};

// One board item: its template and flags (L locked, B blocked, U in a bubble, T unlocking, G generator,
// C consumable, X top tier).
struct Entry {
  std::string id;
  std::string flags;
};

class MergePairFinder : public testing::GridsFixture {
 protected:
  void SetUp() override {
    GridsFixture::SetUp();
    auto crossing = testing::GridItemConfig("coin", 2);
    // gem_0 is not among the configs listed below; the cross-merge case relies on the id being
    // set.
    crossing->crossFamilyMergeId = "gem_0";
    factory.SetItemConfigs({testing::GridItemConfig("wood", 0), testing::GridItemConfig("wood", 1),
                            testing::GridItemConfig("wood", 2), testing::GridItemConfig("wood", 3),
                            testing::GridItemConfig("coin", 0), testing::GridItemConfig("coin", 1),
                            crossing});
    StartInventory();
    Hook<IMissionInfoManagerHook>::Set(&missions);
  }
  void TearDown() override {
    Hook<IMissionInfoManagerHook>::Reset();
    GridsFixture::TearDown();
  }

  MergeGrid& Main() { return *service->GetMainMergeGrid(); }

  // In a new frame, fills main's slots from 0 on and its lookup with one record per entry.
  void Lay(const std::vector<Entry>& entries) {
    // Without a new frame the finder would answer from the groups of the previous layout.
    Step(1);
    auto& records = Main().GetInventoryInfo().GetAllSlotItemInfos();
    records.clear();
    const auto& slots = Main().GetInventory().Slots();
    // Empties the whole board, so a shorter layout leaves no items from a longer one.
    for (const auto& slot : slots) slot->Clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      slots[i]->SetItem(factory.Create(entries[i].id));
      InventorySlotItemInfo& record = records.emplace_back();
      record.slot = slots[i];
      record.mergeItemConfig =
          std::dynamic_pointer_cast<const MergeItemConfig>(factory.FindConfigForTemplate(entries[i].id));
      const std::string& f = entries[i].flags;
      auto has = [&](char c) { return f.find(c) != std::string::npos; };
      // Flags come from the entry's string alone, not from the item: a wood_3 counts as top tier
      // only when marked X.
      record.isLocked = has('L');
      record.isBlocked = has('B');
      record.isInBubble = has('U');
      record.isTimeLockUnlocking = has('T');
      record.isGenerator = has('G');
      record.isConsumable = has('C');
      record.isTopTier = has('X');
    }
  }
  // (slot A, slot B, nudge count) as board positions; none without a pair.
  std::optional<std::vector<int>> Recommended() {
    MergeHelper::RecommendedSlots pair = MergeHelper::GetRecommendedSlots(Main());
    // Without a pair the whole result has to be empty, so a half-filled answer fails here.
    if (pair.slotA == nullptr) {
      EXPECT_EQ(pair.slotB, nullptr);
      EXPECT_EQ(pair.nudgeCount, 0);
      return std::nullopt;
    }
    return std::vector<int>{pair.slotA->Index(), pair.slotB->Index(), pair.nudgeCount};
  }

  MissionsNeeding missions;
};

TEST_F(MergePairFinder, PairsExclusionsAndRanking) {
  // Holds for all cases, so coin_1 appears only in the case about missions.
  missions.Need(factory.FindConfigForTemplate("coin_1"));
  using Pair = std::optional<std::vector<int>>;
  struct Case {
    const char* name;
    std::vector<Entry> board;
    Pair expected;
  };
  // Slot A is the first unlocked item; slot B is the first locked one, or the second unlocked one
  // if none is locked. In the first case wood_1 has items at 2 and 3 and a locked one at 4, giving
  // 2 and 4, and the locked item also puts the group ahead of coin_0. With locked items at 2 and 3
  // and an unlocked one at 4, the pair is 4 and 2. The last number is -1 except for generators,
  // which give 1.
  const std::vector<Case> cases = {
      {"a locked twin takes slot B and ranks its group first",
       {{"coin_0", ""}, {"coin_0", ""}, {"wood_1", ""}, {"wood_1", ""}, {"wood_1", "L"}},
       std::vector<int>{2, 4, -1}},
      {"three unlocked: the first two",
       {{"wood_1", ""}, {"wood_1", ""}, {"wood_1", ""}},
       std::vector<int>{0, 1, -1}},
      {"a lone locked item with an unlocked twin",
       {{"wood_1", "L"}, {"wood_1", ""}},
       std::vector<int>{1, 0, -1}},
      {"two locked items only", {{"wood_1", "L"}, {"wood_1", "L"}}, std::nullopt},
      {"a blocked twin", {{"wood_0", "B"}, {"wood_0", ""}}, std::nullopt},
      {"a bubbled twin", {{"wood_0", ""}, {"wood_0", "U"}}, std::nullopt},
      {"an unlocking twin", {{"wood_0", "T"}, {"wood_0", ""}}, std::nullopt},
      {"top tiers without a cross merge", {{"wood_3", "X"}, {"wood_3", "X"}}, std::nullopt},
      {"top tiers with a cross merge", {{"coin_2", "X"}, {"coin_2", "X"}}, std::vector<int>{0, 1, -1}},
      {"a template a mission needs", {{"coin_1", ""}, {"coin_1", ""}}, std::nullopt},
      {"more locked items before fewer",
       {{"wood_0", ""}, {"wood_0", "L"}, {"wood_1", "L"}, {"wood_1", "L"}, {"wood_1", ""}},
       std::vector<int>{4, 2, -1}},
      {"non-generators before generators",
       {{"wood_2", "G"}, {"wood_2", "G"}, {"wood_0", ""}, {"wood_0", ""}},
       std::vector<int>{2, 3, -1}},
      {"consumables before the rest",
       {{"wood_2", ""}, {"wood_2", ""}, {"wood_0", "C"}, {"wood_0", "C"}},
       std::vector<int>{2, 3, -1}},
      {"the higher tier first",
       {{"wood_0", ""}, {"wood_0", ""}, {"wood_2", ""}, {"wood_2", ""}},
       std::vector<int>{2, 3, -1}},
      {"equal groups keep the board order of their first item",
       {{"wood_1", ""}, {"coin_0", ""}, {"coin_0", ""}, {"wood_1", ""}},
       std::vector<int>{0, 3, -1}},
      {"a generator pair nudges once", {{"wood_2", "G"}, {"wood_2", "G"}}, std::vector<int>{0, 1, 1}},
      {"an empty board", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lay(c.board);
    EXPECT_EQ(Recommended(), c.expected);
    // Asked in the same frame as the recommendation, so both answers have to agree.
    EXPECT_EQ(MergeHelper::IsMergeablePairAvailable(Main()), c.expected.has_value());
  }
}

TEST_F(MergePairFinder, OneGenerationServesTheWholeFrameForOneGrid) {
  Lay({{"wood_1", ""}, {"wood_1", ""}});
  ASSERT_TRUE(MergeHelper::IsMergeablePairAvailable(Main()));
  // A new search would now find nothing, so a pair in the next check can come only from the kept
  // groups.
  Main().GetInventoryInfo().GetAllSlotItemInfos().clear();
  EXPECT_TRUE(MergeHelper::IsMergeablePairAvailable(Main())) << "the same frame keeps the groups";

  auto stash = service->GetExtraInventoryMergeGrid();
  stash->GetInventoryInfo().GetAllSlotItemInfos().clear();
  EXPECT_FALSE(MergeHelper::IsMergeablePairAvailable(*stash)) << "another grid generates again";
  // Groups are kept for the last grid asked. The stash replaced main's, so main is searched again
  // and its emptied records show.
  EXPECT_FALSE(MergeHelper::IsMergeablePairAvailable(Main())) << "and so does main after it";

  auto event = service->GetMergeGrid("evt");
  Lay({{"wood_1", ""}, {"wood_1", ""}});
  // Copies main's records, slots included; this gives the event board a pair without laying items
  // on it.
  event->GetInventoryInfo().GetAllSlotItemInfos() = Main().GetInventoryInfo().GetAllSlotItemInfos();
  ASSERT_TRUE(MergeHelper::IsMergeablePairAvailable(*event));
  service->ResetMergeGrid("evt");
  // Drops the test's own hold on the old board, so that it can be freed before the next one is
  // made.
  event.reset();
  auto again = service->GetMergeGrid("evt");
  again->GetInventoryInfo().GetAllSlotItemInfos().clear();
  // Still the same frame and the same name, so neither is enough to reuse the old groups.
  EXPECT_FALSE(MergeHelper::IsMergeablePairAvailable(*again)) << "a board made again under the same name";
}

}  // namespace
}  // namespace hollin
