/*
 * Lets tests drive the real HUD and read back, as plain strings, what it asked of its neighbours.
 * The fixture owns one call list and the doubles, hands each double a pointer to that list and
 * installs the doubles in the hooks before the boot. A direct call is noted at once, while a queue
 * call adds a command that makes its note only when the queue reaches it. Tests set the doubles'
 * public fields to choose the answers the HUD gets, and TearDown empties the hooks before the
 * doubles are destroyed.
 */
#pragma once
// The whole game booted to the board with the HUD's own board hook, and doubles for the HUD's
// neighbours that are not built yet. Every double notes its calls in one list; what it queues on the
// HUD's queue is noted when it runs ("run ..."), so a test sees both the order and that it ran.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "city/i_hud_city_hook.h"
#include "economy/energy/i_energy_purchase_hook.h"
#include "frame/commands/action_command.h"
#include "frame/commands/command_queue.h"
#include "frame/commands/i_gameplay_interrupt_command.h"
#include "liveops/i_live_ops_hud_hook.h"
#include "liveops/live_ops_activity_updated_signal.h"
#include "messaging/i_in_game_notifications_hook.h"
#include "missions/i_hud_missions_hook.h"
#include "missions/model/i_mission.h"
#include "platform/async/awaiters.h"
#include "platform/engine/transform.h"
#include "shop/i_shop_hud_hook.h"
#include "tests/app/board_fixture.h"
#include "ui/clickables/clickable_button.h"
#include "ui/hud/game_ui_scene_controller.h"
#include "ui/hud/i_hud_screens_hook.h"
#include "ui/states/ui_group.h"

namespace hollin::testing {

// The one list shared by all doubles, which is what makes the order of calls across different
// neighbours visible.
struct HudCalls {
  std::vector<std::string> list;
  void Note(std::string call) { list.push_back(std::move(call)); }
  // A command that notes "run <what>" when its turn comes.
  std::shared_ptr<ActionCommand> Run(std::string what) {
    // The command holds a bare pointer to this object, so the list must outlive any queue that
    // still holds the command.
    return std::make_shared<ActionCommand>([this, what] { Note("run " + what); });
  }
  // Hands the notes over and leaves the list empty, so the next Take shows only what happened in
  // between.
  std::vector<std::string> Take() { return std::exchange(list, {}); }
};

// Plays the missions side. A test points `story` or `daily` at a mission to give it that kind, and
// calls `onOpen` or `onClose` to act as the missions view.
struct MissionsDouble final : IHudMissionsHook {
  explicit MissionsDouble(HudCalls& calls) : calls(&calls) {}
  HudCalls* calls;
  const IMission* story = nullptr;
  const IMission* daily = nullptr;
  std::function<void()> onOpen;
  std::function<void()> onClose;

  // Compares addresses, not ids: another object with the same id does not count, and the default
  // null matches no mission.
  bool IsStoryMission(const IMission& mission) const override { return &mission == story; }
  bool IsDailyMission(const IMission& mission) const override { return &mission == daily; }
  void QueuePlayStoryMission(CommandQueue& queue, const std::shared_ptr<IMission>& mission) override {
    queue.Add(calls->Run("story " + mission->Id()));
  }
  void QueueShowMissionInfo(CommandQueue& queue, const std::shared_ptr<IMission>& mission) override {
    queue.Add(calls->Run("mission info " + mission->Id()));
  }
  void QueueSetupMissionsView(CommandQueue& queue) override { queue.Add(calls->Run("setup missions view")); }
  void QueueUpdateMissionsView(CommandQueue& queue) override {
    queue.Add(calls->Run("update missions view"));
  }
  void QueueCheckForEndOfContent(CommandQueue& queue) override { queue.Add(calls->Run("end of content")); }
  void ScrollMissionsViewToBottom() override { calls->Note("scroll to bottom"); }
  void CloseMissionsView() override { calls->Note("close missions view"); }
  // Keeps a single pair of listeners; adding again replaces the former pair.
  void AddMissionsViewListeners(std::function<void()> open, std::function<void()> close) override {
    onOpen = std::move(open);
    onClose = std::move(close);
  }
  void RemoveMissionsViewListeners() override {
    onOpen = nullptr;
    onClose = nullptr;
  }
};

// One object answers both shop hooks, so the HUD and the scene side see the same `open` and
// `initialized` state.
struct ShopDouble final : IShopHudHook, IShopSceneHook {
  explicit ShopDouble(HudCalls& calls) : calls(&calls) {}
  HudCalls* calls;
  bool open = false;
  bool initialized = false;
  platform::Event<> initializeSuccess;

