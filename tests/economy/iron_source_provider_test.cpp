// The SDK adapter over the simulated ads SDK, on the fake clock: how one show request becomes one
// result (bounded waits, the late reward, the reward granted for time on screen), availability under
// the limits, disposal mid-show, and the SDK's worker-thread callbacks reaching the game only through
// the relay.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "economy/ads/iron_source_ads_provider.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/time/time_provider_static.h"
#include "platform/testing/sdk_scripts.h"
#include "tests/economy/ads_test_support.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

using platform::sdk::CallbackThread;
using platform::sdk::ShowScript;

struct TrackedEvent {
  std::string name;
  ITrackingHook::Parameters parameters;
  // The defaulted comparison covers the name and all parameters, so a test can compare whole event
  // lists and notices an extra event as well as a wrong one.
  friend bool operator==(const TrackedEvent&, const TrackedEvent&) = default;
};

class RecordingTracking final : public ITrackingHook {
 public:
  std::vector<TrackedEvent> events;
  void TrackEvent(std::string_view name, const Parameters& parameters) override {
    events.push_back({std::string(name), parameters});
  }
};

// Times are seconds in the simulated show, and an absent time means that this callback does not
// come. The order of the times is free: a reward at 6 with a close at 4 is a late reward.
ShowScript Script(std::optional<double> openAt, std::optional<double> rewardAt, std::optional<double> closeAt,
                  std::optional<double> failAt = std::nullopt, std::string rewardPlacement = {}) {
  ShowScript script;
  script.openAt = openAt;
  script.rewardAt = rewardAt;
  script.closeAt = closeAt;
  script.failAt = failAt;
  script.rewardPlacement = std::move(rewardPlacement);
  return script;
}

// Keeps a provider with a loaded video on the simulated SDK. Time moves only when a test calls
// Advance or Show, so waits of minutes run without real waiting.
class IronSourceProvider : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    clock_ = testing::InstallNoonClock();
    Hook<ITrackingHook>::Set(&tracking_);
    // The simulation has to exist before the provider is initialised, because Init already calls
    // into the SDK.
    sim_.emplace();
    sim_->SetFillDelay(0.5);
    sim_->SetReachable(true);
    // Two impressions reach the cap of this placement, as the availability test uses. "ShopOffer"
    // has no entry and so is not capped.
    config_.placementSettings = {{"RefillEnergy2", 2, 0, 0}};
    // The manager works on the fixture's data_, so tests can fill or clear the history directly
    // and the provider sees it at the next question.
    limits_.emplace(config_, data_, LimitedAdsPlayerData{});
    provider_ = std::make_shared<IronSourceAdsProvider>("app-key", "player-7", *limits_);
    // The listener is added before Init, so the first report of a loaded video cannot be missed.
    provider_->AddRewardedVideoAvailabilityChanged(IAdsProvider::AvailabilityEvent::Handler::FromLambda(
        [this](const RewardedVideoData& data) { heard_.push_back(data); }));
    provider_->Init();
    // Every test starts with a video loaded. If none arrives, the fixture fails here and the test
    // body is not run.
    ASSERT_TRUE(Advance([&] { return !heard_.empty() && heard_.back().IsAvailable; }));
  }
  void TearDown() override {
    // The provider goes before the simulation it calls into, the reverse of the order in SetUp.
    provider_.reset();
    sim_.reset();
    Hook<ITrackingHook>::Reset();
    GameServicesFixture::TearDown();
  }

  // Frames of `dt` with the SDK's due callbacks delivered before each, until `done` or `seconds` passed.
  bool Advance(const std::function<bool()>& done, double seconds = 30, double dt = 0.01) {
    // The condition is tested before each frame, so a condition that already holds costs no time.
    // A condition that stays false simply lets the given seconds pass, which several tests use as
    // a plain wait.
    for (double passed = 0; passed < seconds; passed += dt) {
      if (done()) return true;
      sim_->Flush();
      Step(1, dt);
    }
    // The last frame may have met the condition after the loop's final test, so it is asked once
    // more.
    return done();
  }

  AdShowResult Show(const ShowScript& script, double dt = 0.01, double seconds = 60) {
    // The script has to be set before the show is requested, since it applies to the next show.
    sim_->SetNextShowScript(script);
    auto shown = provider_->ShowRewarded("RefillEnergy2");
    // Advance takes the seconds before the frame length, while Show takes them the other way
    // round.
    EXPECT_TRUE(Advance([&] { return shown.IsCompleted(); }, seconds, dt)) << "the show did not end";
    // A show that did not end gives a default result, so GetResult is not called on an unfinished
    // task and the failed expectation above is what gets reported.
    return shown.IsCompleted() ? shown.GetResult() : AdShowResult();
  }

  std::shared_ptr<testing::SetClock> clock_;
  RecordingTracking tracking_;
  std::optional<platform::testing::SimAds> sim_;
  LimitedAdsConfig config_;
  LimitedAdsData data_;
  std::optional<LimitedAdsManager> limits_;
  std::shared_ptr<IronSourceAdsProvider> provider_;
  std::vector<RewardedVideoData> heard_;
};

