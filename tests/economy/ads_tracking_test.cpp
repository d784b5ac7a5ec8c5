// The ads tracking module with recording doubles: "adview" for every status of a show, the milestones
// of the completed-video count, and impression revenue in fixed steps, also sent to the attribution SDK.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/ads/ads_service.h"
#include "economy/ads/ads_tracking_module.h"
#include "economy/ads/iron_source_ads_provider.h"
#include "frame/hooks/frame_hooks.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/cloud_admin.h"
#include "platform/testing/sdk_scripts.h"
#include "tests/economy/ads_test_support.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

// Follows show statuses, the watched-video count and ad revenue through AdsTrackingModule to the
// events it sends. The fixture sets recording hooks, then starts AdsService; the tests that use a
// provider attach it before they activate the module. Shows end when the test completes the
// provider's task, and revenue enters through the adapter's impression event. A step read from the
// remote values decides when revenue is also reported in groups, to the tracking hook and to the
// attribution SDK.
class EventNames final : public ITrackingHook {
 public:
  // Runs parallel to parameters: the same index in both lists belongs to one event. Clearing only
  // one of them breaks that pairing, so tests that go on to read parameters clear both.
  std::vector<std::string> names;
  std::vector<Parameters> parameters;
  void TrackEvent(std::string_view name, const Parameters& values) override {
    names.emplace_back(name);
    parameters.push_back(values);
  }
};

class RemoteStep final : public IRemoteValuesHook {
 public:
  // Kept as raw text so that a test can also supply a step that is no number.
  std::string step = "0.5";
  std::string GetStringValue(std::string_view key) const override {
    // Any other key gets an empty string, so the module sees no further remote values.
    return key == AdsTrackingModule::REPORT_STEP_KEY ? step : std::string();
  }
};

class AdsTracking : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    clock_ = testing::InstallNoonClock();
    Hook<ITrackingHook>::Set(&tracking_);
    Hook<IStatisticsHook>::Set(&statistics_);
    Hook<IRemoteValuesHook>::Set(&remote_);
    // Started after the three hooks are set, so the service finds them from its first moment.
    ads_ = &StartService<AdsService>();
  }
  void TearDown() override {
    // Comes first, while the service and the hooks the module listens to still exist. A test may
    // already have deactivated the module, so a second call must do no harm.
    module_.Deactivate();
    Services::Clear();
    Hook<IRemoteValuesHook>::Reset();
    Hook<IStatisticsHook>::Reset();
    Hook<ITrackingHook>::Reset();
    GameServicesFixture::TearDown();
  }

  std::shared_ptr<testing::SetClock> clock_;
  EventNames tracking_;
  testing::CountingStatistics statistics_;
  RemoteStep remote_;
  // Points to the service started in SetUp and is not owned here; it is not valid after
  // Services::Clear().
  AdsService* ads_ = nullptr;
  AdsTrackingModule module_;
};

TEST_F(AdsTracking, EveryShowSendsAdviewTwiceAndNoneWithoutAProvider) {
  module_.Activate();
  auto none = Hook<IRewardedVideoAvailabilityHook>::Get().ShowRewarded("SkipTimeLock");
  ASSERT_TRUE(none.IsCompleted());
  EXPECT_TRUE(tracking_.names.empty()) << "no provider, no adview";
  // Ends the activation made without a provider, so the module is activated again once one is
  // attached.
  module_.Deactivate();

  auto provider = std::make_shared<testing::ScriptedProvider>();
  ads_->Initialize(provider);
  module_.Activate();
  for (RewardedVideoStatus outcome :
       {RewardedVideoStatus::Completed, RewardedVideoStatus::Skipped, RewardedVideoStatus::Failed}) {
    auto shown = ads_->ShowRewarded("SkipTimeLock");
    // The result carries no placement data, so the reward checked below has to come from the
    // provider's own placement data, Energy and 50.
    provider->show->TrySetResult(AdShowResult("SkipTimeLock", outcome));
  }
  std::vector<std::string> actions;
  for (std::size_t i = 0; i < tracking_.names.size(); ++i) {
    // A completed video may also send milestone events, which this test leaves aside.
    if (tracking_.names[i] != "adview") continue;
    ASSERT_EQ(tracking_.parameters[i].size(), 4u);
    EXPECT_EQ(tracking_.parameters[i][0], (std::pair<std::string, std::string>{"placement", "SkipTimeLock"}));
    EXPECT_EQ(tracking_.parameters[i][2], (std::pair<std::string, std::string>{"rewardid", "Energy"}));
    EXPECT_EQ(tracking_.parameters[i][3], (std::pair<std::string, std::string>{"rewardamount", "50"}));
    actions.push_back(tracking_.parameters[i][1].second);
  }
  // The None status is sent as "started" ahead of each outcome, so three shows give six events.
  EXPECT_EQ(actions,
            (std::vector<std::string>{"started", "completed", "started", "skipped", "started", "failed"}));

  module_.Deactivate();
  tracking_.names.clear();
  auto after = ads_->ShowRewarded("SkipTimeLock");
  provider->show->TrySetResult(AdShowResult("SkipTimeLock", RewardedVideoStatus::Completed));
  EXPECT_TRUE(tracking_.names.empty()) << "a deactivated module sends nothing";
}

