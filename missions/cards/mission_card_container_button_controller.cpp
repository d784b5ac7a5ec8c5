/*
 * Turns a tap on a mission card into opening that mission and keeps the card's tag text in line
 * with where the camera looks. Setup takes the mission and context, derives the flags, label
 * override and pin position from them, and has BindTapActions build two actions: one that opens
 * and one that also scrolls the town. ButtonClicked picks between them with OpensAtOnce, the range
 * test that Update also uses for the label. The pin flow and the scroll run as coroutines that
 * outlast the tap, so they work on copies of the mission and pin key, not on the card's fields.
 */
#include "missions/cards/mission_card_container_button_controller.h"

#include <string>
#include <utility>

#include "city/i_mission_card_world_hook.h"
#include "city/missions/city_mission_properties.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/scenes/scene_commands.h"
#include "frame/utils/task_extensions.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "missions/configs/mission_config.h"
#include "missions/i_hud_missions_hook.h"
#include "missions/model/i_mission.h"
#include "missions/model/mission_manager.h"
#include "missions/pins/mission_pin_key.h"
#include "missions/service/mission_service.h"
#include "missions/toggles/toggling_step.h"
#include "platform/async/awaiters.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "tutorial/i_tutorial_story_hook.h"
#include "ui/audio/audio_service.h"
#include "ui/game_ui_service.h"
#include "ui/hud/game_ui_scene_controller.h"
#include "ui/input/input_service.h"
#include "ui/interruptions/gameplay_interruption_service.h"
#include "ui/localization/localization_service.h"

namespace hollin {

namespace {

// Waited once after the merge board is hidden and once after the pin is punched, so a tap that
// needs both opens the mission after about 0.6 s.
constexpr float FOCUS_STEP_WAIT_SECONDS = 0.3f;

// Null both for a config of another class and for a config without a step, so callers need a
// single test. The pointer is borrowed from the mission's config.
const TogglingStep* StepOf(const IMission& mission) {
  const auto* config = dynamic_cast<const MissionConfig*>(&mission.MissionConfig());
  return config != nullptr ? config->togglingStep : nullptr;
}

// By the rule the screens follow: no states while no tutorial decides them, or while one runs.
void ApplyUIState(UIState state) {
  GameUIService* screens = GameUIService::TryGet();
  if (screens != nullptr && ShouldApplySceneUIState()) screens->ApplyUIState(state);
}

// What a tap that opens by the pin holds from its first step to its last, given back on every way out:
// a step that fails or a wait that is cancelled must not leave the game without input. Each flow owns
// its own locks, so two flows never release each other's.
class FocusLocks {
 public:
  // The object's own address is the key for the tutorial and interruption locks, so the destructor
  // has to run on the very object that took them.
  FocusLocks() {
    Hook<ITutorialStoryHook>::Get().StopTutorialStarts(this);
    ApplyUIState(UIState::WorldNotInteractive);
    if (InputService* inputs = InputService::TryGet())
      input_ = inputs->LockInput("MissionCardContainerButton");
    if (auto* interruptions = GameplayInterruptionService::TryGet()) interruptions->Lock(this);
  }
  // A copy would have another address and would, when destroyed, give back locks it never took.
  FocusLocks(const FocusLocks&) = delete;
  FocusLocks& operator=(const FocusLocks&) = delete;
  ~FocusLocks() {
    Hook<ITutorialStoryHook>::Get().ResumeTutorialStarts(this);
    input_.Release();
    if (auto* interruptions = GameplayInterruptionService::TryGet()) interruptions->Unlock(this);
  }

