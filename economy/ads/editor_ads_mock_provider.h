#pragma once
// The rewarded-video provider inside the engine's editor: a video is available while the device is
// online, the placement "CappedTestPlacement" is always capped, and a show waits until the developer
// presses one of three on-screen buttons (completed, skipped, failed) over a dark input blocker.

#include <memory>
#include <string>

#include "economy/ads/i_ads_provider.h"
#include "economy/ads/limited_ads_manager.h"
#include "platform/engine/event.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
}

namespace hollin {

class EditorAdsMockProvider;

// Polls the device's reachability each second of unscaled time and draws the buttons while a show
// waits for its outcome.
class EditorAdsMock final : public platform::SceneComponent {
 public:
  static constexpr double AD_REVENUE = 0.25;
  static constexpr float POLL_SECONDS = 1;

  // Raised when reachable-or-not changes (false at start), and on demand.
  platform::Event<bool> OnNetworkChanged;
  void ResendNetworkState() { OnNetworkChanged.Invoke(reachable_); }

  EditorAdsMockProvider* provider = nullptr;
  platform::Ptr<platform::GameObject> blocker;

 protected:
  void Update() override;

 private:
  bool reachable_ = false;
  float sincePoll_ = 0;
};

class EditorAdsMockProvider final : public AdsProviderBase {
 public:
  static constexpr const char* CAPPED_PLACEMENT_ID = "CappedTestPlacement";
  static constexpr const char* MOCK_REWARD_NAME = "MockReward";

  explicit EditorAdsMockProvider(LimitedAdsManager& limits);
  ~EditorAdsMockProvider() override;

  void Init() override;
  void CollectSensitiveData(bool consent) override;
  platform::async::Task<AdShowResult> ShowRewarded(std::string placement) override;
  AdAvailability GetRewardedAvailability(const std::string& placement) override;
  AdPlacementData GetPlacementData(const std::string& placement) override;
  void Dispose() override;

  double GetRewardedRevenue() const { return EditorAdsMock::AD_REVENUE; }
  EditorAdsMock* Mock() const { return mock_.get(); }

  // The show waiting for its outcome, or null.
  AdShowResult* ShowUnderWay() const { return show_.get(); }

 private:
  void OnNetworkChanged(bool reachable);

  LimitedAdsManager& limitedAdsManager_;
  platform::Ptr<EditorAdsMock> mock_;
  platform::Event<bool>::Handler networkHandler_;
  bool reachable_ = false;
  std::shared_ptr<AdShowResult> show_;
};

}  // namespace hollin
