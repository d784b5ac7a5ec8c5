#pragma once
// The booted game on the board screen with the real content, played through the engine's input
// simulation, with doubles in the board's neighbour hooks: the toasts, the undo stack, the tutorial,
// the HUD, the prompts and the perks.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/boot/boot_scene_controller.h"
#include "frame/signals/signal_bus_service.h"
#include "liveops/i_perks_hook.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_board/info_panel/action_tool_view.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_board/undo/i_undo_service.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/cooldowns/action_cooldown.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/consumable_component.h"
#include "merge_engine/items/components/item_with_charges_component.h"
#include "merge_engine/modules/module_utilities.h"
#include "messaging/i_board_prompts_hook.h"
#include "messaging/i_screen_notifications_hook.h"
#include "platform/audio/audio_middleware.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/testing/input_sim.h"
#include "save/game_data/game_data_service.h"
#include "tests/app/game_boot_fixture.h"
#include "ui/audio/audio_middleware_provider.h"
#include "ui/audio/audio_service.h"
#include "ui/hud/i_board_hud_hook.h"
#include "ui/xp/player_xp_service.h"

namespace hollin::testing {

struct ToastsDouble final : IScreenNotificationsHook {
  struct Toast {
    std::string message;
    platform::Transform* anchor;
    float fontSize;
    bool background;
  };
  std::vector<Toast> shown;
  void DisplayNotification(const NotificationConfig& config) override {
    shown.push_back(
        {config.message, config.displayOverUIElement, config.overrideFontSize, config.showBackGround});
  }
};

struct UndoDouble final : IUndoService {
  int clears = 0;
  void Clear() override { ++clears; }
};

struct TutorialDouble final : ITutorialHook {
  bool running = false;
  bool clicksAllowed = true;
  bool dragsAllowed = true;
  bool IsTutorialRunning() const override { return running; }
  bool IsMergeItemClickAllowed() const override { return clicksAllowed; }
  bool IsMergeItemDragAllowed() const override { return dragsAllowed; }
};

struct HudDouble final : IBoardHudHook {
  bool missionsOpen = false;
  int missionsClosed = 0;
  bool IsMissionUIOpen() const override { return missionsOpen; }
  void CloseMissionsList() override {
    missionsOpen = false;
    ++missionsClosed;
  }
};

struct PromptsDouble final : IBoardPromptsHook {
  int ratings = 0;
  int piggyKeys = 0;
  void ScheduleRatingPopup() override { ++ratings; }
  void ScheduleShowPiggyBankKeyPopup() override { ++piggyKeys; }
};

struct PerksDouble final : IPerksHook {
  bool piggyBank = false;
  bool IsPerkUnlocked(std::string_view perk) const override { return piggyBank && perk == "PiggyBankPerk"; }
};

class BoardFixture : public GameBootFixture {
 protected:
  void SetUp() override {
    GameBootFixture::SetUp();
    IBoardPromptsHook::ratingWasScheduledDuringCurrentSession = false;
    Hook<IScreenNotificationsHook>::Set(&toasts);
    Hook<IUndoService>::Set(&undo);
    Hook<IBoardHudHook>::Set(&hud);
    Hook<IBoardPromptsHook>::Set(&prompts);
    Hook<IPerksHook>::Set(&perks);
    input = std::make_unique<platform::testing::InputSim>(engine());
  }
  void TearDown() override {
    Hook<IScreenNotificationsHook>::Reset();
    Hook<IUndoService>::Reset();
    Hook<IBoardHudHook>::Reset();
    Hook<IBoardPromptsHook>::Reset();
    Hook<IPerksHook>::Reset();
    Hook<ITutorialHook>::ResetIf(&tutorial);
    GameBootFixture::TearDown();
  }

  // Boots, waits for the board to open and lets its layout and first automatic changes settle.
  void BootToBoard() {
    ASSERT_TRUE(Boot());
    // The board's clearing calls are counted here; tests of the real undo stack install it again.
    Hook<IUndoService>::Set(&undo);
    WaitForBoard();
  }
  // Saves, quits and starts again on the same data folder, back to the board.
  void Restart() {
    ASSERT_TRUE(GameDataService::Get().Serialize(false));
    BootSceneController::Reload();
    ASSERT_TRUE(RunUntilLoaded());
    WaitForBoard();
  }
  void WaitForBoard() {
    ASSERT_TRUE(RunUntil(
        [] { return MergeSceneController::Get() != nullptr && MergeSceneController::Get()->IsOpen(); }));
    // Past the automatic triggers of the first draw too (a tenth of a second): a bubble whose time ran
    // out while the game was closed has burst by then.
    Step(12);
  }

