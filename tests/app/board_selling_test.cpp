// Selling, trashing and taking it back on the booted board, with the economy's item prices.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "economy/currency/currency_service.h"
#include "merge_board/info_panel/action_button.h"
#include "merge_board/info_panel/action_tool_view.h"
#include "merge_board/selling/dispose_merge_item_command.h"
#include "merge_board/undo/undo_dispose_item_action.h"
#include "merge_board/undo/undo_service.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/items/components/blocked_component.h"
#include "platform/async/cancellation.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "tests/app/board_fixture.h"
#include "tests/app/item_pricing_double.h"
#include "tests/app/tracked_events.h"
#include "ui/labels/ui_view_helper.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {
namespace {

class BoardSelling : public testing::BoardFixture {
 protected:
  // Pricing is hooked for each test before its board boots. The undo and tracking hooks are left
  // to BootToSellingBoard.
  void SetUp() override {
    BoardFixture::SetUp();
    Hook<IItemPricingService>::Set(&pricing);
  }
  // The hooks hold addresses of members of this fixture, so they are released before the base
  // class tears the game down. Tracking is released here also for a test that hooked only the
  // pricing.
  void TearDown() override {
    Hook<IItemPricingService>::ResetIf(&pricing);
    Hook<ITrackingHook>::ResetIf(&tracking);
    BoardFixture::TearDown();
  }
  // The booted board with the real undo stack and the sale events recorded.
  void BootToSellingBoard() {
    // Tests that look at UndoOffered or at the recorded events boot through here; a plain
    // BootToBoard does not set these two hooks.
    BootToBoard();
    Hook<IUndoService>::Set(&UndoService::Get());
    Hook<ITrackingHook>::Set(&tracking);
  }
  int Coins() const { return CurrencyService::Get().GetBalance("SoftCurrency"); }
  // Null when there is no popup controller or it holds no config, so callers check the result
  // before they read from it.
  const GenericPopupConfig* Popup() const {
    const PopupsSceneController* popups = PopupsSceneController::Get();
    return popups != nullptr ? popups->PopupConfig() : nullptr;
  }
  // Presses the popup's button (0: the first) as the popup runs it after closing.
  void Press(std::size_t button) {
    // A fatal assertion in a helper leaves only the helper; the test itself goes on to its next
    // line.
    ASSERT_NE(Popup(), nullptr);
    // The action is copied out before it runs, so the call does not depend on the popup's config
    // staying in place while the action works.
    auto action = Popup()->buttonConfigs.at(button).postCloseAction;
    ASSERT_TRUE(action);
    action();
    Step(3);
  }
  // Asks the board to remove the item and lets a few steps pass. If the item needs a confirmation
  // it is still in its slot afterwards, and the test has to answer with Press.
  void Sell(int index) {
    Board().DisposeMergeItem(SlotAt(index)->Item());
    Step(3);
  }
  bool UndoOffered() const { return UndoService::Get().IsNextUndo<UndoDisposeItemAction>(); }