TEST_F(AdsTracking, CompletedVideosSendTheirMilestones) {
  module_.Activate();
  // Writes the count directly, past Increment, so no handler runs and the jump to 39 sends
  // nothing.
  statistics_.counts[AdsService::REWARDED_VIDEOS_WATCHED_STATISTIC] = 39;
  statistics_.Increment(AdsService::REWARDED_VIDEOS_WATCHED_STATISTIC, 1);
  // The step from 39 to 40 sends four events at once: 40 is a multiple of both 5 and 8 and has an
  // event of its own. At 41 only the event sent for each completed video remains.
  EXPECT_EQ(tracking_.names,
            (std::vector<std::string>{"rewardedadswatchedfive", "rewardedadswatchedeight",
                                      "af_adviewcompleted", "af_first_rewarded_watched_40"}));
  EXPECT_EQ(tracking_.parameters[0], (ITrackingHook::Parameters{{"totalrewardedadswatchedcount", "40"}}));
  tracking_.names.clear();
  statistics_.Increment(AdsService::REWARDED_VIDEOS_WATCHED_STATISTIC, 1);
  EXPECT_EQ(tracking_.names, std::vector<std::string>{"af_adviewcompleted"});
}

TEST_F(AdsTracking, ImpressionRevenueCrossingAStepIsReportedInStepsToAttribution) {
  platform::testing::SimAds sim;
  platform::testing::SimAttribution attribution;
  LimitedAdsManager& limits = *ads_->GetLimitedAdsManager();
  auto adapter = std::make_shared<IronSourceAdsProvider>("key", "user", limits);
  ads_->Initialize(adapter);
  module_.Activate();

  // The lifetime sum already includes the impression. 0.6 - 0.2 = 0.4 lies below 0.5 and 0.6 above
  // it, so a step is crossed; 0.8 - 0.2 = 0.6 lies above 0.5 already and 1.0 is not reached, so
  // nothing is grouped.
  const struct {
    const char* step;
    double revenue;
    double lifetime;
    bool grouped;
    bool badStep;
  } cases[] = {
      {"0.5", 0.2, 0.6, true, false}, {"0.5", 0.2, 0.8, false, false}, {"0", 0.2, 0.6, true, true},
      {"-1", 0.2, 0.6, true, true},   {"abc", 0.2, 0.6, true, true},   {"0.5", 0, 0.6, false, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.step) + " " + std::to_string(test.revenue) + " " +
                 std::to_string(test.lifetime));
    // Changed while the module is active, so the step has to be read again for each impression.
    remote_.step = test.step;
    tracking_.names.clear();
    tracking_.parameters.clear();
    ClearLogs();
    // The attribution recorder keeps its events across the cases, so each case looks only at what
    // comes after this index.
    const std::size_t recorded = attribution.Events().size();
    platform::sdk::ImpressionData data;
    data.revenue = test.revenue;
    data.lifetimeRevenue = test.lifetime;
    data.adNetwork = "simnet";
    data.adUnit = "rewardedvideo";
    data.instanceName = "sim-1";
    adapter->OnImpressionDataReady.Invoke(data);

    // An impression without revenue sends nothing at all, so the remaining checks do not apply.
    if (test.revenue <= 0) {
      EXPECT_TRUE(tracking_.names.empty()) << "no revenue, no report";
      continue;
    }
    std::vector<std::string> expected = {"ad_impression", "custom_ad_impression"};
    if (test.grouped) expected.push_back("custom_grouped_ad_impression");
    EXPECT_EQ(tracking_.names, expected);
    EXPECT_EQ(tracking_.parameters[0], (ITrackingHook::Parameters{{"ad_platform", "ironSource"},
                                                                  {"ad_source", "simnet"},
                                                                  {"ad_format", "rewardedvideo"},
                                                                  {"ad_unit_name", "sim-1"},
                                                                  {"currency", "USD"},
                                                                  {"value", "0.2"}}));
    // A step of 0, a negative one or a text that is no number logs one error. The grouped report
    // still follows, with 0.5 in place of the unusable step.
    EXPECT_EQ(loggedErrors().size(), test.badStep ? 1u : 0u);
    if (!test.grouped) {
      EXPECT_EQ(attribution.Events().size(), recorded);
      continue;
    }
    // The grouped event carries the step, 0.5, and not the impression's own 0.2.
    EXPECT_EQ(tracking_.parameters[2].back(), (std::pair<std::string, std::string>{"value", "0.5"}));
    // Each crossing sends a pair to attribution, first the step and then the same amount with a
    // minus sign.
    ASSERT_EQ(attribution.Events().size(), recorded + 2);
    const auto& positive = attribution.Events()[recorded];
    const auto& negative = attribution.Events()[recorded + 1];
    EXPECT_EQ(positive.name, "custom_grouped_ad_impression");
    EXPECT_EQ(positive.parameters,
              (std::map<std::string, std::string>{{"af_currency", "USD"}, {"af_revenue", "0.5"}}));
    EXPECT_EQ(negative.name, "custom_grouped_ad_impression_negative");
    EXPECT_EQ(negative.parameters.at("af_revenue"), "-0.5");
  }
}

