#include "missions/info/mission_info_scene_controller.h"

#include <string>
#include <utility>

#include "city/i_mission_completion_city_hook.h"
#include "economy/rewards/reward_context.h"
#include "frame/commands/action_command.h"
#include "frame/commands/async_action_command.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/scenes/scene_widgets.h"
#include "merge_board/missions/remove_consumed_items_command.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "missions/completion/mission_completion_commands.h"
#include "missions/configs/mission_config.h"
#include "missions/model/i_mission.h"
#include "missions/service/mission_service.h"
#include "platform/async/awaiters.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "save/game_data/game_data_service.h"
#include "ui/audio/audio_service.h"
#include "ui/game_ui_service.h"
#include "ui/interruptions/gameplay_interruption_service.h"

namespace hollin {

namespace {

namespace ui = platform::ui;
using platform::GameObject;

constexpr platform::Color INK{0.25f, 0.2f, 0.15f, 1};
constexpr platform::Color DIM{0, 0, 0, 0.6f};
// Below the popups, which may open over it.
constexpr int SORTING_ORDER = -1;

ui::Text& Label(GameObject& object, float size) {
  auto& label = object.AddComponent<ui::Text>();
  label.set_fontSize(size);
  label.set_alignment(ui::TextAlignment::Center);
  label.set_wordWrapping(true);
  label.set_color(INK);
  label.raycastTarget = false;
  return label;
}

ui::Button& TextButton(platform::Transform& parent, const char* name, platform::Vector2 size,
                       platform::Vector2 offset, const char* sprite, const std::string& text) {
  GameObject& object = SceneWidgets::Centred(parent, name, size, offset);
  object.AddComponent<ui::Image>().set_sprite(sprite);
  auto& button = object.AddComponent<ui::Button>();
  if (!text.empty()) Label(SceneWidgets::UiStretched(object.transform(), "Label"), 52).set_text(text);
  return button;
}

void BuildMissionInfoScene(platform::Scene& /*scene*/) {
  GameObject& root = SceneWidgets::CanvasRoot("MissionInfo", SORTING_ORDER);
  root.AddComponent<ui::GraphicRaycaster>();
  auto& view = root.AddComponent<MissionInfoSceneView>();
  view.canvasGroup = &root.AddComponent<ui::CanvasGroup>();
  view.hideOnAwake = true;

  GameObject& dim = SceneWidgets::UiStretched(root.transform(), "BackgroundCloseButton");
  auto& dimImage = dim.AddComponent<ui::Image>();
  dimImage.set_color(DIM);
  view.backgroundCloseButtonImage = &dimImage;
  view.backgroundCloseButtonOriginalAlpha = DIM.a;
  view.backgroundCloseButton = &dim.AddComponent<ui::Button>();

  GameObject& frame = SceneWidgets::Centred(root.transform(), "Frame", {940, 1100});
  view.moveRoot = &frame.transform();
  frame.AddComponent<ui::Image>().set_sprite("ui_panel");
  view.titleLabel = &Label(SceneWidgets::Centred(frame.transform(), "Title", {840, 120}, {0, 440}), 72);
  view.descriptionLabel =
      &Label(SceneWidgets::Centred(frame.transform(), "Description", {840, 120}, {0, 320}), 42);
  view.objectivesView = &SceneWidgets::Centred(frame.transform(), "Objectives", {840, 300}, {0, 100});
  view.rewardsView = &SceneWidgets::Centred(frame.transform(), "Rewards", {840, 160}, {0, -160});
  GameObject& buttons = SceneWidgets::Centred(frame.transform(), "Buttons", {840, 160}, {0, -420});
  view.buttonsView = &buttons;
  view.completeButton = &TextButton(buttons.transform(), "CompleteButton", {420, 140}, {0, 0}, "ui_button",
                                    Hook<ILocalizationHook>::Get().Translate("button_label_collect"));
  view.closeButton = &TextButton(frame.transform(), "CloseButton", {110, 110}, {420, 500},
                                 "ui_button_pressed", std::string());
}

PLATFORM_SCENE("MissionInfo", &BuildMissionInfoScene);

platform::async::Task<> WaitWhileBoardOpen(MergeSceneController* board,
                                           platform::async::CancellationToken token) {
  co_await platform::async::WaitWhile([board] { return board != nullptr && board->IsOpen(); },
                                      platform::Timing::Update, token);
}

void AddIfAny(CommandQueue& queue, std::shared_ptr<ICommand> command) {
  if (command != nullptr) queue.Add(std::move(command));
}

}  // namespace

// The two locks of one completion. Released once: by the closing step, which saves in between, or
// by the end of the queue's run whatever ended it.
class MissionInfoSceneController::CompletionLocks {
 public:
  explicit CompletionLocks(const void* owner) : owner_(owner) {
    if (auto* interruptions = GameplayInterruptionService::TryGet()) interruptions->Lock(owner_);
  }
  void LockSaving() {
    if (auto* save = GameDataService::TryGet()) save->LockSerialisation(owner_);
    savingLocked_ = true;
  }
  void Release(bool save) {
    if (released_) return;
    released_ = true;
    if (savingLocked_) {
      if (auto* data = GameDataService::TryGet()) {
        data->UnlockSerialisation(owner_);
        if (save) data->Serialize(false);
      }
    }
    if (auto* interruptions = GameplayInterruptionService::TryGet()) interruptions->Unlock(owner_);
  }

