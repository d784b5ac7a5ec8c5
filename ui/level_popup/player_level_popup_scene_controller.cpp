/*
 * Builds the player level popup in code and runs its level-up flow. The scene builder creates the
 * objects and stores the pointers the rest needs in the view; QueueShow loads the scene and then
 * fills it, and OnShow binds the buttons. A level-up changes the level at once, then queues the
 * rewards, the HUD refresh, a refill of the popup and the sounds, in that order. The view and the
 * configuration are shared with the init command.
 */
#include "ui/level_popup/player_level_popup_scene_controller.h"

#include <memory>
#include <string>

#include "frame/commands/action_command.h"
#include "frame/commands/command_queue.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_commands.h"
#include "frame/scenes/scene_widgets.h"
#include "missions/i_level_reward_item_hook.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "ui/audio/audio_service.h"
#include "ui/hud/game_ui_scene_controller.h"
#include "ui/level_popup/init_player_level_popup_command.h"
#include "ui/level_popup/level_up_reward_configuration.h"
#include "ui/level_popup/provide_level_up_rewards_command.h"
#include "ui/xp/player_level_view.h"
#include "ui/xp/player_xp_service.h"

namespace hollin {

namespace {

namespace ui = platform::ui;
using platform::GameObject;

constexpr platform::Color INK{0.25f, 0.2f, 0.15f, 1};
constexpr platform::Color DIM{0, 0, 0, 0.6f};
constexpr platform::Color TRACK{0.85f, 0.78f, 0.66f, 1};
constexpr platform::Color GLOW{1, 0.92f, 0.55f, 0.9f};
constexpr platform::Color WHITE{1, 1, 1, 1};

const LevelUpRewardConfiguration& LoadedConfiguration() {
  // A static fallback, so callers always get a valid reference and may keep its address. It has
  // the default colours and no rewards.
  static const LevelUpRewardConfiguration none;
  const LevelUpRewardConfiguration* loaded = ConfigService::LoadIfPresent<LevelUpRewardConfiguration>();
  return loaded != nullptr ? *loaded : none;
}

ui::Text& Label(GameObject& parent, const char* name, platform::Vector2 size, platform::Vector2 offset,
                float fontSize) {
  GameObject& object = SceneWidgets::Centred(parent.transform(), name, size, offset);
  auto& label = object.AddComponent<ui::Text>();
  label.set_fontSize(fontSize);
  label.set_alignment(ui::TextAlignment::Center);
  label.set_wordWrapping(true);
  label.set_color(INK);
  // Labels lie over buttons, so they must not catch the pointer themselves.
  label.raycastTarget = false;
  return label;
}

// Creates the popup's objects with no level data in them; apart from the fixed cross, the texts
// stay unset until InitPlayerLevelPopupCommand runs. Siblings are made from back to front: the dim
// sheet before the frame, the track before the fill and the fill before its label.
void BuildPlayerLevelPopupScene(platform::Scene& /*scene*/) {
  const LevelUpRewardConfiguration& look = LoadedConfiguration();
  GameObject& root = SceneWidgets::CanvasRoot("PlayerLevelPopup", 0);
  root.AddComponent<ui::GraphicRaycaster>();
  auto& view = root.AddComponent<PlayerLevelPopupSceneView>();
  // Drawn in the UI service's stack order, over the board and the HUD.
  view.canvas = root.GetComponent<ui::Canvas>();
  view.canvasGroup = &root.AddComponent<ui::CanvasGroup>();
  view.hideOnAwake = true;
  // Colours are copied to the view because the init command reads them there, not from the
  // configuration.
  view.coreColorA = look.coreColorA;
  view.coreColorB = look.coreColorB;
  view.xpProgressBarColor = look.xpProgressBarColor;
  view.xpProgressBarFullColor = look.xpProgressBarFullColor;

  GameObject& dim = SceneWidgets::UiStretched(root.transform(), "BackgroundButton");
  dim.AddComponent<ui::Image>().set_color(DIM);
  view.backgroundButton = &dim.AddComponent<ui::Button>();

  GameObject& frame = SceneWidgets::Centred(root.transform(), "Frame", {900, 1160});
  view.moveRoot = &frame.transform();
  frame.AddComponent<ui::Image>().set_sprite("ui_panel");

  // The badge: a glow while a level-up waits, the coloured disc and the level on it.
  GameObject& completed = SceneWidgets::Centred(frame.transform(), "CompletedState", {300, 300}, {0, 400});
  auto& glow = completed.AddComponent<ui::Image>();
  glow.set_sprite("xp_ui");
  glow.set_color(GLOW);
  glow.raycastTarget = false;
  view.completedState = &completed;
  GameObject& badge = SceneWidgets::Centred(frame.transform(), "Badge", {230, 230}, {0, 400});
  auto& disc = badge.AddComponent<ui::Image>();
  disc.set_sprite("xp_ui");
  disc.raycastTarget = false;
  view.background = &disc;
  view.levelLabel = &Label(badge, "LevelLabel", {230, 230}, {}, 96);

  view.descriptionLabel = &Label(frame, "Description", {780, 150}, {0, 200}, 44);

  GameObject& track = SceneWidgets::Centred(frame.transform(), "XpTrack", {700, 70}, {0, 70});
  auto& trackImage = track.AddComponent<ui::Image>();
  trackImage.set_color(TRACK);
  trackImage.raycastTarget = false;
  GameObject& bar = SceneWidgets::Centred(frame.transform(), "XpProgress", {700, 70}, {0, 70});
  auto& fill = bar.AddComponent<ui::Image>();
  // The fill amount only has an effect on an image of the filled type; horizontal filling makes it
  // a progress bar over the track of equal size and position.
  fill.set_type(ui::ImageType::Filled);
  fill.set_fillMethod(ui::FillMethod::Horizontal);
  fill.set_fillAmount(0);
  fill.raycastTarget = false;
  view.progressFill = &fill;
  view.xpLabel = &Label(frame, "XpLabel", {700, 70}, {0, 70}, 44);

  view.rewardsLabel = &Label(frame, "RewardsLabel", {780, 80}, {0, -50}, 48);
  // Starts empty. The init command destroys all children of this row on each run, so nothing
  // permanent belongs in it.
  view.rewardContainer =
      &SceneWidgets::CentredRow(frame.transform(), "RewardContainer", {780, 200}, {0, -210}, 24).transform();

  GameObject& levelUp = SceneWidgets::Centred(frame.transform(), "LevelUpButton", {460, 150}, {0, -440});
  levelUp.AddComponent<ui::Image>().set_sprite("ui_button");
  view.levelUpButton = &levelUp.AddComponent<ui::Button>();
  // The init command and LevelUp switch the button on and off through this group's interactable
  // flag.
  view.levelUpButtonCanvasGroup = &levelUp.AddComponent<ui::CanvasGroup>();
  view.levelUpLabel = &Label(levelUp, "Label", {460, 150}, {}, 56);
  view.levelUpLabel->set_color(WHITE);

  GameObject& close = SceneWidgets::Centred(frame.transform(), "CloseButton", {110, 110}, {400, 530});
  close.AddComponent<ui::Image>().set_sprite("ui_button_pressed");
  view.closeButton = &close.AddComponent<ui::Button>();
  ui::Text& cross = Label(close, "Label", {110, 110}, {}, 60);
  cross.set_color(WHITE);
  cross.set_text("X");
}

// Registers the builder under the scene's name.
PLATFORM_SCENE("PlayerLevelPopup", &BuildPlayerLevelPopupScene);

void PlaySound(Sound sound) {
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(sound);
}

}  // namespace

void PlayerLevelPopupSceneController::Init() {
  ASceneController::Init();
  // Taken after the base class is initialised. The address stays valid even without loaded
  // content, since the fallback is static.
  configuration_ = &LoadedConfiguration();
}

void PlayerLevelPopupSceneController::QueueShow(CommandQueue& queue) {
  // The scene command applies UI states by the same rule as the hide that closes it; applying them on
  // the way in only left the popup's state behind once it closed.
  queue.Add(MakeLoadSceneCommand<PlayerLevelPopupSceneController>(true));
  // The command is constructed inside the lambda, when the queue reaches it. Its constructor looks
  // up the live popup, so constructing it here, before the scene is loaded, could capture a null
  // view.
  queue.Add(std::make_shared<ActionCommand>([] { InitPlayerLevelPopupCommand(false).Execute(); }));
}

void PlayerLevelPopupSceneController::OnShow() {
  // Goes through the controller's own queue, behind whatever is already waiting there, and Forget
  // means OnShow does not wait for it.
  GetCommandQueue().Add(std::make_shared<ActionCommand>([this] { BindButtons(); }));
  GetCommandQueue().Execute().Forget();
}

void PlayerLevelPopupSceneController::BindButtons() {
  PlayerLevelPopupSceneView* view = View();
  if (view == nullptr) return;
  const auto dismiss = platform::Event<>::Handler::From(this, &PlayerLevelPopupSceneController::Dismiss);
  const auto levelUp = platform::Event<>::Handler::From(this, &PlayerLevelPopupSceneController::LevelUp);
  for (ui::Button* button : {view->backgroundButton.get(), view->closeButton.get()}) {
    if (button == nullptr) continue;
    // A handler made from the same object and method matches the earlier one, so removing it first
    // keeps repeated shows from making one click act twice.
    button->onClick.Remove(dismiss);
    button->onClick.Add(dismiss);
  }
  if (ui::Button* button = view->levelUpButton.get()) {
    button->onClick.Remove(levelUp);
    button->onClick.Add(levelUp);
  }
}

void PlayerLevelPopupSceneController::Dismiss() {
  Hide();
}

// Performs one level-up per click. The level changes immediately, while everything that depends on
// it runs from the queue afterwards and so sees the new level.
void PlayerLevelPopupSceneController::LevelUp() {
  PlayerXpService* xp = PlayerXpService::TryGet();
  PlayerLevelPopupSceneView* view = View();
  if (xp == nullptr || !xp->CanLevelUp()) return;
  // Blocks further clicks until the queued init command sets the flag again, which leaves the
  // button usable if the XP already covers another level.
  if (view != nullptr && view->levelUpButtonCanvasGroup) view->levelUpButtonCanvasGroup->interactable = false;
  xp->SetLevel(xp->Level() + 1);
  if (view != nullptr) {
    // Must start before the queue runs, because the refill clears this list and destroys the old
    // items.
    for (ILevelRewardItem* item : view->rewardItems) item->PlayCollectAnimation();
  }

  CommandQueue& queue = GetCommandQueue();
  queue.Add(std::make_shared<ProvideLevelUpRewardsCommand>(configuration_));
  queue.Add(std::make_shared<ActionCommand>([] {
    // Service and HUD are looked up when the action runs, not captured at the click, so if either
    // has gone by then the refresh is skipped.
    PlayerXpService* service = PlayerXpService::TryGet();
    GameUiSceneController* hud = GameUiSceneController::Get();
    GameUiSceneView* hudView = hud != nullptr ? hud->View() : nullptr;
    if (service == nullptr || hudView == nullptr || !hudView->playerLevelView) return;
    hudView->playerLevelView->UpdateExperienceProgress(service->Amount(), service->Amount(), false);
  }));
  // The view is fixed now, but the level is read in Execute. Going from 4 to 5, the badge changes
  // from 5 to 6 and the new reward items play their show animation. A null view would be looked up
  // again by the constructor.
  queue.Add(std::make_shared<InitPlayerLevelPopupCommand>(true, view, configuration_));
  queue.Add(std::make_shared<ActionCommand>([] { PlaySound(Sound::btn_confirm); }));
  queue.Add(std::make_shared<ActionCommand>([] { PlaySound(Sound::mus_reward_levelup); }));
  queue.Execute().Forget();
}

}  // namespace hollin
