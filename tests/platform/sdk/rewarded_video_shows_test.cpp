/*
 * Plays simulated rewarded videos against the fixture's clock and compares the callbacks, as text
 * with times, to exact lists. A test usually calls Init, runs frames until a video has loaded,
 * sets a script for the next show, requests the show and runs on past its end. The callbacks pass
 * through the fixture's queue and get their time when it is drained, so times fall on 0.1 s
 * frames. Other tests cover the loading of videos, the callback thread, revenue sums, the
 * placement table and the recorded setup calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "tests/platform/sdk/ads_fixture.h"

namespace platform::sdk::testing {
namespace {

using ::testing::ElementsAre;

// In a script, an event that does not happen.
constexpr std::optional<double> NONE;

// Times from the request: open, reward, close, failure.
ShowScript Script(std::optional<double> openAt, std::optional<double> rewardAt, std::optional<double> closeAt,
                  std::optional<double> failAt = NONE, std::string rewardPlacement = "") {
  ShowScript script;
  script.openAt = openAt;
  script.rewardAt = rewardAt;
  script.closeAt = closeAt;
  script.failAt = failAt;
  script.rewardPlacement = std::move(rewardPlacement);
  return script;
}

class RewardedVideoShowsTest : public AdsFixture {
 protected:
  // Init, wait for the fill, show at `placement` and play 20 s; the trace counts from the request.
  std::vector<std::string> Show(const std::optional<ShowScript>& script,
                                const char* placement = "RefillEnergy2") {
    Init();
    // The default fill delay is 2 s, so the video is there after exactly 20 frames.
    Run(2.0);
    EXPECT_TRUE(sim->sdk().IsRewardedVideoAvailable());
    // Drops the "available" line of the first fill.
    seen.clear();
    if (script) sim->SetNextShowScript(*script);
    // Read before the request and subtracted in Trace, so the expected times hold although the
    // clock runs on from case to case.
    const double requested = clock().RealtimeSeconds();
    sim->sdk().ShowRewardedVideo(placement);
    // Outlasts the longest script, the default one that closes at 15.0, and leaves 5 s in which a
    // stray late callback would show up.
    Run(20.0);
    auto trace = Trace(requested);
    // The refill after the show is not part of it.
    std::erase_if(trace, [](const std::string& line) { return line.starts_with("available"); });
    return trace;
  }
};

TEST_F(RewardedVideoShowsTest, ScriptsGiveTheirCallbacksInOrderAndAtTheirTimes) {
  struct Case {
    const char* name;
    std::optional<ShowScript> script;
    std::vector<std::string> expected;
  };
  // The impression comes at the time of the close and just before it, so a show that fails has
  // none, even when the reward was already given. In the last case the reward takes its name and
  // amount from ShopOffer, while the impression stays with the placement that was shown.
  const Case cases[] = {
      {"default",
       std::nullopt,
       {"opened@0.2", "rewarded RefillEnergy2 Energy 50@14.8", "impression RefillEnergy2 0.02 0.02@15.0",
        "closed@15.0"}},
      {"skip",
       Script(0.2, NONE, 5.0),
       {"opened@0.2", "impression RefillEnergy2 0.02 0.02@5.0", "closed@5.0"}},
      {"failure before the open",
       Script(1.0, NONE, NONE, 0.5),
       {"failed 520 Show Fail - Simulated failure@0.5"}},
      {"failure after the open",
       Script(0.2, NONE, NONE, 3.0),
       {"opened@0.2", "failed 520 Show Fail - Simulated failure@3.0"}},
      {"failure after the reward",
       Script(0.2, 1.0, NONE, 2.0),
       {"opened@0.2", "rewarded RefillEnergy2 Energy 50@1.0",
        "failed 520 Show Fail - Simulated failure@2.0"}},
      {"never opens", Script(NONE, NONE, NONE), {}},
      {"reward 2 s after the close",
       Script(0.2, 7.0, 5.0),
       {"opened@0.2", "impression RefillEnergy2 0.02 0.02@5.0", "closed@5.0",
        "rewarded RefillEnergy2 Energy 50@7.0"}},
      {"reward for another placement",
       Script(0.2, 1.0, 2.0, NONE, "ShopOffer"),
       {"opened@0.2", "rewarded ShopOffer Reward 1@1.0", "impression RefillEnergy2 0.02 0.02@2.0",
        "closed@2.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh SDK for each case, so the running revenue starts again and each impression reads
    // "0.02 0.02" rather than a growing sum.
    Restart();
    EXPECT_EQ(Show(c.script), c.expected);
  }
}

TEST_F(RewardedVideoShowsTest, ImpossibleScriptsAreTestErrors) {
  const ShowScript impossible[] = {
      Script(0.2, 4.0, NONE, 3.0),  // a reward after a failure
      Script(1.0, 0.5, 2.0),        // a reward before the open
      Script(0.2, NONE, 2.0, 3.0),  // a failure after the close
      Script(NONE, NONE, 15.0),     // closing what never opened
      Script(-1.0, NONE, 2.0),
  };
  // The script is rejected when it is set, so no video has to be loaded or shown.
  for (const auto& script : impossible) EXPECT_THROW(sim->SetNextShowScript(script), std::invalid_argument);
}

TEST_F(RewardedVideoShowsTest, ShowingWithoutALoadedVideoFailsAtOnce) {
  Init();
  sim->sdk().ShowRewardedVideo("RefillEnergy2");
  // No frame has run since Init, so nothing has loaded, and the failure has to be there without
  // the clock moving.
  Drain();
  EXPECT_THAT(Names(), ElementsAre("failed 509 Show Fail - No ads to show"));
}

TEST_F(RewardedVideoShowsTest, AVideoLoadsAfterTheFillDelayAndAgainAfterEachClose) {
  Init();
  // 19 frames, one short of the 2 s delay; the single frame after it brings the video.
  Run(1.9);
  EXPECT_FALSE(sim->sdk().IsRewardedVideoAvailable());
  Run(0.1);
  EXPECT_TRUE(sim->sdk().IsRewardedVideoAvailable());
  sim->SetNextShowScript(Script(0.2, 1.0, 2.0));
  sim->sdk().ShowRewardedVideo("RefillEnergy2");
  EXPECT_FALSE(sim->sdk().IsRewardedVideoAvailable()) << "the show uses the loaded video up";
  // The show is requested at 2.0 and closes at 4.0, so the refill is due at 6.0. This stops at
  // 5.9, one frame before it.
  Run(3.9);
  EXPECT_FALSE(sim->sdk().IsRewardedVideoAvailable());
  Run(0.1);
  EXPECT_TRUE(sim->sdk().IsRewardedVideoAvailable()) << "2 s after the close";
  // Trace(0) gives times since the fixture began: the script's 0.2, 1.0 and 2.0 appear as 2.2, 3.0
  // and 4.0.
  EXPECT_THAT(Trace(0),
              ElementsAre("available 0.02@2.0", "opened@2.2", "rewarded RefillEnergy2 Energy 50@3.0",
                          "impression RefillEnergy2 0.02 0.02@4.0", "closed@4.0", "available 0.02@6.0"));
}

TEST_F(RewardedVideoShowsTest, LosingTheNetworkDropsTheVideoAtOnceAndItsReturnRefills) {
  sim->SetFillDelay(1.0);
  Init();
  Run(1.0);
  ASSERT_TRUE(sim->sdk().IsRewardedVideoAvailable());
  sim->SetReachable(false);
  EXPECT_FALSE(sim->sdk().IsRewardedVideoAvailable());
  // Drained before another frame, so that "unavailable" is stamped 1.0 and not 1.1.
  Drain();
  Run(3.0);
  EXPECT_FALSE(sim->sdk().IsRewardedVideoAvailable()) << "nothing loads without the network";
  sim->SetReachable(true);
  // The network returns at 4.0 and the fill delay starts anew from there, which gives the
  // "available" at 5.0.
  Run(1.0);
  EXPECT_TRUE(sim->sdk().IsRewardedVideoAvailable());
  EXPECT_THAT(Trace(0), ElementsAre("available 0.02@1.0", "unavailable@1.0", "available 0.02@5.0"));
}

TEST_F(RewardedVideoShowsTest, ImpressionsCarryTheRunningSumOfRevenue) {
  sim->SetRevenue(0.25);
  sim->SetFillDelay(0);
  Init();
  for (int show = 0; show < 3; ++show) {
    // With no fill delay one frame is enough to have a video loaded for each show.
    Run(0.1);
    // The third video was loaded after the second close, still at 0.25, so the last sum is 0.75
    // and not 1.00.
    if (show == 2) sim->SetRevenue(0.5);  // the loaded video keeps its own revenue
    sim->SetNextShowScript(Script(0.2, 0.5, 1.0));
    sim->sdk().ShowRewardedVideo("ShopOffer");
    // The script closes at 1.0, so these ten frames just take in the impression.
    Run(1.0);
  }
  std::vector<std::string> impressions;
  for (const auto& name : Names()) {
    if (name.starts_with("impression")) impressions.push_back(name);
  }
  EXPECT_THAT(impressions, ElementsAre("impression ShopOffer 0.25 0.25", "impression ShopOffer 0.25 0.50",
                                       "impression ShopOffer 0.25 0.75"));
}

TEST_F(RewardedVideoShowsTest, CallbacksComeFromTheWorkerUnlessTheScriptAsksForTheCallingThread) {
  sim->SetFillDelay(0);
  Init();
  Run(0.1);
  sim->SetNextShowScript(Script(0.2, 0.5, 1.0));
  sim->sdk().ShowRewardedVideo("ShopOffer");
  Run(1.0);
  const auto worker = sim->WorkerThread();
  // Without this the loop below would also pass if every callback came on the test's own thread.
  ASSERT_NE(worker, std::this_thread::get_id());
  // The thread was noted inside the callback, before the queue, so it is the caller's and not that
  // of Drain.
  for (const auto& entry : seen) EXPECT_EQ(entry.thread, worker) << entry.what;
  seen.clear();
  auto onTheMainThread = Script(0.2, 0.5, 1.0);
  onTheMainThread.callbackThread = CallbackThread::Calling;
  sim->SetNextShowScript(onTheMainThread);
  sim->sdk().ShowRewardedVideo("ShopOffer");
  Run(1.0);
  int onMain = 0;
  for (const auto& entry : seen) {
    if (entry.what.starts_with("available")) continue;  // not a callback of the show
    EXPECT_EQ(entry.thread, std::this_thread::get_id()) << entry.what;
    ++onMain;
  }
  // Guards against the loop passing because no callback of the show arrived.
  EXPECT_EQ(onMain, 4) << "opened, rewarded, impression, closed";
}

TEST_F(RewardedVideoShowsTest, PlacementTableKnowsTheGamesPlacementsUntilOneIsRemoved) {
  Init();
  EXPECT_EQ(sim->sdk().GetPlacementInfo("RefillEnergy2"), (Placement{"RefillEnergy2", "Energy", 50}));
  EXPECT_EQ(sim->sdk().GetPlacementInfo("CityRewardUpgrade"), (Placement{"CityRewardUpgrade", "Reward", 1}));
  sim->RemovePlacement("RefillEnergy2");
  EXPECT_EQ(sim->sdk().GetPlacementInfo("RefillEnergy2"), std::nullopt);
  EXPECT_EQ(sim->sdk().GetPlacementInfo("NoSuchPlacement"), std::nullopt);
  // Asking for a removed or unknown placement gives an empty result and is not logged as an error.
  EXPECT_TRUE(loggedErrors().empty());
}

TEST_F(RewardedVideoShowsTest, InitialisationCallsAreRecordedInOrder) {
  auto& sdk = sim->sdk();
  SecondNetwork::SetDataProcessingOptions({"LDU"}, 0, 0);
  sdk.SetUserId(USER_ID);
  sdk.Init(APP_KEY, {"rewardedvideo"});
  sdk.ShouldTrackNetworkState(true);
  bool adQualityOk = false;
  sdk.AdQualityInitialize(APP_KEY, USER_ID, [&](bool ok, const std::string&) { adQualityOk = ok; });
  // The two consent calls get opposite values, so that a mix-up between them would show in the
  // recorded list.
  sdk.AdQualitySetUserConsent(true);
  sdk.SetConsent(false);
  // The ad quality callback may not have run when its call returns, so the queue is flushed before
  // adQualityOk is read.
  sim->Flush();
  EXPECT_TRUE(adQualityOk);
  // Calls to the second network and to the ads SDK share one list, with each argument recorded as
  // text, so their order relative to each other is checked too.
  EXPECT_THAT(sim->Calls(),
              ElementsAre(SdkCall{"SecondNetwork.SetDataProcessingOptions", {"LDU", "0", "0"}},
                          SdkCall{"SetUserId", {USER_ID}}, SdkCall{"Init", {APP_KEY, "rewardedvideo"}},
                          SdkCall{"ShouldTrackNetworkState", {"true"}},
                          SdkCall{"AdQualityInitialize", {APP_KEY, USER_ID}},
                          SdkCall{"AdQualitySetUserConsent", {"true"}}, SdkCall{"SetConsent", {"false"}}));
  EXPECT_EQ(sim->UserId(), USER_ID);
  EXPECT_EQ(sim->Consent(), false);
}

}  // namespace
}  // namespace platform::sdk::testing
