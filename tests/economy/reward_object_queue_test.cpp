// The reward collect screen's queue: first in first out, and the order a shop offer's rewards take.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "economy/rewards/reward_object_queue.h"
#include "merge_engine/configs/merge_item_config.h"
#include "shop/i_vendor_offer.h"

namespace hollin {
namespace {

// Serves whatever a test puts in its fields; a currency left at 0 stands for one the offer does
// not have.
struct Offer final : IVendorOffer {
  std::vector<MergeItemConfigAmountPair> MergeItems() const override { return items; }
  int HardCurrency() const override { return hard; }
  int SoftCurrency() const override { return soft; }
  std::vector<MergeItemConfigAmountPair> items;
  int hard = 0;
  int soft = 0;
};

TEST(RewardObjectQueue, AnOfferGivesItsItemsInOrderThenItsCurrencies) {
  MergeItemConfig wood;
  wood.id = "wood_3";
  MergeItemConfig chest;
  chest.id = "chest_0";
  Offer offer;
  // The number is the amount of one entry, so two woods make one queue object with amount 2. With
  // the chest and the 50 hard currency that gives a length of 3. The queue hands back the same
  // config pointers, so both configs must outlive it.
  offer.items = {{2, &wood, false}, {1, &chest, false}};
  offer.hard = 50;
  RewardObjectQueue queue(offer, "main");
  ASSERT_EQ(queue.Length(), 3);
  const RewardScreenObject first = queue.Pop();
  EXPECT_EQ(first.ItemConfig, &wood);
  EXPECT_EQ(first.MergeItemAmount, 2);
  EXPECT_EQ(first.MergeItemTargetGrid, "main");
  EXPECT_EQ(queue.Pop().ItemConfig, &chest);
  const RewardScreenObject gems = queue.Pop();
  EXPECT_EQ(gems.HardCurrency, 50);
  EXPECT_EQ(gems.SoftCurrency, 0) << "an offer without soft currency adds no object for it";
  EXPECT_EQ(gems.CurrencyChangedAction, "shoppurchase");
  EXPECT_EQ(queue.Length(), 0);

  // The first queue is done with, so the offer can be changed and reused. Its 50 hard currency
  // stays and now meets 20 soft, which shows the order of the two.
  offer.items.clear();
  offer.soft = 20;
  RewardObjectQueue currencies(offer, "main");
  ASSERT_EQ(currencies.Length(), 2);
  EXPECT_EQ(currencies.Pop().HardCurrency, 50) << "hard before soft";
  EXPECT_EQ(currencies.Peek().SoftCurrency, 20);
}

TEST(RewardObjectQueue, ASequenceKeepsItsOrderAndAnEmptyQueueHasNoHead) {
  RewardObjectQueue queue({RewardScreenObject("TokenCurrency", 5, "event"),
                           RewardScreenObject(platform::SpriteReference{"vehicle"}, 1)});
  EXPECT_EQ(queue.Peek().CurrencyId, "TokenCurrency");
  EXPECT_EQ(queue.Length(), 2) << "Peek leaves the head";
  queue.Pop();
  EXPECT_EQ(queue.Pop().GenericObject.first.name, "vehicle");
  // Both calls throw on an empty queue and give no default object, so a caller has to check Length
  // first.
  EXPECT_THROW(queue.Peek(), std::out_of_range);
  EXPECT_THROW(queue.Pop(), std::out_of_range);
}

}  // namespace
}  // namespace hollin