TEST_F(IronSourceProvider, InitialisesTheSdkInOrderAndReportsTheLoadedVideo) {
  const std::vector<std::string> calls = sim_->CallNames();
  const std::vector<std::string> expected = {"SetUserId", "Init", "ShouldTrackNetworkState",
                                             "AdQualityInitialize", "AdQualitySetUserConsent"};
  // Without this check the range of five names below could run past the end of a shorter list.
  // Only the beginning is compared, so further SDK calls may follow.
  ASSERT_GE(calls.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + expected.size()), expected);
  EXPECT_EQ(sim_->UserId(), "player-7");
  ASSERT_FALSE(heard_.empty());
  EXPECT_TRUE(heard_.back().IsAvailable);
  EXPECT_GT(provider_->GetRewardedRevenue(), 0);
  EXPECT_EQ(provider_->GetPlacementData("RefillEnergy2"), (AdPlacementData{"Energy", 50}));
  // With the placement gone the provider answers with empty data and a log entry, so a caller gets
  // a usable value even for a placement the SDK does not know.
  sim_->RemovePlacement("RefillEnergy2");
  EXPECT_EQ(provider_->GetPlacementData("RefillEnergy2"), AdPlacementData{});
  EXPECT_EQ(logs().back().message, "IronSource has no info for RefillEnergy2 placement.");
}

// One scripted show and what must come of it. Without a forcedAfter the case expects no tracking
// event at all, and without a warning the logs are not examined.
struct ShowCase {
  const char* name;
  ShowScript script;
  RewardedVideoStatus result;
  std::optional<std::string> forcedAfter;  // "adwatchtime" of a forced grant
  // Frames are longer where a wait has to run out: 180 seconds take 1800 frames at 0.1 but 18000
  // at 0.01.
  double dt = 0.01;
  const char* warning = nullptr;
};