  testing::ItemPricingDouble pricing;
  testing::TrackedEvents tracking{{"itemsold", "mergeitemtrashed", "itemsellundo"}};
};

TEST_F(BoardSelling, RemovalAsksByTheFirstRuleThatDecides) {
  BootToBoard();
  struct Case {
    const char* item;
    bool asks;
  };
  // One per rule, in rule order: never-family, never-item, the tier, always-family, a family without
  // generators, a generator exception, a generator.
  const std::vector<Case> cases{{"coin_2", false}, {"wood_4", false},  {"wood_5", true}, {"chest_0", true},
                                {"wood_1", false}, {"grill_0", false}, {"axe_0", true}};
  for (const Case& c : cases) {
    const MergeItemPtr item = MergeItemService::Get().Create(c.item);
    // Asks the rule function directly, with an item that lies on no board, so no popup is opened
    // and no sale takes place.
    EXPECT_EQ(DisposeMergeItemCommand::ItemRequiresConfirm(*item, pricing, MergeItemService::Get()), c.asks)
        << c.item;
  }
}

// Runs an item below the lowest sellable tier, one exactly on it and one well above it. Below it
// the item is trashed for nothing; from it on the item is sold.
TEST_F(BoardSelling, TheTierSetsThePriceTheSoundAndTheEvent) {
  pricing.minSellableTier = 3;
  BootToSellingBoard();
  struct Case {
    const char* item;
    int coins;
    const char* sound;
    const char* event;
  };
  // With the limit at 3, wood_2 is trashed for 0 coins, wood_3 is just sellable and pays 1, and
  // wood_6 pays 8. Trash and sale differ in sound and event as well.
  const std::vector<Case> cases{{"wood_2", 0, "accent_trash", "mergeitemtrashed itemid=wood_2"},
                                {"wood_3", 1, "accent_sc", "itemsold itemid=wood_3 amountgained=1"},
                                {"wood_6", 8, "accent_sc", "itemsold itemid=wood_6 amountgained=8"}};
  for (const Case& c : cases) {
    tracking.events.clear();
    Put(40, c.item);
    // The balance carries over from case to case, so the check compares the difference and not the
    // total.
    const int before = Coins();
    // Empties the list of sounds, so that what is taken after the sale belongs to this case.
    TakeSounds();
    Sell(40);
    // wood_6 is of a tier that asks first.
    if (Popup() != nullptr && std::string(c.item) == "wood_6") Press(0);
    const std::vector<std::string> sounds = TakeSounds();
    // Searches the list instead of comparing it, because other sounds may be played in the same
    // steps.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), c.sound), sounds.end()) << c.item;
    Step(120);
    EXPECT_EQ(At(40), "-") << c.item;
    EXPECT_EQ(Coins() - before, c.coins) << c.item;
    // Compares the whole list: one removal records exactly one event, either the sale or the
    // trashing.
    EXPECT_EQ(tracking.events, (std::vector<std::string>{c.event}));
    EXPECT_TRUE(UndoOffered()) << c.item;
    EXPECT_EQ(Board().SelectedMergeSlotView(), nullptr);
  }
}

// The same chest is offered three times: cancelled, closed without an answer, and confirmed. Only
// the last may empty the slot and record a sale.
TEST_F(BoardSelling, TheConfirmationAsksAndOnlyYesSells) {
  BootToSellingBoard();
  Tap(6);
  Sell(6);
  const GenericPopupConfig* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titleText, "Attention");
  EXPECT_EQ(popup->contentText,
            "Sell this item for " +
                UiViewHelper::FormatCurrency(CurrencyType::SoftCurrency, "1", false, false) + "?");
  // The comparison above formats its expected text with the same helper, so it would also hold if
  // the helper wrote a bare number. This line makes sure that a coin sprite is really in the text.
  EXPECT_NE(popup->contentText.find("<sprite"), std::string::npos) << "the price is written as coins";
  EXPECT_EQ(popup->extraContentSprite, SlotAt(6)->Item()->ItemConfig()->ItemSprite().name);
  EXPECT_FLOAT_EQ(popup->extraContentSpriteScale, 0.9f);
  // Without a close button the player can answer only with the two buttons checked below.
  EXPECT_FALSE(popup->useCloseButton);
  ASSERT_EQ(popup->buttonConfigs.size(), 2u);
  EXPECT_EQ(popup->buttonConfigs[0].text, "Sell");
  EXPECT_EQ(popup->buttonConfigs[0].type, PopupButton::Type::Negative);
  EXPECT_EQ(popup->buttonConfigs[1].text, "Cancel");
  EXPECT_EQ(popup->buttonConfigs[1].type, PopupButton::Type::Regular);
  // Button 1 is Cancel: its action runs, but the chest stays.
  Press(1);
  EXPECT_EQ(At(6), "chest_0");

  // Closed any other way (another popup takes its place): no.
  Sell(6);
  ASSERT_NE(Popup(), nullptr);
  // Runs the close action without pressing a button; the sale must take this as a no.
  ASSERT_TRUE(Popup()->closeAction);
  Popup()->closeAction();
  Step(3);
  EXPECT_EQ(At(6), "chest_0");
  // Neither refusal may leave an event behind, so the single sale event at the end comes from the
  // third request.
  EXPECT_TRUE(tracking.events.empty());

