// The merge chain: what dropping the item of slot 0 on the item of slot 1 (or tapping slot 1) does.
#include <gtest/gtest.h>

#include <functional>

#include "chain_fixture.h"
#include "merge_engine/configs/properties/item_charges_property.h"
#include "merge_engine/configs/properties/transforms_into_item_property.h"
#include "merge_engine/items/components/blocked_component.h"
#include "merge_engine/items/components/item_with_charges_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "merge_engine/items/components/transformer_component.h"
#include "merge_engine/modules/merge_charges_module.h"
#include "merge_engine/modules/merge_two_cross_family_module.h"
#include "merge_engine/modules/merge_two_module.h"
#include "merge_engine/modules/transformer_module.h"

namespace hollin {
namespace {

using State = MergeResult::MergeState;
using Charges = MergeChargesResult::ChargesMergingState;
using Transformer = TransformerMergeResult::TransformerMergeState;

// Runs drops and taps through the merge chain from a table, then checks three special cases in
// plain tests. Each row fills a fresh grid, and the shared test body registers four modules, asks
// the chain for a result, compares its state and concrete type, applies it and reads the slots
// back. The result is computed by Process and takes effect only in Apply, so the verdict is
// checked before the board is. Refused drops are applied too, which shows that they leave both
// slots alone.
struct MergeCase {
  const char* name;
  std::function<void(testing::ChainGrid&)> setup;  // fills slots 0 (dropped) and 1 (target)
  // When set, Process gets null as the dropped item and slot 0 stays empty.
  bool tap;                                        // no dropped item
  State state;
  // A value requires a MergeChargesResult in this state; an empty optional requires that the
  // result is not of that type. The transformer field works the same way.
  std::optional<Charges> charges;
  std::optional<Transformer> transformer;
  // Slots 0 and 1 after Apply ("" = empty), and slot 1's charges (-1: not checked).
  const char* slot0;
  const char* slot1;
  // The default lets rows without charges leave the field out.
  int chargesAfter = -1;
};

// The slot must already hold an item, because it is dereferenced at once.
void Charged(testing::ChainGrid& grid, int slot, int charges) {
  grid.At(slot)->AddComponent<ItemWithChargesComponent>().chargesLeft = charges;
}

// The limit of 5 sits on the config behind both items, so a row only picks the two counts: 2 and 3
// make exactly 5 and merge, while 3 and 3 would make 6 and are refused.
void Boosters(testing::ChainGrid& grid, int dropped, int target) {
  grid.Add("booster", "booster", 0)->AddCustomProperty<ItemChargesProperty>().maxCharges = 5;
  grid.Put(0, "booster");
  grid.Put(1, "booster");
  Charged(grid, 0, dropped);
  Charged(grid, 1, target);
}

// Two `id` items whose config names `crossId` as their cross-family merge (a crate exists, "gone" not).
void CrossPair(testing::ChainGrid& grid, const std::string& id, const std::string& crossId) {
  grid.Add("crate", "crate", 0);
  // Add has already handed the factory this config object, so the id can be set afterwards. The
  // template must exist, since Config returns null for an unknown one.
  grid.Config(id)->crossFamilyMergeId = crossId;
  grid.Put(0, id);
  grid.Put(1, id);
}

// A transformer that needs two wood_0 and turns into a chest.
void AddForge(testing::ChainGrid& grid, int stillNeeded) {
  // The forge names this template as what it turns into, so it has to be in the factory's configs.
  grid.Add("chest", "chest", 0);
  auto config = grid.Add("forge", "forge", 0);
  config->itemRequirements = {{"wood_0", 2}};
  config->AddCustomProperty<TransformsIntoItemProperty>().transformsIntoId = "chest";
  // Writing the remaining count directly lets a row start at any stage without feeding: 2 is an
  // unfed forge, 1 a half-fed one and 0 one that has everything.
  grid.Put(1, "forge")->AddComponent<TransformerComponent>().remainingRequiredItems = {{0, stillNeeded}};
}

// Rows are filled by position. The fifth and sixth entries are the optional charge and transformer
// states, so `{}` there is a check of its own and not a skipped one.
const MergeCase CASES[] = {
    {"EqualItemsMakeTheNextTier",
     [](testing::ChainGrid& g) {
       g.Put(0, "wood_0");
       g.Put(1, "wood_0");
     },
     false,
     State::Merged,
     {},
     {},
     "",
     "wood_1"},
    {"UnequalFamiliesDoNotMerge",
     [](testing::ChainGrid& g) {
       // Both items are tier 0, so the family is the only difference.
       g.Put(0, "wood_0");
       g.Put(1, "stone_0");
     },
     false,
     State::Invalid,
     {},
     {},
     "wood_0",
     "stone_0"},
    {"UnequalTiersDoNotMerge",
     [](testing::ChainGrid& g) {
       // Same family this time, so the tier alone causes the refusal.
       g.Put(0, "wood_0");
       g.Put(1, "wood_1");
     },
     false,
     State::Invalid,
     {},
     {},
     "wood_0",
     "wood_1"},
    {"TopTierDoesNotMerge",
     [](testing::ChainGrid& g) {
       // The grid seeds tiers 0 to 2, so there is no wood_3 to merge into.
       g.Put(0, "wood_2");
       g.Put(1, "wood_2");
     },
     false,
     State::Invalid,
     {},
     {},
     "wood_2",
     "wood_2"},
    {"CrossFamilyIdOnTheTopTierMakesThatItem",
     [](testing::ChainGrid& g) { CrossPair(g, "wood_2", "crate"); },
     false,
     State::Merged,
     {},
     {},
     "",
     "crate"},
    {"CrossFamilyIdReplacesTheNextTier",
     [](testing::ChainGrid& g) { CrossPair(g, "wood_0", "crate"); },
     false,
     State::Merged,
     {},
     {},
     "",
     "crate"},
    {"UnknownCrossFamilyIdMergesAsWithout",
     [](testing::ChainGrid& g) { CrossPair(g, "wood_0", "gone"); },
     false,
     State::Merged,
     {},
     {},
     "",
     "wood_1"},
    {"UnknownCrossFamilyIdOnTheTopTierDoesNotMerge",
     [](testing::ChainGrid& g) { CrossPair(g, "wood_2", "gone"); },
     false,
     State::Invalid,
     {},
     {},
     "wood_2",
     "wood_2"},
    {"CrossFamilyNeedsEqualItems",
     [](testing::ChainGrid& g) {
       // CrossPair fills both slots with wood_2, then slot 0 is overwritten. The target still
       // names the crate and the tiers match, so only the family mismatch can stop the merge.
       CrossPair(g, "wood_2", "crate");
       g.Put(0, "stone_2");
     },
     false,
     State::Invalid,
     {},
     {},
     "stone_2",
     "wood_2"},
    // Merging onto its locked twin is how a locked item is opened: the result is the next tier, unlocked.
    {"LockedTwinMergesIntoAnUnlockedNextTier",
     [](testing::ChainGrid& g) {
       g.Put(0, "wood_0");
       g.Put(1, "wood_0")->AddComponent<LockedComponent>();
     },
     false,
     State::Merged,
     {},
     {},
     "",
     "wood_1"},
    {"LockedDroppedItemDoesNotMerge",
     [](testing::ChainGrid& g) {
       // The mirror of the row above: the lock is now on the dragged item, and the same pair is
       // refused.
       g.Put(0, "wood_0")->AddComponent<LockedComponent>();
       g.Put(1, "wood_0");
     },
     false,
     State::Invalid,
     {},
     {},
     "wood_0",
     "wood_0"},
    {"BlockedTwinDoesNotMerge",
     [](testing::ChainGrid& g) {
       // Differs from the locked twin only in the component, and that turns the merge into a
       // refusal.
       g.Put(0, "wood_0");
       g.Put(1, "wood_0")->AddComponent<BlockedComponent>();
     },
     false,
     State::Invalid,
     {},
     {},
     "wood_0",
     "wood_0"},
    {"ChargesStack",
     [](testing::ChainGrid& g) { Boosters(g, 2, 3); },
     false,
     State::Merged,
     Charges::Merged,
     {},
     "",
     "booster",
     5},
    {"ChargesPastTheLimit",
     [](testing::ChainGrid& g) { Boosters(g, 3, 3); },
     false,
     State::Invalid,
     Charges::StackLimitReached,
     {},
     "booster",
     "booster",
     3},
    {"ChargesOnAFullTarget",
     [](testing::ChainGrid& g) { Boosters(g, 1, 5); },
     false,
     State::Invalid,
     Charges::StackLimitReached,
     {},
     "booster",
     "booster",
     5},
    {"TransformerFedANeededItem",
     [](testing::ChainGrid& g) {
       // One of the two needed items is fed, so one is still missing afterwards: the forge stays
       // and the dropped item is gone.
       AddForge(g, 2);
       g.Put(0, "wood_0");
     },
     false,
     State::Merged,
     {},
     Transformer::HasRequirements,
     "",
     "forge"},
    {"TransformerRefusesAnUnneededItem",
     [](testing::ChainGrid& g) {
       // A refused drop is expected to give a result that is not a TransformerMergeResult, hence
       // the empty transformer state.
       AddForge(g, 2);
       g.Put(0, "stone_0");
     },
     false,
     State::Invalid,
     {},
     {},
     "stone_0",
     "forge"},
    {"TransformerFullyFedRefusesMore",
     [](testing::ChainGrid& g) {
       // With nothing left to need, a further wood_0 is refused and does not set off the change
       // into a chest. Only the tap in the last row does that.
       AddForge(g, 0);
       g.Put(0, "wood_0");
     },
     false,
     State::Invalid,
     {},
     {},
     "wood_0",
     "forge"},
    {"TappedTransformerWithNeedsStays",
     [](testing::ChainGrid& g) { AddForge(g, 1); },
     true,
     State::None,
     {},
     Transformer::HasRequirements,
     "",
     "forge"},
    {"TappedTransformerWithAllMetTransforms",
     [](testing::ChainGrid& g) { AddForge(g, 0); },
     true,
     State::Merged,
     {},
     Transformer::Transformed,
     "",
     "chest"},
};

class MergeChain : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeChain, ResolvesTheDropAndAppliesIt) {
  const MergeCase& c = GetParam();
  testing::ChainGrid grid;
  auto& chain = grid.engine.MergeProcessorCollection();
  // This module is added before the cross-family one, yet a wood_0 pair whose config names an
  // existing crate must still give the crate and not wood_1.
  chain.AddModule<MergeTwoModule>(grid.engine);
  chain.AddModule<MergeTwoCrossFamilyModule>(grid.engine);
  chain.AddModule<MergeChargesModule>(grid.engine);
  chain.AddModule<TransformerModule>(grid.engine);
  c.setup(grid);
  // A copy of the pointer keeps the old target alive and unchanged as a variable, while At returns
  // a reference into a slot that Apply may refill.
  MergeItemPtr target = grid.At(1);