  void OpenShop(ShopTapSource source, const std::string& detail, ShopSection section) override {
    // The enums are written as numbers: source 2, detail "x" and section 0 give "open shop 2 x 0".
    calls->Note("open shop " + std::to_string(static_cast<int>(source)) + " " + detail + " " +
                std::to_string(static_cast<int>(section)));
  }
  bool IsShopOpen() const override { return open; }
  void DismissShop() override { calls->Note("dismiss shop"); }
  void HideShop() override { calls->Note("hide shop"); }
  bool IsPurchasingInitialized() const override { return initialized; }
  // Only stores the handler. Setting `initialized` raises nothing, so a test that wants the signal
  // invokes the event itself.
  void AddInitializeSuccessListener(const InitializeSuccessHandler& handler) override {
    initializeSuccess += handler;
  }
  void RemoveInitializeSuccessListener(const InitializeSuccessHandler& handler) override {
    initializeSuccess -= handler;
  }
  void QueueTryShowOffer(CommandQueue& queue) override { queue.Add(calls->Run("offer check")); }
  // As the shop's HUD button does: a click asks for the button's own section.
  void InitHudShopButton(AClickable& button, std::function<void(ShopSection)> toggle) override {
    button.AddOnClick(
        IClickable::ClickHandler::FromLambda([toggle](IClickable&) { toggle(ShopSection::None); }));
  }
};

// A popup that finishes at once.
class PopupDouble final : public IGameplayInterruptCommand {
 public:
  explicit PopupDouble(HudCalls& calls) : calls_(&calls) {}
  int Priority() const override { return 1; }
  const std::vector<UIState>& TargetedUiStates() const override { return states_; }
  platform::async::Task<> Execute(platform::async::CancellationToken /*token*/) override {
    calls_->Note("activity popup shown");
    // Raised without waiting for a frame, and after the note, so a listener already finds the
    // popup in the list.
    OnFinished.Invoke();
    co_return;
  }

 private:
  HudCalls* calls_;
  // None too: without a tutorial service the board's state is not applied.
  std::vector<UIState> states_{UIState::None, UIState::Merge, UIState::World, UIState::Default};
};

struct LiveOpsDouble final : ILiveOpsHudHook {
  explicit LiveOpsDouble(HudCalls& calls) : calls(&calls) {}
  HudCalls* calls;
  // Makes a new popup for every signal. The note made here shows that a popup was asked for; the
  // popup adds its own when it executes.
  std::shared_ptr<IGameplayInterruptCommand> GetLiveOpsActivityPopup(
      const LiveOpsActivityUpdatedSignal& signal) override {
    calls->Note("activity popup for " + signal.Data + (signal.IsActivityEnded ? " ended" : ""));
    return std::make_shared<PopupDouble>(*calls);
  }
  void QueueUpdateLiveOpsIcons(CommandQueue& queue) override { queue.Add(calls->Run("live-ops icons")); }
  void InitMergeEventLevelView() override { calls->Note("merge event level view"); }
};

// Answers from two settable names, so a test can place the player in an area or tell the HUD which
// area comes first.
struct CityDouble final : IHudCityHook {
  explicit CityDouble(HudCalls& calls) : calls(&calls) {}
  HudCalls* calls;
  std::string current;
  std::string first = "area_intro";
  std::string CurrentAreaName() const override { return current; }
  std::string FirstConfiguredAreaName() const override { return first; }
  void ShowAreaPopup() override { calls->Note("area popup"); }
  void QueueRefreshAreaPopup(CommandQueue& queue, const std::string& area) override {
    queue.Add(calls->Run("refresh area popup " + area));
  }
  void QueueGoToArea(CommandQueue& queue, const std::string& area) override {
    queue.Add(calls->Run("go to " + area));
  }
  void InitAreaWidget() override { calls->Note("area widget"); }
  void DisposeAreaWidget() override { calls->Note("area widget disposed"); }
  void ShowCityPopup() override { calls->Note("city popup"); }
};

struct EnergyPurchaseDouble final : IEnergyPurchaseHook {
  explicit EnergyPurchaseDouble(HudCalls& calls) : calls(&calls) {}
  HudCalls* calls;
  void QueueCheckResetEnergyPurchasable(CommandQueue& queue) override {
    queue.Add(calls->Run("check energy purchase reset"));
  }
  void QueueShowPurchaseEnergyPopup(CommandQueue& queue) override { queue.Add(calls->Run("energy popup")); }
};

// The settings screen takes `settingsFrames` frames to open.
struct ScreensDouble final : IHudScreensHook {
  explicit ScreensDouble(HudCalls& calls) : calls(&calls) {}
  HudCalls* calls;
  int settingsFrames = 0;
  // Defined further down, because it needs the complete FramesCommand.
  void QueueShowSettings(CommandQueue& queue) override;
  void QueueShowPlayerLevelPopup(CommandQueue& queue) override {
    queue.Add(calls->Run("player level popup"));
  }
};

// Stands for a screen that takes time: it holds its place in the queue for the given number of
// frames and only then makes its note.
class FramesCommand final : public AAsyncCommand {
 public:
  FramesCommand(HudCalls& calls, int frames) : calls_(&calls), frames_(frames) {}
  platform::async::Task<> Execute(platform::async::CancellationToken /*token*/) override {
    // With a count of 0 the loop is skipped and the note is made at once. The token is not looked
    // at here.
    for (int i = 0; i < frames_; ++i) co_await platform::async::NextFrame();
    calls_->Note("run settings");
  }