TEST_F(IronSourceProvider, TurnsEachScriptedShowIntoOneResult) {
  // A show closed without a reward counts 3 seconds more than its close time: 6.4 gives 9.4,
  // rounded to 9 and skipped, while 6.6 gives 9.6, rounded to 10 and rewarded. So 10 is enough and
  // 9 is not. A failure overrides a reward that came before it, and a reward for another placement
  // does not count for this one.
  const ShowCase cases[] = {
      {"a reward 2 s after the close", Script(0.2, 6, 4), RewardedVideoStatus::Completed, std::nullopt},
      {"closed without reward at 5 s", Script(0.2, std::nullopt, 5), RewardedVideoStatus::Skipped,
       std::nullopt},
      {"closed without reward at 7 s", Script(0.2, std::nullopt, 7), RewardedVideoStatus::Completed, "10"},
      {"9.4 s on screen count as 9", Script(0.2, std::nullopt, 6.4), RewardedVideoStatus::Skipped,
       std::nullopt},
      // The SDK's worker may hand a callback over a frame early or late, so the rounding cases stay a few
      // frames off the half second.
      {"9.6 s on screen count as 10", Script(0.2, std::nullopt, 6.6), RewardedVideoStatus::Completed, "10"},
      {"a reward for another placement", Script(0.2, 2, 3, std::nullopt, "ShopOffer"),
       RewardedVideoStatus::Skipped, std::nullopt},
      {"a failure after the reward", Script(0.2, 3, std::nullopt, 4), RewardedVideoStatus::Failed,
       std::nullopt},
      {"a video that never opens", Script(std::nullopt, std::nullopt, std::nullopt),
       RewardedVideoStatus::Failed, std::nullopt, 0.05,
       "IronSource SDK did not start rewarded video in 15 seconds."},
      {"a video that never ends", Script(0.2, std::nullopt, std::nullopt), RewardedVideoStatus::Failed,
       std::nullopt, 0.1, "IronSource SDK did not report a rewarded video outcome in 180 seconds."},
  };
  for (const ShowCase& test : cases) {
    SCOPED_TRACE(test.name);
    // Three of the cases complete, and the placement is capped at two. Without clearing the
    // history, the wait for availability below would fail from the fourth case on.
    data_.impressionsHistory.clear();
    tracking_.events.clear();
    ClearLogs();
    // The provider is shared by all cases, so each one waits until the video after the previous
    // show has loaded.
    ASSERT_TRUE(Advance(
        [&] { return provider_->GetRewardedAvailability("RefillEnergy2") == AdAvailability::Available; }));
    // The limit of 240 seconds lies above the provider's own 180, so the provider's timeout ends
    // the show and not the helper's.
    const AdShowResult result = Show(test.script, test.dt, 240);
    EXPECT_EQ(result.Result, test.result);
    const bool completed = test.result == RewardedVideoStatus::Completed;
    EXPECT_EQ(data_.impressionsHistory.size(), completed ? 1u : 0u) << "only completed videos count";
    if (completed) {
      EXPECT_EQ(result.PlacementData, (AdPlacementData{"Energy", 50}));
    }
    if (test.forcedAfter) {
      EXPECT_EQ(tracking_.events,
                (std::vector<TrackedEvent>{{"adwatchrewardforced", {{"adwatchtime", *test.forcedAfter}}}}));
    } else {
      EXPECT_TRUE(tracking_.events.empty());
    }
    if (test.warning != nullptr) {
      bool found = false;
      // The whole log is searched, because the warning need not be the last entry.
      for (const auto& entry : logs()) found = found || entry.message == test.warning;
      EXPECT_TRUE(found) << test.warning;
    }
  }
}

TEST_F(IronSourceProvider, ASecondShowFailsAtOnceAndLeavesTheFirstAlone) {
  sim_->SetNextShowScript(Script(0.2, 1, 1.5));
  auto first = provider_->ShowRewarded("RefillEnergy2");
  // Half a second in, the first video has opened at 0.2 but its reward is due at 1, so the second
  // request meets a show in progress.
  Advance([] { return false; }, 0.5);
  auto second = provider_->ShowRewarded("RefillEnergy2");
  // No frame runs between the request and this check, so the refusal has to be complete when
  // ShowRewarded returns.
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_EQ(second.GetResult().Result, RewardedVideoStatus::Failed);
  EXPECT_EQ(
      logs().back().message,
      "Can't start another IronSource rewarded video while waiting for another rewarded video to complete "
      "(RefillEnergy2).");
  ASSERT_TRUE(Advance([&] { return first.IsCompleted(); }));
  // The refused request must not have taken over or cleared the state of the first, which still
  // gets its reward.
  EXPECT_EQ(first.GetResult().Result, RewardedVideoStatus::Completed);
}

TEST_F(IronSourceProvider, AvailabilityFollowsTheLoadedVideoAndThenTheLimits) {
  // Two impressions at the current time fill the cap of 2 for this placement and leave "ShopOffer"
  // untouched.
  data_.impressionsHistory = {{"RefillEnergy2", clock_->now.ToUnixTimeSeconds()},
                              {"RefillEnergy2", clock_->now.ToUnixTimeSeconds()}};
  EXPECT_EQ(provider_->GetRewardedAvailability("RefillEnergy2"), AdAvailability::NotAvailablePlacementCapped);
  EXPECT_EQ(provider_->GetRewardedAvailability("ShopOffer"), AdAvailability::Available);
  auto capped = provider_->ShowRewarded("RefillEnergy2");
  // A capped placement is refused within the call itself, although a video is loaded.
  ASSERT_TRUE(capped.IsCompleted());
  EXPECT_EQ(capped.GetResult().Result, RewardedVideoStatus::Failed);
  EXPECT_EQ(logs().back().message, "IronSource rewarded video is not available for RefillEnergy2 placement.");

  sim_->SetReachable(false);
  ASSERT_TRUE(Advance([&] { return !heard_.back().IsAvailable; }));
  // The history still holds two impressions, yet the answer is no longer the cap. A missing video
  // is therefore reported ahead of the limits.
  EXPECT_EQ(provider_->GetRewardedAvailability("RefillEnergy2"), AdAvailability::NotAvailable);
  EXPECT_EQ(provider_->GetRewardedAvailability("ShopOffer"), AdAvailability::NotAvailable);
  EXPECT_EQ(provider_->GetRewardedRevenue(), 0);
}