  Sell(6);
  Press(0);
  EXPECT_EQ(At(6), "-");
  EXPECT_EQ(tracking.events, (std::vector<std::string>{"itemsold itemid=chest_0 amountgained=1"}));
}

TEST_F(BoardSelling, TrashingAsksWithItsOwnTextsAndATutorialNeverAsks) {
  // A limit of 9 puts axe_0 below the sellable tiers, so the question is about throwing away, with
  // its own text and button.
  pricing.minSellableTier = 9;
  BootToSellingBoard();
  Sell(0);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->contentText, "Throw this item away?");
  EXPECT_EQ(Popup()->buttonConfigs[0].text, "Confirm");
  Press(1);
  EXPECT_EQ(At(0), "axe_0");

  InstallTutorial();
  tutorial.running = true;
  const PopupsSceneController* popups = PopupsSceneController::Get();
  // Whatever config the controller holds now is the reference. The same pointer after the sale
  // shows that the running tutorial skipped the question.
  const GenericPopupConfig* before = popups->PopupConfig();
  Sell(0);
  EXPECT_EQ(At(0), "-");
  EXPECT_EQ(popups->PopupConfig(), before) << "no new popup";
}

// The callback tells three outcomes apart: true for a removal, false for one that could not be
// done, and no call at all when the sale is cancelled.
TEST_F(BoardSelling, ACancelledSaleCallsNothingBackAndAnEmptiedSlotReportsFalse) {
  BootToSellingBoard();
  std::vector<bool> answers;
  platform::async::CancellationTokenSource source;
  // The commands and their tasks are kept in locals so that they stay alive while the steps run
  // them on.
  DisposeMergeItemCommand waiting(SlotAt(6), [&answers](bool removed) { answers.push_back(removed); });
  platform::async::Task<> task = waiting.Execute(source.Token());
  Step(2);
  // The command must be waiting at its question before it is cancelled, or the case would not test
  // a cancelled confirmation.
  ASSERT_NE(Popup(), nullptr);
  source.Cancel();
  Step(2);
  // Not even false is reported after a cancel, and the chest stays in its slot.
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(At(6), "chest_0");

  // Two requests for the same wood: the first sells it, the second finds the slot empty.
  Put(40, "wood_2");
  DisposeMergeItemCommand first(SlotAt(40), [&answers](bool removed) { answers.push_back(removed); });
  // Both commands are built while the wood is still in slot 40, so the second learns only when it
  // runs that the slot has been emptied.
  DisposeMergeItemCommand second(SlotAt(40), [&answers](bool removed) { answers.push_back(removed); });
  platform::async::Task<> one = first.Execute({});
  platform::async::Task<> two = second.Execute({});
  Step(2);
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  // One event for all three commands: the cancelled one and the one that found the slot empty
  // record nothing.
  EXPECT_EQ(tracking.events.size(), 1u);
}

TEST_F(BoardSelling, ARemovalTheGridRefusesIsLoggedAndPaysNothing) {
  BootToSellingBoard();
  // A stash slot is not on the grid on screen.
  const InventorySlotPtr stash =
      InventoryService::Get().GetMergeGrid("extra_inventory")->GetInventory().Slots()[0];
  // The item is real and could be sold; only its place, on a grid other than the one on screen,
  // makes the removal fail.
  stash->SetItem(MergeItemService::Get().Create("wood_2"));
  const int before = Coins();
  std::vector<bool> answers;
  DisposeMergeItemCommand command(stash, [&answers](bool removed) { answers.push_back(removed); });
  // Clears what the boot logged, so that the error found below comes from this command.
  ClearLogs();
  platform::async::Task<> task = command.Execute({});
  Step(2);
  // A refused removal still answers, with false, so the caller is not left waiting.
  EXPECT_EQ(answers, (std::vector<bool>{false}));
  EXPECT_EQ(Coins(), before);
  // No undo may be offered for a removal that did not happen, since taking it back would bring in
  // a second item.
  EXPECT_FALSE(UndoOffered());
  const std::vector<std::string> errors = loggedErrors();
  EXPECT_NE(std::find(errors.begin(), errors.end(), "Could not trash wood_2!"), errors.end());
}

