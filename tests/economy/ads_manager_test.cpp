// The rewarded-video front end over a provider the test drives: consent, the status events of a show,
// the answers without a provider, and the service that counts completed videos and serves the hooks.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "economy/ads/ads_manager.h"
#include "economy/ads/ads_service.h"
#include "frame/hooks/frame_hooks.h"
#include "platform/engine/player_prefs.h"
#include "tests/economy/ads_test_support.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

using testing::ScriptedProvider;

// Runs AdsManager alone and behind AdsService, with a provider that leaves each show pending until
// the test completes it. A show raises a None status, waits for the provider's task, then raises
// the outcome; the service passes these on to the listeners of its hooks and counts completed
// videos. The statistics hook is set before a test starts the service, so the counts land in the
// fixture's own counter.
class AdsFrontEnd : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    clock_ = testing::InstallNoonClock();
    Hook<IStatisticsHook>::Set(&statistics_);
  }
  void TearDown() override {
    // The hook holds the address of a fixture member, so it has to be reset before the fixture is
    // destroyed.
    Hook<IStatisticsHook>::Reset();
    GameServicesFixture::TearDown();
  }

  std::shared_ptr<testing::SetClock> clock_;
  testing::CountingStatistics statistics_;
};

using Status = std::pair<std::string, RewardedVideoStatus>;

TEST_F(AdsFrontEnd, PassesTheStoredConsentAtStartAndEveryChangeAtOnce) {
  auto first = std::make_shared<ScriptedProvider>();
  {
    // The inner block ends this manager's life, which must dispose its provider. The stored
    // consent outlives it, so the second manager below stands for a restart of the game.
    AdsManager manager(first);
    // The constructor alone makes both calls, and Init must come before the consent.
    EXPECT_EQ(first->calls, (std::vector<std::string>{"Init", "CollectSensitiveData"}));
    EXPECT_EQ(first->consents, std::vector<bool>{true}) << "a fresh install allows personalised ads";
    manager.SetCollectSensitiveData(false);
    EXPECT_EQ(first->consents, (std::vector<bool>{true, false}));
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(AdsManager::COLLECT_SENSITIVE_DATA_PLAYER_PREFS_KEY, -1), 0);
  }
  EXPECT_TRUE(first->disposed);
  auto next = std::make_shared<ScriptedProvider>();
  AdsManager restarted(next);
  EXPECT_EQ(next->consents, std::vector<bool>{false});
  EXPECT_FALSE(restarted.CollectSensitiveData());
}

TEST_F(AdsFrontEnd, WithoutAProviderAnswersNoVideoAndRaisesNothing) {
  AdsManager manager;
  std::vector<Status> statuses;
  manager.OnRewardedVideoStatusChanged.Add(
      platform::Event<const std::string&, RewardedVideoStatus>::Handler::FromLambda(
          [&](const std::string& placement, RewardedVideoStatus status) {
            statuses.emplace_back(placement, status);
          }));
  EXPECT_EQ(manager.GetRewardedAvailability("RefillEnergy2"), AdAvailability::NotAvailable);
  EXPECT_EQ(manager.GetPlacementData("RefillEnergy2"), AdPlacementData{});
  auto shown = manager.ShowRewarded("RefillEnergy2");
  // The task is already complete, so a caller that awaits it without a provider does not hang.
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_EQ(shown.GetResult().Result, RewardedVideoStatus::Failed);
  EXPECT_EQ(shown.GetResult().Placement, "RefillEnergy2");
  // The failure reaches the caller only through the result. Listeners hear nothing, because no
  // show began.
  EXPECT_TRUE(statuses.empty());
  EXPECT_EQ(loggedErrors(), (std::vector<std::string>{
                                "Can't check rewarded video availability - AdsManager is not initialized.",
                                "Can't get placement data - AdsManager is not initialized.",
                                "Can't show rewarded video - AdsManager is not initialized."}));
}