 private:
  InputLock input_;
};

}  // namespace

void MissionCardContainerButtonController::Awake() {
  button = gameObject().GetComponent<platform::ui::Button>();
}

void MissionCardContainerButtonController::OnDestroy() {
  // BindTapActions sets both actions whenever it runs, so either one being set tells that the
  // handler may be on the button. The handler is built anew from the same object and method, which
  // is what Remove matches.
  if (button && (openClick || gotoClick))
    button->onClick.Remove(
        platform::Event<>::Handler::From(this, &MissionCardContainerButtonController::ButtonClicked));
}

// May be called again and again on a pooled card, so each value derived from the mission is
// written anew. A null mission is accepted: config and landmark are then null, both kind flags
// false and the key 0.
void MissionCardContainerButtonController::Setup(const std::shared_ptr<IMission>& mission,
                                                 MissionCardContext context) {
  activeMission = mission;
  activeMissionHasTogglingSteps = mission != nullptr && mission->MissionConfig().HasTogglingSteps();
  activeMissionHashCode = mission != nullptr ? MissionPinKey::For(mission->Id()) : 0;
  missionCardContext = context;
  const auto* config =
      mission != nullptr ? dynamic_cast<const MissionConfig*>(&mission->MissionConfig()) : nullptr;
  const LandmarkMissionProperties* landmark =
      config != nullptr ? config->GetCustomProperty<LandmarkMissionProperties>() : nullptr;
  isLandmarkMission = landmark != nullptr;
  isAreaUnlockMission = config != nullptr && config->HasCustomProperty<AreaUnlockMissionProperties>();

  buttonLabelTextOverride.clear();
  const LocalizationService* loca = LocalizationService::TryGet();
  if (landmark != nullptr) {
    const MissionService* missions = MissionService::TryGet();
    const MissionManager* manager = missions != nullptr ? missions->GetMissionManager() : nullptr;
    // Zero-based place of the mission among its landmark's configs, -1 while not found. The third
    // config gives 2, and the label is built with "3".
    int position = -1;
    if (manager != nullptr) {
      for (const auto& [landmarkId, configs] : manager->AllLandmarkMissions()) {
        if (landmarkId != landmark->LandmarkId()) continue;
        for (std::size_t i = 0; i < configs.size() && position < 0; ++i) {
          if (configs[i] != nullptr && configs[i]->id == mission->Id()) position = static_cast<int>(i);
        }
        break;
      }
    }
    if (position >= 0 && loca != nullptr)
      buttonLabelTextOverride = loca->GetLocalizedText(LANDMARK_LEVEL_KEY, {std::to_string(position + 1)});
  } else if (isAreaUnlockMission && mission->IsCompletable() && loca != nullptr) {
    // isAreaUnlockMission is true only when a config was found, so the mission is not null here.
    // The override is decided once per Setup, not followed from frame to frame.
    buttonLabelTextOverride = loca->GetLocalizedText(UNLOCK_LABEL_KEY);
  }

  // Rebound whenever the context differs from the one they were made for: a pooled card moved to the
  // area list must open the area list's way.
  if ((!openClick && !gotoClick) || boundContext_ != context) BindTapActions(context);

  // Reset first, so a reused card does not keep the pin position of its previous mission when the
  // new one has no step or no known location.
  activeMissionPosition = {};
  if (const TogglingStep* step = mission != nullptr ? StepOf(*mission) : nullptr) {
    if (auto location = Hook<IMissionCardWorldHook>::Get().StepPinLocation(*step))
      activeMissionPosition = *location;
  }
}

void MissionCardContainerButtonController::BindTapActions(MissionCardContext context) {
  // Covers a Setup that comes before Awake has filled the field.
  if (!button) button = gameObject().GetComponent<platform::ui::Button>();
  if (button) {
    const auto handler =
        platform::Event<>::Handler::From(this, &MissionCardContainerButtonController::ButtonClicked);
    // Removing before adding keeps the handler on the button once, however often a change of
    // context binds again.
    button->onClick.Remove(handler);
    button->onClick.Add(handler);
  }
  // The area list opens the mission directly; the other contexts go by way of the board and the
  // pin.
  const bool areaList = context == MissionCardContext::AreaListWidget;
  std::function<void()> open = areaList ? std::function<void()>([this] { OpenMissionInfo(); })
                                        : std::function<void()>([this] { OpenMissionInfoFocusingOnPin(); });
  openClick = open;
  // Takes its own copy of the open action, so scrolling and opening always use the way chosen for
  // this context.
  gotoClick = [this, open] { GotoMission(open); };
  boundContext_ = context;
}

void MissionCardContainerButtonController::EnableButtonVisuals() {
  if (buttonVisualsContainer) buttonVisualsContainer->SetActive(true);
  isButtonVisualsEnabled = true;
  // The colour is picked at this call only; a phase that becomes completable later shows its
  // colour at the next call.
  const bool completable =
      activeMission != nullptr && activeMission->GetMissionPhaseState() == MissionPhaseState::Completable;
  if (buttonVisualsImage)
    buttonVisualsImage->set_color(completable ? completableButtonColor : inProgressButtonColor);
}

void MissionCardContainerButtonController::DisableButtonVisuals() {
  if (buttonVisualsContainer) buttonVisualsContainer->SetActive(false);
  isButtonVisualsEnabled = false;
}

// A mission without toggling steps never reaches the range test, so its position, which may be the
// zero default, does not matter.
bool MissionCardContainerButtonController::OpensAtOnce(const platform::Vector3& lookAt) const {
  return !activeMissionHasTogglingSteps ||
         Hook<IMissionCardWorldHook>::Get().IsWithinFocusRange(lookAt, activeMissionPosition);
}

void MissionCardContainerButtonController::Update() {
  if (!isButtonVisualsEnabled || !buttonVisualsLabel || activeMission == nullptr) return;
  std::string text = buttonLabelTextOverride;
  if (text.empty()) {
    const std::optional<platform::Vector3> lookAt = Hook<IMissionCardWorldHook>::Get().CameraLookAtPosition();
    // While the camera position is unknown, a mission with toggling steps is labelled with the
    // "Go" text.
    const bool open = !activeMissionHasTogglingSteps || (lookAt && OpensAtOnce(*lookAt));
    const LocalizationService* loca = LocalizationService::TryGet();
    const char* key = open ? OPEN_LABEL_KEY : GOTO_LABEL_KEY;
    // Without a localization service the key itself is shown.
    text = loca != nullptr ? loca->GetLocalizedText(key) : key;
  }
  // Set only on a change: a new text lays the label out again.
  if (buttonVisualsLabel->text() != text) buttonVisualsLabel->set_text(text);
}

void MissionCardContainerButtonController::ButtonClicked() {
  const float now = platform::Time::time;
  // After a tap accepted at 10.0 s, one at 10.5 is dropped and one at 10.8 passes. Dropped taps do
  // not move the stored time, so steady tapping cannot block the button for good. The flag lets
  // the first tap through even when game time is still below 0.7 s.
  if (hasAcceptedClick_ && now - buttonLastClickedTime < BUTTON_DOUBLE_CLICK_PREVENT_DURATION) return;
  // Tested before the time is stored, so a tap on a card without a mission does not start the
  // waiting period.
  if (activeMission == nullptr) return;
  IMissionCardWorldHook& world = Hook<IMissionCardWorldHook>::Get();
  const platform::Vector3 lookAt = world.CameraLookAtPosition().value_or(platform::Vector3{});
  hasAcceptedClick_ = true;
  buttonLastClickedTime = now;
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::btn_goto);
  // Story missions open in place wherever the camera looks.
  const bool openAtOnce = Hook<IHudMissionsHook>::Get().IsStoryMission(*activeMission) || OpensAtOnce(lookAt);
  const std::function<void()>& action = openAtOnce ? openClick : gotoClick;
  if (action) action();
}