TEST_F(BoardSelling, LockedBlockedAndAbsentItemsAreNotSold) {
  BootToSellingBoard();
  // The board reveals the content's blocked wood when it opens; blocked again for this case.
  SlotAt(41)->Item()->AddComponent<BlockedComponent>();
  // 41 blocked, 55 locked (the board's own content); the third item is on no board.
  const MergeItemPtr absent = MergeItemService::Get().Create("wood_2");
  // Three different reasons to refuse: blocked, locked, and not found on the grid. They all go
  // through the board's own entry point, as a player's request would.
  for (const MergeItemPtr& item : {SlotAt(41)->Item(), SlotAt(55)->Item(), absent}) {
    Board().DisposeMergeItem(item);
    Step(3);
  }
  EXPECT_EQ(At(41), "wood_1");
  EXPECT_EQ(At(55), "wood_1");
  // The refusal comes before the question, so the player is not asked about an item that cannot be
  // sold.
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_TRUE(tracking.events.empty());
}

TEST_F(BoardSelling, UndoBringsTheSameItemBackForWhatTheSalePaid) {
  BootToSellingBoard();
  // The pointer is kept to show later that the undo restores this very item, not a new one made
  // from the same template.
  const MergeItemPtr sold = Put(40, "wood_3");
  Sell(40);
  ASSERT_TRUE(UndoOffered());
  EXPECT_EQ(UndoService::Get().GetNextUndoIcon(), sold->ItemConfig()->ItemSprite());
  // While the undo is on offer, the service holds the sold item itself, which is what makes an
  // exact restore possible.
  EXPECT_EQ(UndoService::Get().HeldItems(), (std::vector<MergeItemPtr>{sold}));
  // The board starts with 100 coins and the wood pays 2.
  EXPECT_EQ(Coins(), 102);
  // The price falls after the sale and a generator fills the slot: the undo charges what the sale paid and
  // the newcomer waits in the queue.
  pricing.minSellableTier = 0;
  const MergeItemPtr newcomer = MergeItemService::Get().Create("wood_0");
  // Set straight into the slot, past the board's input, because a touch on the board would drop
  // the undo.
  SlotAt(40)->SetItem(newcomer);
  const int queued = Main().GetItemQueue().Count();
  TakeSounds();
  Board().UndoDisposeItem();
  Step(3);
  EXPECT_EQ(SlotAt(40)->Item(), sold);
  EXPECT_EQ(Main().GetItemQueue().Count(), queued + 1);
  // The newcomer goes to the back of the queue, behind the items that were already waiting.
  EXPECT_EQ(Main().GetItemQueue().Queue().back(), newcomer);
  // 102 - 2 = 100: the undo takes back the amount kept with the sale and does not ask the changed
  // prices again.
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(tracking.events.back(), "itemsellundo itemid=wood_3 amountspent=2");
  const std::vector<std::string> sounds = TakeSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "accent_trash_undo"), sounds.end());
  EXPECT_FALSE(UndoOffered());
  // After the undo the service lets go of the item, which belongs to the board again.
  EXPECT_TRUE(UndoService::Get().HeldItems().empty());
}