TEST_F(AdsFrontEnd, AShowRaisesNoneThenItsOutcomeAndOnlyCompletedIsCounted) {
  AdsService& ads = StartService<AdsService>();
  auto provider = std::make_shared<ScriptedProvider>();
  ads.Initialize(provider);
  std::vector<Status> statuses;
  Hook<IRewardedVideoStatusHook>::Get().AddStatusListener(
      [&](const std::string& placement, RewardedVideoStatus status) {
        statuses.emplace_back(placement, status);
      });

  for (RewardedVideoStatus outcome : {RewardedVideoStatus::Completed, RewardedVideoStatus::Skipped}) {
    statuses.clear();
    auto shown = Hook<IRewardedVideoAvailabilityHook>::Get().ShowRewarded("SkipTimeLock");
    // None arrives before ShowRewarded returns, while the provider's task is still pending.
    EXPECT_EQ(statuses, (std::vector<Status>{{"SkipTimeLock", RewardedVideoStatus::None}}));
    // The provider makes a new completion source for each show, so provider->show must be read
    // after the call that starts it. Completing it finishes the outer task at once, as the next
    // line requires.
    provider->show->TrySetResult(AdShowResult("SkipTimeLock", outcome, {"Reward", 1}));
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.GetResult().Result, outcome);
    EXPECT_EQ(shown.GetResult().PlacementData, (AdPlacementData{"Reward", 1}));
    EXPECT_EQ(statuses,
              (std::vector<Status>{{"SkipTimeLock", RewardedVideoStatus::None}, {"SkipTimeLock", outcome}}));
  }
  // Two shows ended, one Completed and one Skipped, and only the first was counted.
  EXPECT_EQ(statistics_.counts["rewardedVideosWatched"], 1);

  statuses.clear();
  auto failing = ads.GetAdsManager()->ShowRewarded("SkipTimeLock");
  provider->show->TrySetException(std::make_exception_ptr(std::runtime_error("sdk crashed")));
  ASSERT_TRUE(failing.IsCompleted());
  // The provider's exception passes through the task and is thrown again by GetResult, not turned
  // into a Failed result.
  EXPECT_THROW(failing.GetResult(), std::runtime_error);
  // A listener that reacts to None therefore cannot rely on a second event to undo what it did.
  EXPECT_EQ(statuses, (std::vector<Status>{{"SkipTimeLock", RewardedVideoStatus::None}}))
      << "no second status event after a throwing show";
}

TEST_F(AdsFrontEnd, ListenersAddedBeforeTheProviderHearItsAvailability) {
  AdsService& ads = StartService<AdsService>();
  IRewardedVideoAvailabilityHook& hook = Hook<IRewardedVideoAvailabilityHook>::Get();
  // The service itself is the hook. The cast comes first because a base interface may lie at a
  // different address from the whole object.
  ASSERT_EQ(&hook, static_cast<IRewardedVideoAvailabilityHook*>(&ads));
  std::vector<double> heard;
  // Writes -1 for an unavailable video, so one list shows both kinds of event in order.
  hook.AddAvailabilityListener(
      [&](const RewardedVideoAvailability& data) { heard.push_back(data.IsAvailable ? data.Revenue : -1); });
  EXPECT_EQ(hook.GetRewardedAvailability("SkipTimeLock"), AdAvailability::NotAvailable);

  auto provider = std::make_shared<ScriptedProvider>();
  // The listener was added before any provider existed, so Initialize has to connect the
  // provider's event to listeners already waiting.
  ads.Initialize(provider);
  provider->OnRewardedVideoAvailabilityChanged.Invoke({true, 0.2});
  provider->OnRewardedVideoAvailabilityChanged.Invoke({false, 0});
  EXPECT_EQ(heard, (std::vector<double>{0.2, -1}));
  // Still Available although the last event said otherwise: the query asks the provider, whose
  // field never changed, and does not remember events.
  EXPECT_EQ(hook.GetRewardedAvailability("SkipTimeLock"), AdAvailability::Available);

  // Clearing the services shuts this one down, so neither ads nor hook may be used after this
  // line.
  Services::Clear();
  EXPECT_TRUE(provider->disposed);
  EXPECT_FALSE(Hook<IRewardedVideoAvailabilityHook>::IsSet());
  EXPECT_FALSE(Hook<IRewardedVideoStatusHook>::IsSet());
}

}  // namespace
}  // namespace hollin
