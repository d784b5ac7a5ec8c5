/*
 * Shows the piggy bank bursting open before its contents reach the reward screen. Init fills the
 * bank view and joins the events, a tap on the background starts the opening, the end of that
 * animation leads to Grant, and the reward screen's finished fade-in closes this one. Events alone
 * link these steps, so a dropped subscription stops the chain where it stands. The view listens
 * for the animator's exit, and the builder at the end sets up the stage, the bank and the
 * animator's states.
 */
#include "economy/rewards/reward_transition_scene_controller.h"

#include <cmath>
#include <memory>

#include "economy/piggy_bank/piggy_bank_animation_events.h"
#include "economy/piggy_bank/piggy_bank_reward_helper.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "economy/piggy_bank/piggy_bank_view.h"
#include "economy/rewards/reward_scene_controller.h"
#include "frame/scenes/scene_commands.h"
#include "frame/scenes/scene_widgets.h"
#include "frame/utils/task_extensions.h"
#include "platform/anim/animator.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "ui/audio/audio_service.h"
#include "ui/clickables/clickable_button.h"
#include "ui/components/exit_state_machine_behaviour.h"
#include "ui/localization/localization_service.h"

namespace hollin {

namespace {

constexpr const char* GEMS_FULL_KEY = "piggybank_gems_full";

void Play(Sound sound) {
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(sound);
}

}  // namespace

void RewardTransitionSceneController::Open() {
  SafeFireAndForget(MakeLoadSceneCommand<RewardTransitionSceneController>(true)->Execute({}));
}

void RewardTransitionSceneController::Init() {
  RewardTransitionSceneView* view = View();
  if (view != nullptr) {
    if (view->backgroundButton)
      view->backgroundButton->AddOnClick(
          IClickable::ClickHandler::From(this, &RewardTransitionSceneController::StartOpening));
    view->onAnimationEnded.Add(
        platform::Delegate<void()>::From(this, &RewardTransitionSceneController::Grant));
  }
  // The reward screen is looked up rather than owned and may be absent; the flag records that the
  // listener was really added.
  if (RewardSceneController* rewards = RewardSceneController::Get()) {
    rewards->OnIntroPlayed.Add(
        platform::Delegate<void()>::From(this, &RewardTransitionSceneController::CloseOnIntro));
    listeningToIntro_ = true;
  }
  if (view != nullptr && view->piggyBankView) {
    if (PiggyBankService* bank = PiggyBankService::TryGet()) {
      // The bank as it was before the opening.
      const PiggyBankRewardData data = PiggyBankRewardHelper::GetRewardData(*bank);
      const LocalizationService* texts = LocalizationService::TryGet();
      PiggyBankView& bankView = *view->piggyBankView;
      bankView.Init();
      bankView.RefreshRewards(data);
      // Whole days only: 2.9 days is passed as 2. Without the localization service the key itself
      // stands in for the text.
      bankView.Refresh(data, bank->IsDiscounted(),
                       texts != nullptr ? texts->GetLocalizedText(GEMS_FULL_KEY) : std::string(GEMS_FULL_KEY),
                       static_cast<int>(std::floor(bank->DaysSinceGemsFull())));
    }
  }
  if (view != nullptr && view->animationEvents)
    view->animationEvents->OnIdleTrigger.Add(
        platform::Delegate<void()>::From(this, &RewardTransitionSceneController::PlayIdleSound));
  Play(Sound::citybank_appear);
  SceneControllerBase::Init();
}

// The reward screen is kept loaded and outlives this controller, so a listener left on it would
// later call into a destroyed object.
void RewardTransitionSceneController::OnDispose() {
  if (listeningToIntro_) {
    if (RewardSceneController* rewards = RewardSceneController::Get())
      rewards->OnIntroPlayed.Remove(
          platform::Delegate<void()>::From(this, &RewardTransitionSceneController::CloseOnIntro));
    listeningToIntro_ = false;
  }
}

void RewardTransitionSceneController::StartOpening(IClickable& /*clicked*/) {
  RewardTransitionSceneView* view = View();
  if (view == nullptr) return;
  // Only the animation starts here; the grant waits for its end. The sound below plays even
  // without an animator.
  if (view->transitionAnimator) view->transitionAnimator->Play(view->triggerAnimationClip);
  Play(Sound::citybank_opening);
}

// Does not close the screen: the bank stays up until CloseOnIntro hears that the reward screen has
// faded in.
void RewardTransitionSceneController::Grant() {
  if (PiggyBankService* bank = PiggyBankService::TryGet()) {
    platform::async::Task<> grant = bank->GrandRewards();
    SafeFireAndForget(grant);
  }
}

void RewardTransitionSceneController::CloseOnIntro() {
  // Closing drops the intro listener (OnDispose).
  SafeFireAndForget(Close());
}

void RewardTransitionSceneController::PlayIdleSound() {
  Play(Sound::citybank_idle_opening);
}

// ---- the view ----

ExitStateMachineBehaviour* RewardTransitionSceneView::OpeningExit() const {
  // Finds the behaviour by its type. In the scene built below only the Open state carries one, so
  // only that state's exit is heard; giving it to a second state would make the lookup ambiguous.
  platform::anim::Animator* animator = transitionAnimator.get();
  return animator != nullptr ? animator->GetBehaviour<ExitStateMachineBehaviour>() : nullptr;
}

// Relies on transitionAnimator being set, which the builder does in its last step; without it the
// exit is not heard and no grant follows.
void RewardTransitionSceneView::Start() {
  if (ExitStateMachineBehaviour* exit = OpeningExit())
    exit->OnExit.Add(platform::Delegate<void()>::From(this, &RewardTransitionSceneView::RaiseAnimationEnded));
}

void RewardTransitionSceneView::OnDestroy() {
  if (ExitStateMachineBehaviour* exit = OpeningExit())
    exit->OnExit.Remove(
        platform::Delegate<void()>::From(this, &RewardTransitionSceneView::RaiseAnimationEnded));
}

// ---- the scene ----

namespace {

namespace ui = platform::ui;
using platform::GameObject;

// The beat falls halfway through the idle state and has to stay below IDLE_SECONDS to lie inside
// it. In the same way the Open state's events at 0.4 and 0.8 fit within its 1.2 seconds.
constexpr float IDLE_SECONDS = 2.0f;
constexpr float IDLE_BEAT_SECONDS = 1.0f;
constexpr float OPEN_SECONDS = 1.2f;

void BuildRewardTransitionScene(platform::Scene& /*scene*/) {
  GameObject& root = SceneWidgets::CanvasRoot("RewardTransition", 0);
  root.AddComponent<ui::GraphicRaycaster>();
  auto& view = root.AddComponent<RewardTransitionSceneView>();
  view.canvas = root.GetComponent<ui::Canvas>();
  view.hideOnAwake = true;
  view.sortOrderOverride = RewardTransitionSceneController::SORTING_ORDER;

  GameObject& background =
      SceneWidgets::FullScreenPanel(root.transform(), "Background", {0.12f, 0.08f, 0.16f, 0.92f});
  background.AddComponent<ui::Button>();
  view.backgroundButton = &background.AddComponent<ClickableButton>();

  GameObject& stage = SceneWidgets::UiStretched(root.transform(), "Stage");
  // The bank on its light panel, as on its tab.
  GameObject& panel = SceneWidgets::Centred(stage.transform(), "Panel", {900, 720});
  auto& panelImage = panel.AddComponent<ui::Image>();
  panelImage.set_sprite("ui_panel");
  // Lets taps on the panel pass through to the background button, which is the one that starts the
  // opening.
  panelImage.raycastTarget = false;
  PiggyBankView& bank = BuildPiggyBankView(stage.transform());
  view.piggyBankView = &bank;
  auto& events = stage.AddComponent<PiggyBankAnimationEvents>();
  view.animationEvents = &events;

  auto& animator = stage.AddComponent<platform::anim::Animator>();
  platform::Transform* bankTransform = &bank.transform();
  // The lambdas of both states hold a reference to the events component and a raw pointer to the
  // bank's transform. Both live on or under the same stage as the animator, so they share its
  // lifetime.
  animator.AddState({RewardTransitionSceneController::IDLE_STATE,
                     IDLE_SECONDS,
                     true,
                     {{IDLE_BEAT_SECONDS, [&events] { events.HandleIdleAnimation(); }}},
                     {},
                     {}});
  // The bank grows as it bursts open; its contents then go to the reward screen.
  animator.AddState({"Open",
                     OPEN_SECONDS,
                     false,
                     {{0.4f,
                       [bankTransform] {
                         bankTransform->set_localScale({1.15f, 1.15f, 1});
                       }},
                      {0.8f,
                       [bankTransform] {
                         // Scales are set outright, not multiplied: the bank goes from 1.15 to
                         // 1.3, not to 1.495.
                         bankTransform->set_localScale({1.3f, 1.3f, 1});
                       }}},
                     {},
                     {std::make_shared<ExitStateMachineBehaviour>()}});
  // Both states are added before the first is played by name.
  animator.Play(RewardTransitionSceneController::IDLE_STATE);
  view.transitionAnimator = &animator;
}

PLATFORM_SCENE("RewardTransition", &BuildRewardTransitionScene);

}  // namespace

}  // namespace hollin