  MergeSceneController& Board() const { return *MergeSceneController::Get(); }
  MergeGrid& Main() const { return *InventoryService::Get().GetMainMergeGrid(); }
  const InventorySlotPtr& SlotAt(int index) const {
    return Main().GetInventory().Slots()[static_cast<std::size_t>(index)];
  }
  MergeSlotView& ViewAt(int index) const { return *Board().GetSlotViewForSlot(SlotAt(index)); }
  platform::Vector2 Centre(int index) const {
    platform::Vector3 p = ViewAt(index).Position();
    return {p.x, p.y};
  }
  std::string At(int index) const {
    const InventorySlotPtr& slot = SlotAt(index);
    return slot->IsEmpty() ? std::string("-") : slot->Item()->TemplateId();
  }
  // Puts a new item of the template into the slot (empty: clears it) and lets the board refresh.
  MergeItemPtr Put(int index, const std::string& templateId) {
    MergeItemPtr item = templateId.empty() ? nullptr : MergeItemService::Get().Create(templateId);
    // Boosters with charges start with one, as the content's board gives them.
    if (templateId == "scissors_0") item->AddComponent<ItemWithChargesComponent>().chargesLeft = 1;
    const auto* config = item != nullptr ? dynamic_cast<const MergeItemConfig*>(item->ItemConfig()) : nullptr;
    if (config != nullptr && config->IsConsumable()) item->AddComponent<ConsumableComponent>();
    SlotAt(index)->SetItem(item);
    Board().Refresh();
    Step(2);
    return item;
  }

  // Puts the item into the slot inside a bubble that ends `seconds` from now (ended when not above 0).
  MergeItemPtr PutInBubble(int index, const std::string& templateId, int seconds) {
    MergeItemPtr item = MergeItemService::Get().Create(templateId);
    item->AddComponent<BubbleComponent>().timerEndTimestamp = ModuleUtilities::NowUnixSeconds() + seconds;
    SlotAt(index)->SetItem(item);
    Board().Refresh();
    Step(2);
    return item;
  }

  // axe_2 of slot 1 begins its 300 s wait for its next coin now, so that it drops nothing meanwhile.
  void StartAxeWait() {
    const MergeItemPtr& axe = SlotAt(1)->Item();
    const auto& config = dynamic_cast<const MergeItemConfig&>(*axe->ItemConfig());
    const auto& cooldown = Main().GetMergeEngine().SubModules().GetSubModuleInstance<ActionCooldown>(
        config.AutoGeneratorCooldownSubModuleId(), config.autoGeneratorCooldownDefinition);
    const int64_t now = ModuleUtilities::NowUnixSeconds();
    // Its stored charges go first.
    CooldownData& data = axe->GetComponent<AutoGeneratorComponent>()->cooldownData;
    data = cooldown.Begin(now);
    for (int use = 0; use < 5 && cooldown.NextActivationIn(data, now).seconds == 0; ++use)
      data = cooldown.Activate(data, now);
  }

  void Tap(int index) {
    input->Tap(Centre(index));
    Step(2);
  }
  void Tap(platform::Vector2 at) {
    input->Tap(at);
    Step(2);
  }
  // Picks the item up and moves it over the other slot in six frames, still held.
  void HoldOver(int from, int to) {
    input->TouchBegin(0, Centre(from));
    Step();
    for (int i = 1; i <= 6; ++i) {
      const float t = static_cast<float>(i) / 6;
      input->TouchMove(0, {Centre(from).x + (Centre(to).x - Centre(from).x) * t,
                           Centre(from).y + (Centre(to).y - Centre(from).y) * t});
      Step();
    }
  }
  void Drag(int from, int to) { Drag(Centre(from), Centre(to)); }
  // Drags and lets every easing end.
  void Drag(platform::Vector2 from, platform::Vector2 to) {
    input->Drag(from, to, 8);
    Step(30);
  }

  // The bottom panel's shown buttons of type T (its action or transformer buttons), in their order.
  template <class T>
  std::vector<T*> PanelButtons() const {
    std::vector<T*> buttons;
    platform::ui::RectTransform& container = *Board().View()->actionToolView->buttonsContainer;
    for (int i = 0; i < container.childCount(); ++i) {
      platform::GameObject& child = container.GetChild(i)->gameObject();
      auto* button = child.GetComponent<T>();
      if (button != nullptr && child.activeSelf()) buttons.push_back(button);
    }
    return buttons;
  }

  std::vector<std::string> ToastMessages() const {
    std::vector<std::string> messages;
    for (const auto& toast : toasts.shown) messages.push_back(toast.message);
    return messages;
  }

  // The sound groups that started since the last call, oldest first, from the audio service's voice
  // table. Board sounds play a second, longer than the steps between two calls here.
  std::vector<std::string> TakeSounds() {
    std::vector<std::string> groups;
    auto* provider = dynamic_cast<AudioMiddlewareProvider*>(AudioService::Get().Provider());
    if (provider == nullptr || provider->Middleware() == nullptr) {
      ADD_FAILURE() << "the game's audio middleware did not load";
      return groups;
    }
    for (const platform::audio::Voice& voice : provider->Middleware()->Voices()) {
      if (voice.id <= heardUpTo_) continue;
      heardUpTo_ = voice.id;
      groups.push_back(voice.group);
    }
    return groups;
  }

  void InstallTutorial() { Hook<ITutorialHook>::Set(&tutorial); }

  // The player at this level as the HUD shows it (the save keeps one less), as after a level-up: the
  // daily missions open at 3, the market at 5.
  static void ReachLevel(int shownLevel) { PlayerXpService::Get().SetLevel(shownLevel - 1); }

  ToastsDouble toasts;
  UndoDouble undo;
  TutorialDouble tutorial;
  HudDouble hud;
  PromptsDouble prompts;
  PerksDouble perks;
  std::unique_ptr<platform::testing::InputSim> input;

 private:
  std::uint64_t heardUpTo_ = 0;
};

}  // namespace hollin::testing