TEST_F(AdsTracking, GroupedRevenueReachesTheCloudsAttributionRows) {
  const std::filesystem::path database = dataDir() / "server" / "cloud.sqlite";
  // The path must be configured before Default() brings up the backend, which is called here only
  // for that effect.
  platform::cloud::Backend::Configure(database);
  platform::cloud::Backend::Default();
  platform::testing::SimAds sim;
  platform::testing::SimAttribution attribution;
  auto adapter = std::make_shared<IronSourceAdsProvider>("key", "user", *ads_->GetLimitedAdsManager());
  ads_->Initialize(adapter);
  remote_.step = "0.01";
  module_.Activate();
  platform::sdk::ImpressionData data;
  data.revenue = 0.004;
  // 0.012 - 0.004 = 0.008, so this single impression crosses the step of 0.01.
  data.lifetimeRevenue = 0.012;
  adapter->OnImpressionDataReady.Invoke(data);

  std::vector<std::pair<std::string, std::string>> rows;
  for (const auto& row : platform::cloud::CloudAdmin(database).ReadAttributionEvents())
    rows.emplace_back(row.name, row.parametersJson);
  // The rows are copied out first and the backend is shut down before the assertions, so a failed
  // ASSERT cannot leave it running for later tests.
  platform::cloud::Backend::Shutdown();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].first, "custom_grouped_ad_impression");
  // Searches for the pair inside the JSON text, so the order of the other keys does not matter.
  EXPECT_NE(rows[0].second.find("\"af_revenue\":\"0.01\""), std::string::npos) << rows[0].second;
  EXPECT_EQ(rows[1].first, "custom_grouped_ad_impression_negative");
  EXPECT_NE(rows[1].second.find("\"af_revenue\":\"-0.01\""), std::string::npos) << rows[1].second;
}

}  // namespace
}  // namespace hollin
