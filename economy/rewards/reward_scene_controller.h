#pragma once
// The reward collect screen (scene "Reward", loaded at boot and kept): hands a queue of rewards to the
// player one tap at a time. Each tap on the collect button or the background grants the head (soft,
// hard, the currency by id, then items into the named board's queue, each flying from the container),
// then after 400 ms of real time shows the next. Taps during that pause are not heard: the handler is
// off both buttons until the next reward shows, so each reward is collected once. After the last one
// the screen calls onBeforeHide, hides a frame later and calls onAfterHide.
//
// The container comes from a RewardViewConfig's template and stays for later grants with the same
// template. An empty queue shows nothing and runs both callbacks at once. The device back button does
// nothing while the screen is open. OnIntroPlayed follows each fade-in.

#include <functional>
#include <string>

#include "economy/rewards/reward_object_queue.h"
#include "frame/scenes/animated_scene_view.h"
#include "frame/scenes/scene_contracts.h"
#include "frame/scenes/scene_controller.h"
#include "platform/async/cancellation.h"
#include "platform/engine/event.h"
#include "platform/engine/ptr.h"

namespace platform {
class Prefab;
class Transform;
}  // namespace platform
namespace platform::ui {
class Button;
}

namespace hollin {

class RewardContainerView;
class RewardSceneView;
class RewardViewConfig;

class RewardSceneController final : public ASceneController<RewardSceneController, RewardSceneView>,
                                    public IBackButtonCustomHandlerProvider {
 public:
  static constexpr int DELAY_BETWEEN_ITEMS_IN_MS = 400;
  static constexpr const char* ITEMS_LEFT_KEY = "reward_collect_screen_items_left";
  // Over the popups, under the flying currencies.
  static constexpr int SORTING_ORDER = 25000;

  hollin::UIState UIState() const override { return hollin::UIState::Reward; }
  void Init() override;
  std::function<void()> BackButtonHandler() override;

  // Either callback may be empty.
  void GrantRewards(const std::string& title, RewardObjectQueue queue, std::function<void()> onBeforeHide,
                    std::function<void()> onAfterHide);
  void GrantRewards(const RewardViewConfig& viewConfig, const std::string& title, RewardObjectQueue queue,
                    std::function<void()> onBeforeHide, std::function<void()> onAfterHide);
  // Replaces the queue and shows its head.
  void SetQueue(RewardObjectQueue queue);

  RewardContainerView* Container() const { return rewardContainerView_.get(); }
  const RewardObjectQueue& Queue() const { return objectQueue_; }

  platform::Event<> OnIntroPlayed;

 protected:
  void OnDispose() override;

 private:
  // Keeps the container, or makes one from `prefab` when its identity differs.
  void UseTemplate(const platform::Prefab* prefab, const std::string& source);
  void Open(const std::string& title, RewardObjectQueue queue, std::function<void()> onBeforeHide,
            std::function<void()> onAfterHide);
  void ShowNextReward();
  void ShowReward(const RewardScreenObject& reward);
  void OnButtonClicked();
  platform::async::Task<> Collect(platform::async::CancellationToken token);
  void GrantRewardItem(const RewardScreenObject& reward);
  void SetHandler(bool attached);
  void HandleFadeInComplete();
  platform::ui::Button* Background() const;

  RewardObjectQueue objectQueue_;
  std::function<void()> onBeforeHide_;
  std::function<void()> onAfterHide_;
  platform::Ptr<RewardContainerView> rewardContainerView_;
  const RewardViewConfig* defaultRewardViewConfig_ = nullptr;
  // The template the current container was made from; none at start, so the first grant makes one.
  const platform::Prefab* templateIdentity_ = nullptr;
  platform::Ptr<platform::ui::Button> handledCollectButton_;
  bool handlerAttached_ = false;
  platform::async::CancellationTokenSource lifetime_;
};

class RewardSceneView final : public AnimatedSceneView<RewardSceneView, RewardSceneController> {
 public:
  platform::Ptr<platform::ui::Button> backgroundButton;
  // The container placed in the scene itself, used until a template's replaces it.
  platform::Ptr<RewardContainerView> rewardContainerView;
  platform::Ptr<platform::Transform> rewardContentHolder;
  // Each time the view has been shown.
  platform::Event<> OnShow;

  void ShowView() override;
};

}  // namespace hollin
