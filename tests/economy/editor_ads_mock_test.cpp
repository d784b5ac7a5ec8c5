// The editor's ads provider: availability by the device's network, the always-capped test placement,
// and shows the developer ends with the on-screen buttons over an input blocker.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/ads/editor_ads_mock_provider.h"
#include "frame/time/time_provider_static.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/testing/gui_sim.h"
#include "platform/testing/sdk_scripts.h"
#include "tests/economy/ads_test_support.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

// Plays the part of a developer using the mock ads in the editor: a simulated network goes on and
// off, and a simulated GUI reads and clicks the mock's buttons. The provider notices network
// changes and draws its buttons as frames pass, so tests step frames between an action and its
// check. A show stays pending until a button is clicked, and its outcome is then compared with the
// reward and the recorded impressions.
class EditorAdsMockTest : public testing::GameServicesFixture {
 protected:
  void Configure(platform::EngineOptions& options) override { options.isEditor = true; }
  // The network is set to offline and the listener is added before Init, so the provider starts
  // from a known state and no early signal is missed.
  void SetUp() override {
    GameServicesFixture::SetUp();
    clock_ = testing::InstallNoonClock();
    sim_.emplace();
    sim_->SetReachable(false);
    // The limits manager records into the fixture's own `data_`, which is how the tests can read
    // and clear the impression history.
    limits_.emplace(config_, data_, LimitedAdsPlayerData{});
    provider_ = std::make_unique<EditorAdsMockProvider>(*limits_);
    provider_->AddRewardedVideoAvailabilityChanged(IAdsProvider::AvailabilityEvent::Handler::FromLambda(
        [this](const RewardedVideoData& data) { heard_.push_back(data); }));
    provider_->Init();
  }
  // The provider goes first, while the limits it was built on and the simulated network still
  // exist.
  void TearDown() override {
    provider_.reset();
    sim_.reset();
    GameServicesFixture::TearDown();
  }

  // A blocker that does not exist yet and one that is inactive both count as not shown.
  bool BlockerShown() const {
    auto* blocker = provider_->Mock()->blocker.get();
    return blocker != nullptr && blocker->activeInHierarchy();
  }

  std::shared_ptr<testing::SetClock> clock_;
  std::optional<platform::testing::SimAds> sim_;
  platform::testing::GuiSim gui_;
  LimitedAdsConfig config_;
  LimitedAdsData data_;
  std::optional<LimitedAdsManager> limits_;
  std::unique_ptr<EditorAdsMockProvider> provider_;
  std::vector<RewardedVideoData> heard_;
};

TEST_F(EditorAdsMockTest, OffersVideosWhileOnlineAndNeverForTheCappedTestPlacement) {
  Step(90);
  EXPECT_TRUE(heard_.empty()) << "offline at start is no change";
  EXPECT_EQ(provider_->GetRewardedAvailability("RefillEnergy2"), AdAvailability::NotAvailable);
  sim_->SetReachable(true);
  Step(70);
  ASSERT_EQ(heard_.size(), 1u);
  EXPECT_TRUE(heard_[0].IsAvailable);
  EXPECT_EQ(heard_[0].Revenue, 0.25);
  EXPECT_EQ(provider_->GetRewardedAvailability("RefillEnergy2"), AdAvailability::Available);
  // The cap wins over the network: this placement stays unavailable while another is offered in
  // the same online state.
  EXPECT_EQ(provider_->GetRewardedAvailability("CappedTestPlacement"),
            AdAvailability::NotAvailablePlacementCapped);
  provider_->Mock()->ResendNetworkState();
  // A resend signals again although nothing has changed, so the count goes from 1 to 2.
  EXPECT_EQ(heard_.size(), 2u);
  EXPECT_EQ(provider_->GetPlacementData("anything"), (AdPlacementData{"MockReward", 1}));
}

TEST_F(EditorAdsMockTest, TheButtonsEndTheShowAndOnlyCompletedIsRecorded) {
  Step(2);
  EXPECT_FALSE(BlockerShown());
  const struct {
    const char* button;
    RewardedVideoStatus result;
  } cases[] = {{"Report completed", RewardedVideoStatus::Completed},
               {"Report skipped", RewardedVideoStatus::Skipped},
               {"Report failed", RewardedVideoStatus::Failed}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.button);
    // The history is emptied for each case, so the size checked at the end belongs to this show
    // alone.
    data_.impressionsHistory.clear();
    auto shown = provider_->ShowRewarded("SkipTimeLock");
    Step(3);
    ASSERT_FALSE(shown.IsCompleted());
    EXPECT_TRUE(BlockerShown());
    const std::vector<platform::ui::GuiCall> calls = gui_.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].text, "Report completed");
    EXPECT_EQ(calls[1].text, "Report skipped");
    EXPECT_EQ(calls[2].text, "Report failed");
    const float width = static_cast<float>(platform::Screen::width());
    const float height = static_cast<float>(platform::Screen::height());
    EXPECT_FLOAT_EQ(calls[0].rect.width, 0.8f * width);
    EXPECT_FLOAT_EQ(calls[0].rect.x, 0.1f * width);
    // Three buttons, each a tenth of the height, with gaps of 0.04 are centred on the screen. At a
    // height of 800 they start at 248, 360 and 472, and the last ends at 552, as far below the
    // middle as the first begins above it.
    EXPECT_FLOAT_EQ(calls[0].rect.y, height / 2 - 1.5f * 0.1f * height - 0.04f * height);
    EXPECT_FLOAT_EQ(calls[1].rect.y - calls[0].rect.y, 0.14f * height);

    // The second request is answered at once as failed and leaves the first one open, which still
    // waits for its click below.
    auto again = provider_->ShowRewarded("SkipTimeLock");
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.GetResult().Result, RewardedVideoStatus::Failed) << "one show at a time";

    gui_.Click(test.button);
    Step(2);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.GetResult().Result, test.result);
    const bool completed = test.result == RewardedVideoStatus::Completed;
    EXPECT_EQ(shown.GetResult().PlacementData,
              (completed ? AdPlacementData{"MockReward", 1} : AdPlacementData{}));
    // The refused second request leaves no entry either: a completed case has one impression, not
    // two.
    EXPECT_EQ(data_.impressionsHistory.size(), completed ? 1u : 0u);
    EXPECT_FALSE(BlockerShown());
    EXPECT_TRUE(gui_.Calls().empty());
  }
}

}  // namespace
}  // namespace hollin