TEST_F(IronSourceProvider, DisposalEndsTheWaitsForTheOpenTheLateRewardAndTheClose) {
  struct DisposeCase {
    const char* name;
    ShowScript script;
    double disposeAt;
    RewardedVideoStatus result;
  };
  // Each time falls inside the wait it names. At 5 seconds the 15 second limit for the open has
  // not passed; at 2 the video closed a second ago and a reward could still come; in the last case
  // the reward came at 1 and the close is due at 30. Disposal keeps what is known by then: no open
  // is a failure, no reward a skip, and a reward already received still counts.
  const DisposeCase cases[] = {
      {"waiting for the open", Script(std::nullopt, std::nullopt, std::nullopt), 5,
       RewardedVideoStatus::Failed},
      {"waiting for a late reward", Script(0.2, std::nullopt, 1), 2, RewardedVideoStatus::Skipped},
      {"waiting for the close", Script(0.2, 1, 30), 2, RewardedVideoStatus::Completed},
  };
  for (const DisposeCase& test : cases) {
    SCOPED_TRACE(test.name);
    // Disposal is final for a provider, so each case makes its own and waits for it to load a
    // video.
    provider_ = std::make_shared<IronSourceAdsProvider>("app-key", "player-7", *limits_);
    provider_->Init();
    ASSERT_TRUE(Advance(
        [&] { return provider_->GetRewardedAvailability("RefillEnergy2") == AdAvailability::Available; }));
    sim_->SetNextShowScript(test.script);
    auto shown = provider_->ShowRewarded("RefillEnergy2");
    Advance([] { return false; }, test.disposeAt);
    // The show has to be pending still, or the result below would say nothing about disposal.
    ASSERT_FALSE(shown.IsCompleted());
    provider_->Dispose();
    // A tenth of a second is too short for the remaining waits to run out by themselves, so the
    // disposal must have ended them.
    ASSERT_TRUE(Advance([&] { return shown.IsCompleted(); }, 0.1));
    EXPECT_EQ(shown.GetResult().Result, test.result);
  }
}

TEST_F(IronSourceProvider, WorkerCallbacksRunOnTheMainThreadInOrderAndNoneAfterDisposal) {
  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::thread::id> threads;
  provider_->AddRewardedVideoAvailabilityChanged(IAdsProvider::AvailabilityEvent::Handler::FromLambda(
      [&](const RewardedVideoData&) { threads.push_back(std::this_thread::get_id()); }));
  // The reports from the setup are dropped, so that the two changes made here are counted from
  // zero.
  heard_.clear();
  sim_->SetReachable(false);
  // The loss is delivered before the video becomes reachable again, so two separate changes reach
  // the listeners.
  sim_->Flush();
  sim_->SetReachable(true);
  ASSERT_TRUE(Advance([&] { return heard_.size() == 2; }));
  EXPECT_FALSE(heard_[0].IsAvailable);
  EXPECT_TRUE(heard_[1].IsAvailable);
  EXPECT_NE(sim_->WorkerThread(), main) << "the SDK called back from its worker";
  // The SDK reports from its worker, but both calls to the listener happen on the test's thread.
  // Comparing the whole list also proves that there were exactly two.
  EXPECT_EQ(threads, (std::vector<std::thread::id>{main, main}));

  provider_->Dispose();
  sim_->SetReachable(false);
  // A full second of frames gives a late callback time to arrive, so the unchanged count means
  // that it was dropped and not merely delayed.
  Advance([] { return false; }, 1);
  EXPECT_EQ(heard_.size(), 2u) << "nothing reaches a disposed provider's listeners";
}

}  // namespace
}  // namespace hollin