 private:
  const void* owner_;
  bool savingLocked_ = false;
  bool released_ = false;
};

void MissionInfoSceneController::Init() {
  ASceneController::Init();
  mergeBoard_ = MergeSceneController::Get();
  if (!Hook<IHudMissionsHook>::IsSet()) Hook<IHudMissionsHook>::Set(&hudHook_);
  MissionInfoSceneView* view = View();
  if (view == nullptr) return;
  if (ui::Button* button = view->completeButton.get())
    button->onClick.Add(platform::Event<>::Handler::FromLambda([this] { CompleteMissionPhase(); }));
  if (ui::Button* button = view->closeButton.get())
    button->onClick.Add(platform::Event<>::Handler::FromLambda([this] { CloseAction(); }));
  if (ui::Button* button = view->backgroundCloseButton.get())
    button->onClick.Add(platform::Event<>::Handler::FromLambda([this] { CloseAction(); }));
}

platform::async::Task<> MissionInfoSceneController::Close() {
  Hook<IHudMissionsHook>::ResetIf(&hudHook_);
  co_await ASceneController::Close();
}

void MissionInfoSceneController::HudHook::QueueShowMissionInfo(CommandQueue& queue,
                                                               const std::shared_ptr<IMission>& mission) {
  queue.Add(std::make_shared<ActionCommand>([mission] {
    MissionInfoSceneController* screen = MissionInfoSceneController::Get();
    if (screen == nullptr || mission == nullptr) return;
    mission->UpdateMissionProgress();
    screen->SetMission(mission);
    if (screen->activeMission == mission) screen->Show();
  }));
}

void MissionInfoSceneController::HudHook::QueueCheckForEndOfContent(CommandQueue& queue) {
  queue.Add(std::make_shared<CheckForEndOfContentCommand>());
}

void MissionInfoSceneController::SetMission(std::shared_ptr<IMission> mission) {
  if (mission == nullptr) return;
  if (mission->GetMissionPhase() == MissionPhase::Completed) {
    Log::Error(std::string(COMPLETED_MISSION_ERROR) + mission->Id() + ").");
    return;
  }
  activeMission = std::move(mission);
  isMissionPhaseCompletionLocked = false;
  MissionInfoSceneView* view = View();
  if (view == nullptr) return;
  const ILocalizationHook& texts = Hook<ILocalizationHook>::Get();
  const auto* config = dynamic_cast<const MissionConfig*>(&activeMission->MissionConfig());
  if (ui::Text* title = view->titleLabel.get())
    title->set_text(config ? texts.Translate(config->missionTitle) : "");
  if (ui::Text* description = view->descriptionLabel.get())
    description->set_text(config ? texts.Translate(config->missionDesc) : "");
}

void MissionInfoSceneController::CloseAction() {
  Hide();
}

void MissionInfoSceneController::CompleteMissionPhase() {
  const std::shared_ptr<IMission> mission = activeMission;
  if (mission == nullptr) return;
  if (mission->GetMissionPhase() == MissionPhase::Completed) {
    Log::Error(std::string(COMPLETED_PHASE_ERROR) + mission->Id() + ").");
    return;
  }
  if (isMissionPhaseCompletionLocked) return;

  auto locks = std::make_shared<CompletionLocks>(this);
  isMissionPhaseCompletionLocked = true;
  if (auto* screens = GameUIService::TryGet()) screens->DismissStack();
  const bool completable = mission->IsCompletable();
  if (auto* audio = AudioService::TryGet()) {
    audio->PlaySound(Sound::btn_confirm, 1);
    audio->PlaySound(Sound::mus_reward_mission_collect, 1);
  }
  locks->LockSaving();

  IMissionCompletionCityHook& city = Hook<IMissionCompletionCityHook>::Get();
  CommandQueue& queue = GetCommandQueue();
  MergeSceneController* board = mergeBoard_;
  queue.Add(std::make_shared<AsyncActionCommand>(
      [board](platform::async::CancellationToken token) { return WaitWhileBoardOpen(board, token); }));
  AddIfAny(queue, city.ApplyToggleStepsCommand(mission, true));
  if (completable) {
    for (RewardContext context : {RewardContext::MergeItem, RewardContext::Currency,
                                  RewardContext::DailyMission, RewardContext::CityProgression})
      queue.Add(std::make_shared<ApplyMissionRewardsCommand>(mission, context));
  }
  queue.Add(std::make_shared<RemoveConsumedItemsCommand>(mission));
  queue.Add(std::make_shared<RemoveConsumedCurrencyCommand>(mission));
  queue.Add(std::make_shared<CompleteMissionPhaseCommand>(mission));
  AddIfAny(queue, city.UpdateCityVehiclesCommand(false));
  AddIfAny(queue, city.UpdateToggleStepsCommand(nullptr));
  queue.Add(std::make_shared<ActionCommand>([mission, locks] {
    if (auto follow = Hook<IMissionCompletionCityHook>::Get().StartCameraVehicleFollowCommand(mission))
      Hook<IGameplayInterruptionHook>::Get().ScheduleInterruption(std::move(follow), 0);
    if (auto* missions = MissionService::TryGet()) missions->Refresh();
    locks->Release(true);
  }));
  queue.Add(std::make_shared<CheckForEndOfContentCommand>(mission));
  RunCompletion(std::move(locks)).Forget();
}

platform::async::Task<> MissionInfoSceneController::RunCompletion(std::shared_ptr<CompletionLocks> locks) {
  co_await GetCommandQueue().Execute();
  // A step that threw or a cancelled queue ends the run early; neither lock outlives it.
  locks->Release(false);
}

}  // namespace hollin
