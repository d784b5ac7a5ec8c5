// The booted game shows rewarded videos through the ads SDK adapter: the merge item service, which
// listens from its start, hears the simulated SDK's first loaded video and judges its revenue against
// the remote "high_revenue_ad_value" (0.1 built in).

#include <gtest/gtest.h>

#include "economy/ads/ads_service.h"
#include "economy/ads/iron_source_ads_provider.h"
#include "merge_board/items/merge_item_service.h"
#include "platform/testing/sdk_scripts.h"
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

}  // namespace
}  // namespace hollin