  auto result = chain.Process(c.tap ? nullptr : grid.At(0), target);
  // A refusal is a result in the Invalid state, not null, and the lines below dereference it.
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->State(), c.state);
  auto* charges = dynamic_cast<MergeChargesResult*>(result.get());
  // Compares in both directions, so an unexpected charge result fails as well as a missing one. It
  // must be an ASSERT, because the optional is dereferenced next.
  ASSERT_EQ(charges != nullptr, c.charges.has_value());
  if (charges != nullptr) {
    EXPECT_EQ(charges->ChargesState(), *c.charges);
  }
  auto* transformer = dynamic_cast<TransformerMergeResult*>(result.get());
  ASSERT_EQ(transformer != nullptr, c.transformer.has_value());
  if (transformer != nullptr) {
    EXPECT_EQ(transformer->TransformerState(), *c.transformer);
  }

  result->Apply();
  EXPECT_EQ(grid.Snapshot()[0], c.slot0);
  EXPECT_EQ(grid.Snapshot()[1], c.slot1);
  if (c.state == State::Merged) {
    // Checks identity, not just the template: the item the result reports is the very object now
    // in slot 1. For a fed transformer that is the forge.
    EXPECT_EQ(result->ResultItem(), grid.At(1));
  }
  if (c.chargesAfter >= 0) {
    EXPECT_EQ(grid.At(1)->GetComponent<ItemWithChargesComponent>()->chargesLeft, c.chargesAfter);
  }
}

