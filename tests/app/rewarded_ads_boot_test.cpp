// The booted game shows rewarded videos through the ads SDK adapter: the merge item service, which
// listens from its start, hears the simulated SDK's first loaded video and judges its revenue against
// the remote "high_revenue_ad_value" (0.1 built in).

#include <gtest/gtest.h>

#include "economy/ads/ads_service.h"
#include "economy/ads/iron_source_ads_provider.h"
#include "merge_board/items/merge_item_service.h"
#include "platform/engine/json.h"
#include "platform/testing/sdk_scripts.h"
#include "save/game_data/game_data_service.h"
#include "tests/app/game_boot_fixture.h"

namespace hollin {
namespace {

using RewardedAdsBoot = testing::GameBootFixture;

TEST_F(RewardedAdsBoot, TheItemServiceHearsTheFirstVideoAndItsRevenue) {
  for (const double revenue : {0.2, 0.05}) {
    SCOPED_TRACE(revenue);
    platform::testing::SimAds sim;
    sim.SetReachable(true);
    sim.SetRevenue(revenue);
    ASSERT_TRUE(Boot());
    AdsService& ads = AdsService::Get();
    ASSERT_NE(ads.GetAdsManager(), nullptr);
    auto* adapter = dynamic_cast<IronSourceAdsProvider*>(ads.GetAdsManager()->AdsProvider());
    ASSERT_NE(adapter, nullptr) << "outside the editor the SDK adapter serves";
    ASSERT_TRUE(RunUntil([&] { return adapter->GetRewardedRevenue() > 0; }, 600));
    EXPECT_EQ(ads.GetRewardedAvailability("SkipTimeLock"), AdAvailability::Available);
    EXPECT_EQ(MergeItemService::Get().HighRevenueRvAvailable(), revenue >= 0.1);
    Services::Clear();
  }
}

TEST_F(RewardedAdsBoot, ACompletedVideoIsSavedInTheLimitsRecord) {
  platform::testing::SimAds sim;
  sim.SetReachable(true);
  ASSERT_TRUE(Boot());
  IRewardedVideoAvailabilityHook& ads = Hook<IRewardedVideoAvailabilityHook>::Get();
  ASSERT_TRUE(
      RunUntil([&] { return ads.GetRewardedAvailability("SkipTimeLock") == AdAvailability::Available; }));
  auto shown = ads.ShowRewarded("SkipTimeLock");
  ASSERT_TRUE(RunUntil([&] { return shown.IsCompleted(); }, 400, 0.1));
  EXPECT_EQ(shown.GetResult().Result, RewardedVideoStatus::Completed);
  // Once the next video has loaded, the placement is paced for five minutes.
  ASSERT_TRUE(
      RunUntil([&] { return ads.GetRewardedAvailability("SkipTimeLock") != AdAvailability::NotAvailable; }));
  EXPECT_EQ(ads.GetRewardedAvailability("SkipTimeLock"), AdAvailability::NotAvailablePlacementCapped);
  GameDataService& save = GameDataService::Get();
  ASSERT_TRUE(save.Serialize(false));
  const platform::json::Value* record = save.Data().FindRecord(AdsService::SAVE_KEY);
  ASSERT_NE(record, nullptr);
  const auto history = platform::json::FromValue<LimitedAdsData>(*record).impressionsHistory;
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].placementId, "SkipTimeLock");
  EXPECT_GT(history[0].timestamp, 0);
}

}  // namespace
}  // namespace hollin