TEST_F(BoardSelling, UndoOfATrashIsFreeAndShortOfCoinsRestoresNothing) {
  BootToSellingBoard();
  Put(40, "wood_1");
  Sell(40);
  Board().UndoDisposeItem();
  Step(3);
  EXPECT_EQ(At(40), "wood_1");
  // A trashed item paid nothing, so taking it back costs nothing and the balance stays at the
  // starting 100.
  EXPECT_EQ(Coins(), 100);
  // The trashing is still the only event: a free undo records no sale undo.
  EXPECT_EQ(tracking.events, (std::vector<std::string>{"mergeitemtrashed itemid=wood_1"}));

  Put(40, "wood_6");
  Sell(40);
  // wood_6 is of a tier that asks first, so the sale is confirmed before the slot is empty.
  Press(0);
  ASSERT_EQ(At(40), "-");
  bool spent = false;
  CurrencyDeductOptions all;
  // Allows the deduction to take the whole balance, which leaves nothing to pay the undo with.
  all.ignoreThreshold = true;
  all.confirmCallback = [&spent] { spent = true; };
  CurrencyService::Get().TryDeduct("SoftCurrency", Coins(), "test", all);
  // The case means something only if the coins are really gone, so the test stops here if the
  // deduction was not confirmed.
  ASSERT_TRUE(spent);
  Board().UndoDisposeItem();
  Step(3);
  EXPECT_EQ(At(40), "-");
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->titleText, "Oops!");
  ASSERT_EQ(Popup()->buttonConfigs.size(), 1u);
  EXPECT_EQ(Popup()->buttonConfigs[0].text, "OK");
  EXPECT_EQ(Popup()->buttonConfigs[0].type, PopupButton::Type::Regular);
  // The undo entry is used up by the attempt even though nothing was restored.
  EXPECT_FALSE(UndoOffered()) << "a refused restore cannot be retried";
}

TEST_F(BoardSelling, TouchingTheBoardForgetsTheSale) {
  BootToSellingBoard();
  // A case is a name for the failure message and an action; each action runs against a fresh sale
  // and must take its undo away.
  struct Case {
    const char* name;
    std::function<void()> touch;
  };
  const std::vector<Case> cases{
      {"a tap on an item", [this] { Tap(7); }},
      {"a drag", [this] { Drag(7, 42); }},
      {"a grid change",
       [this] {
         // Switches to the stash and back, so the board shows the main grid again when the next
         // case puts its item down.
         Board().OnExtraInventoryButtonClick();
         Step(60);
         Board().OnExtraInventoryButtonClick();
         Step(60);
       }},
      {"hiding the board",
       [this] {
         Board().Hide();
         Step(10);
       }},
  };
  for (const Case& c : cases) {
    // A case may leave the board hidden. Opening it again here lets each case start from an open
    // board, whatever ran before it.
    if (!Board().IsOpen()) {
      Board().Show();
      Step(10);
    }
    Put(40, "wood_2");
    Sell(40);
    // Checked before the touch, so a sale that failed cannot pass for an undo that was forgotten.
    ASSERT_TRUE(UndoOffered()) << c.name;
    c.touch();
    EXPECT_FALSE(UndoOffered()) << c.name;
  }
}

}  // namespace
}  // namespace hollin

namespace hollin {
namespace {

using BoardUndoPanel = BoardSelling;

// The sale clears the selection, and the info panel then turns from the item to the undo of that
// sale, with the sold item's picture.
TEST_F(BoardUndoPanel, WithNothingSelectedTheLastSaleOffersItsUndo) {
  BootToSellingBoard();
  const MergeItemPtr sold = Put(40, "wood_3");
  Tap(40);
  Sell(40);
  ActionToolView& panel = *Board().View()->actionToolView;
  EXPECT_EQ(panel.TitleText(), "Undo");
  EXPECT_EQ(panel.DescriptionText(), "Changed your mind? Get your last item back.");
  EXPECT_EQ(panel.iconImage->sprite(), sold->ItemConfig()->ItemSprite().name);
  std::vector<ActionButton*> buttons;
  auto& container = *panel.buttonsContainer;
  for (int i = 0; i < container.childCount(); ++i) {
    platform::Transform* child = container.GetChild(i);
    auto* button = child->gameObject().GetComponent<ActionButton>();
    // Children that are hidden or carry no button component do not count; only what the player can
    // press is collected.
    if (button != nullptr && child->gameObject().activeSelf()) buttons.push_back(button);
  }
  ASSERT_EQ(buttons.size(), 1u);
  // Fires the button's own click event, so the test covers the way from the panel to the undo and
  // not just the undo itself.
  buttons[0]->actionButton->onClick.Invoke();
  Step(3);
  EXPECT_EQ(SlotAt(40)->Item(), sold);
  EXPECT_FALSE(UndoOffered());
}

}  // namespace
}  // namespace hollin