// The row names become part of the test names, so they must be unique and limited to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MergeChain, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MergeChainCrossFamily, AnUnknownIdIsLoggedOnceAndNamed) {
  testing::LogRecorder log;
  testing::ChainGrid grid;
  grid.engine.MergeProcessorCollection().AddModule<MergeTwoCrossFamilyModule>(grid.engine);
  CrossPair(grid, "wood_2", "gone");
  // Nothing is applied, so the same pair is asked about three times, and the count below must
  // still be one error.
  for (int i = 0; i < 3; ++i) grid.engine.MergeProcessorCollection().Process(grid.At(0), grid.At(1));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_TRUE(log.Mentions("wood_2") && log.Mentions("gone"));
}

TEST(MergeChainFeeding, FeedingLowersOnlyTheFedRequirement) {
  testing::ChainGrid grid;
  grid.engine.MergeProcessorCollection().AddModule<TransformerModule>(grid.engine);
  AddForge(grid, 2);
  grid.Put(0, "wood_0");
  // Feeding one wood_0 takes the open count from 2 to 1, which is the {0, 1} expected below.
  grid.engine.MergeProcessorCollection().Process(grid.At(0), grid.At(1))->Apply();
  EXPECT_EQ(grid.At(1)->GetComponent<TransformerComponent>()->remainingRequiredItems,
            (std::vector<TransformerRequirementData>{{0, 1}}));
}

TEST(MergeChainEmpty, AChainWithoutModulesGivesAFreshInvalidResult) {
  testing::ChainGrid grid;
  // An equal pair that MergeTwoModule would merge, so the Invalid state comes from the chain
  // having no modules.
  grid.Put(0, "wood_0");
  grid.Put(1, "wood_0");
  auto first = grid.engine.MergeProcessorCollection().Process(grid.At(0), grid.At(1));
  auto second = grid.engine.MergeProcessorCollection().Process(grid.At(0), grid.At(1));
  EXPECT_EQ(first->State(), State::Invalid);
  // Compares pointers: each call must build its own result, so that applying one cannot mark
  // another as applied.
  EXPECT_NE(first, second);
}

}  // namespace
}  // namespace hollin