void MissionCardContainerButtonController::OpenMissionInfo() {
  if (GameUiSceneController* hud = GameUiSceneController::Get()) hud->OpenMissionInfo(activeMission);
}

void MissionCardContainerButtonController::OpenMissionInfoFocusingOnPin() {
  SafeFireAndForget(FocusOnPinThenOpen(activeMission, activeMissionHashCode));
}

// Holds only what it was given: the card may be despawned or set up for another mission meanwhile.
platform::async::Task<> MissionCardContainerButtonController::FocusOnPinThenOpen(
    std::shared_ptr<IMission> mission, int pinKey) {
  // Lives in the coroutine's frame, so the locks last across both waits and are given back when
  // the flow ends, after the mission was told to open.
  const FocusLocks locks;

  MergeSceneController* board = MergeSceneController::Get();
  if (board != nullptr && board->IsOpen()) {
    board->Hide();
    platform::async::Task<> wait = platform::async::DelaySeconds(FOCUS_STEP_WAIT_SECONDS);
    co_await wait;
  }
  IMissionCardWorldHook& world = Hook<IMissionCardWorldHook>::Get();
  // Without a pin there is nothing to punch and no second wait.
  if (world.HasMissionPin(pinKey)) {
    world.PunchMissionPin(pinKey);
    platform::async::Task<> wait = platform::async::DelaySeconds(FOCUS_STEP_WAIT_SECONDS);
    co_await wait;
  }
  ApplyUIState(UIState::World);
  if (GameUiSceneController* hud = GameUiSceneController::Get()) hud->OpenMissionInfo(mission);
}

// The scroll is started but not awaited, so the action runs while the camera moves. When that
// action goes by the pin, the pin can be punched twice: once by the action and once when the
// scroll arrives.
void MissionCardContainerButtonController::GotoMission(const std::function<void()>& actionWhileScrolling) {
  SafeFireAndForget(ScrollTo());
  if (actionWhileScrolling) actionWhileScrolling();
}

platform::async::Task<> MissionCardContainerButtonController::ScrollTo() {
  // Keeps the mission alive and fixed while the camera moves, even if the card is set up for
  // another one.
  const std::shared_ptr<IMission> mission = activeMission;
  IMissionCardWorldHook& world = Hook<IMissionCardWorldHook>::Get();
  // One scroll at a time: a second request ends here, yet GotoMission still runs its open action.
  if (mission == nullptr || world.IsScrollingToMission()) co_return;
  if (dynamic_cast<const MissionConfig*>(&mission->MissionConfig()) == nullptr) co_return;
  const TogglingStep* step = StepOf(*mission);
  if (step == nullptr) co_return;
  const std::optional<platform::Vector3> target = world.StepPinLocation(*step);
  if (!target) {
    if (platform::Application::isDevelopmentBuild())
      Log::Error(std::string(NO_CONTAINER_ERROR) + step->name());
    co_return;
  }
  const int pinKey = MissionPinKey::For(mission->Id());
  // The last read of a field comes before the wait. What follows uses only locals, so the card may
  // be gone when the camera arrives.
  platform::async::Task<> move = world.ScrollToMission(*target, isAreaUnlockMission);
  co_await move;
  if (world.HasMissionPin(pinKey)) world.PunchMissionPin(pinKey);
}

}  // namespace hollin
