#pragma once
// The scene between the decision to open the piggy bank and the reward collect screen ("RewardTransition",
// no UI state, loaded for each opening and unloaded when it closes). It shows the bank as it is, idles
// until a tap anywhere plays the opening (again on every tap), and when the animator leaves the opening
// (its ExitStateMachineBehaviour) it starts PiggyBankService::GrandRewards without waiting. Once the reward
// screen has faded in over it, it closes itself.

#include <string>

#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_view.h"
#include "platform/engine/event.h"
#include "platform/engine/ptr.h"

namespace platform::anim {
class Animator;
}

namespace hollin {

class ClickableButton;
class ExitStateMachineBehaviour;
class IClickable;
class PiggyBankAnimationEvents;
class PiggyBankView;
class RewardTransitionSceneView;

class RewardTransitionSceneController final
    : public ASceneController<RewardTransitionSceneController, RewardTransitionSceneView> {
 public:
  // Over the popups and the bank's tab, under the reward collect screen.
  static constexpr int SORTING_ORDER = 24000;
  static constexpr const char* IDLE_STATE = "Idle";

  // Loads and shows the scene without waiting.
  static void Open();

  void Init() override;

 protected:
  void OnDispose() override;

 private:
  void StartOpening(IClickable& clicked);
  void Grant();
  void CloseOnIntro();
  void PlayIdleSound();

  bool listeningToIntro_ = false;
};

class RewardTransitionSceneView final
    : public ASceneView<RewardTransitionSceneView, RewardTransitionSceneController> {
 public:
  platform::Ptr<ClickableButton> backgroundButton;
  // The animator left the opening.
  platform::Event<> onAnimationEnded;
  // The opening animation: its name is the animator state to play.
  std::string triggerAnimationClip = "Open";
  platform::Ptr<platform::anim::Animator> transitionAnimator;
  platform::Ptr<PiggyBankView> piggyBankView;
  platform::Ptr<PiggyBankAnimationEvents> animationEvents;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // The opening state's exit behaviour; null without an animator or one.
  ExitStateMachineBehaviour* OpeningExit() const;
  void RaiseAnimationEnded() { onAnimationEnded.Invoke(); }
};

}  // namespace hollin