 private:
  HudCalls* calls_;
  int frames_;
};

inline void ScreensDouble::QueueShowSettings(CommandQueue& queue) {
  // The count is copied when the command is queued, so a later change of `settingsFrames` affects
  // only commands queued after it.
  queue.Add(std::make_shared<FramesCommand>(*calls, settingsFrames));
}

struct InGameNotificationsDouble final : IInGameNotificationsHook {
  explicit InGameNotificationsDouble(HudCalls& calls) : calls(&calls) {}
  HudCalls* calls;
  // Invoking this event plays the part of the notifications having changed.
  platform::Event<> changed;
  void AddChangedListener(const ChangedHandler& handler) override { changed += handler; }
  void RemoveChangedListener(const ChangedHandler& handler) override { changed -= handler; }
  void QueueUpdateInGameNotifications(CommandQueue& queue) override {
    queue.Add(calls->Run("in-game notifications"));
  }
};

// Tests derive from this, call BootToBoard, and then compare what `calls` has gathered with what
// they expect.
class HudFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    // The HUD's own board hook, not the board tests' double.
    Hook<IBoardHudHook>::Reset();
    // The hooks take plain pointers to members of this fixture; nothing is handed over, so they
    // must be emptied while the fixture still lives.
    Hook<IHudMissionsHook>::Set(&missions);
    Hook<IShopHudHook>::Set(&shop);
    // The same object goes into two hooks, each through its own interface, and each hook is reset
    // separately in TearDown.
    Hook<IShopSceneHook>::Set(&shop);
    Hook<ILiveOpsHudHook>::Set(&liveOps);
    Hook<IHudCityHook>::Set(&city);
    Hook<IEnergyPurchaseHook>::Set(&energy);
    Hook<IHudScreensHook>::Set(&screens);
    Hook<IInGameNotificationsHook>::Set(&notifications);
  }
  // The doubles leave their hooks first, so the base teardown runs without them.
  void TearDown() override {
    Hook<IHudMissionsHook>::Reset();
    Hook<IShopHudHook>::Reset();
    Hook<IShopSceneHook>::Reset();
    Hook<ILiveOpsHudHook>::Reset();
    Hook<IHudCityHook>::Reset();
    Hook<IEnergyPurchaseHook>::Reset();
    Hook<IHudScreensHook>::Reset();
    Hook<IInGameNotificationsHook>::Reset();
    BoardFixture::TearDown();
  }

  // The buyable service installs the real energy purchase at its start; the double replaces it after.
  void BootToBoard() {
    BoardFixture::BootToBoard();
    Hook<IEnergyPurchaseHook>::Set(&energy);
  }

  // Goes straight through the pointer, so it may be used only once the HUD scene is there, after
  // BootToBoard.
  GameUiSceneController& Hud() const { return *GameUiSceneController::Get(); }
  GameUiSceneView& HudView() const { return *Hud().View(); }

  // Shows only the HUD group that holds `button` (HUD elements may share a place in different UI
  // states), then taps the button's centre.
  void TapHud(ClickableButton& button) {
    // The groups stay as this leaves them after the tap, so a later check must not count on the
    // groups the UI state had shown. For a button outside any group, every group is hidden.
    UIGroup* own = button.GetComponentInParent<UIGroup>(true);
    for (UIGroup* group : HudView().GetComponentsInChildren<UIGroup>(true)) {
      group == own ? group->Show(false) : group->Hide(false);
    }
    // Read after the groups have been switched; the depth is dropped because a tap is a point on
    // the screen.
    const platform::Vector3 centre = button.transform().position();
    Tap(platform::Vector2{centre.x, centre.y});
  }

  // Declared before the doubles because they take its address when they are built; it is also
  // destroyed after them.
  HudCalls calls;
  MissionsDouble missions{calls};
  ShopDouble shop{calls};
  LiveOpsDouble liveOps{calls};
  CityDouble city{calls};
  EnergyPurchaseDouble energy{calls};
  ScreensDouble screens{calls};
  InGameNotificationsDouble notifications{calls};
};

}  // namespace hollin::testing
