// The item info screen in the booted game with the real content, opened from the board's item-info
// button: the wood chain, the sources and outputs, the walk through the history, a transformer's
// requirements and the errors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currency/currency_service.h"
#include "merge_board/item_info/chain_info_item_view.h"
#include "merge_board/item_info/item_info_scene_controller.h"
#include "merge_board/tiers/merge_item_tier_service.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "tests/app/board_fixture.h"
#include "ui/clickables/clickable_button.h"
#include "ui/popups/popup_button.h"

namespace hollin {
namespace {

// Opens the item info screen for chosen board slots and checks what it shows, how its history
// grows and unwinds, and what it pays. The constants are slot numbers for ViewAt, not item tiers.
// The fixture's helpers fetch the screen and its cells afresh on each call, because a new fill
// replaces the cells. Most tests let frames run after an action before they check, while the toast
// tests step 50 ms frames themselves to measure when each toast arrives.
constexpr int AXE_2 = 1;
constexpr int LOCKED_SLOT = 5;
constexpr int WOOD_2 = 11;

class ItemInfoScreen : public testing::BoardFixture {
 protected:
  ItemInfoSceneController& Screen() const { return *ItemInfoSceneController::Get(); }
  ItemInfoView& View() const { return *Screen().View(); }

  // Selects the slot and clicks the board's item-info button, then lets the fill and the fade run.
  void OpenInfoOf(int slot) {
    Board().SetSelectedMergeSlotView(&ViewAt(slot));
    Board().View()->infoButton->InvokeClick();
    Settle();
  }
  void Settle() { Step(20); }

  // A cell without a picture becomes "?", so the result keeps one entry per cell and positions can
  // still be compared.
  static std::vector<std::string> Pictures(const std::vector<ChainInfoItemView*>& cells) {
    std::vector<std::string> sprites;
    for (const ChainInfoItemView* cell : cells)
      sprites.push_back(cell->IsPictureShown() ? cell->itemIcon->sprite() : "?");
    return sprites;
  }
  std::vector<ChainInfoItemView*> Chain() const { return View().Cells(View().chainContainer); }
  std::vector<ChainInfoItemView*> Outputs() const { return View().Cells(View().outputContainer); }
  std::vector<ChainInfoItemView*> Sources() const { return View().Cells(View().sourceContainer); }
  bool BackShown() const { return View().backButton->gameObject().activeSelf(); }
  std::string Title() const { return View().titleLabel->text(); }
  static int Coins() { return CurrencyService::Get().GetBalance("SoftCurrency"); }
  static int Gems() { return CurrencyService::Get().GetBalance("HardCurrency"); }
  bool ClaimShown() const { return View().completeCollectionContainer->activeSelf(); }
  bool ClaimEnabled() const { return View().completeCollectionRewardButton->button->interactable(); }

  // Opens the slot's info and steps 50 ms frames for `seconds`, noting when each toast came.
  std::vector<double> OpenAndWatchToasts(int slot, double seconds) {
    // The list of shown toasts grows over the whole test, so only those beyond this count belong
    // to the present opening.
    const std::size_t before = toasts.shown.size();
    Board().SetSelectedMergeSlotView(&ViewAt(slot));
    Board().View()->infoButton->InvokeClick();
    std::vector<double> times;
    // The small tolerance keeps rounding from dropping the last frame: for 0.5 s, frame 10 gives
    // 10 * 0.05 and is still stepped.
    for (int frame = 1; frame * 0.05 <= seconds + 1e-9; ++frame) {
      // Toasts are counted after the step, so each gets the time at the end of its frame, and two
      // in one frame get the same time.
      Step(1, 0.05);
      while (before + times.size() < toasts.shown.size()) times.push_back(frame * 0.05);
    }
    return times;
  }
  void Close() {
    View().closeButtons.back()->onClick.Invoke();
    Settle();
  }
};

// Each toast within one 50 ms frame of its time.
void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
  // A size mismatch leaves this helper before the loop could index past the end of expected. The
  // calling test still goes on.
  ASSERT_EQ(actual.size(), expected.size());
  // The tolerance is one 0.05 s frame plus a little room for rounding.
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.051) << "toast " << i;
}

TEST_F(ItemInfoScreen, TheWoodChainShowsItsTiersTheAppendedChestAndTheTwoSources) {
  BootToBoard();
  ASSERT_NE(ItemInfoSceneController::Get(), nullptr) << "the screen is preloaded at boot";
  EXPECT_FALSE(Screen().IsOpen());
  OpenInfoOf(WOOD_2);

  ASSERT_TRUE(Screen().IsOpen());
  EXPECT_EQ(Title(), "Woodwork");
  // Nine cells: the four discovered tiers with their pictures, four undiscovered ones as "?", then
  // the chest appended after the top tier.
  EXPECT_EQ(Pictures(Chain()), (std::vector<std::string>{"wood_0", "wood_1", "wood_2", "wood_3", "?", "?",
                                                         "?", "?", "chest_0"}));
  std::vector<bool> links;
  // The expected links follow rows of four: cells 4 and 8 end a row and cell 9 is the last, so
  // these three have none.
  for (const ChainInfoItemView* cell : Chain()) links.push_back(cell->IsLinkShown());
  EXPECT_EQ(links, (std::vector<bool>{true, true, true, false, true, true, true, false, false}))
      << "a link after every cell but a row's end and the last";
  for (const ChainInfoItemView* cell : Chain()) {
    EXPECT_FALSE(cell->IsInfoButtonShown());
    EXPECT_EQ(cell->Fade(), 0) << "nothing undiscovered is needed or selected";
  }
  EXPECT_TRUE(Chain()[2]->IsSelected());

  EXPECT_EQ(Pictures(Sources()), (std::vector<std::string>{"axe_2", "grill_0"}))
      << "each producing family by its best discovered generator";
  EXPECT_EQ(Sources()[0]->TileVisuals(), TileVisualsType::BothGenerators);
  for (const ChainInfoItemView* cell : Sources()) EXPECT_TRUE(cell->IsInfoButtonShown());
  EXPECT_FALSE(View().outputParent->activeSelf()) << "wood produces nothing";
  EXPECT_FALSE(BackShown());
  EXPECT_EQ(Screen().History(), (std::vector<std::string>{"wood_2"}));
}

TEST_F(ItemInfoScreen, SourceInfoButtonsWalkTheHistoryAndBackAndCloseUnwindIt) {
  BootToBoard();
  OpenInfoOf(WOOD_2);

  // The first source is axe_2, so following its button appends that id behind wood_2 and gives the
  // back button something to return to.
  Sources()[0]->itemInfoButton->InvokeClick();
  Settle();
  EXPECT_EQ(Screen().History(), (std::vector<std::string>{"wood_2", "axe_2"}));
  EXPECT_TRUE(BackShown());
  EXPECT_EQ(Title(), "Axes");
  std::vector<std::string> chances;
  for (const ChainInfoItemView* cell : Outputs()) chances.push_back(cell->ChancesText());
  EXPECT_EQ(Pictures(Outputs()), (std::vector<std::string>{"wood_0", "wood_1", "coin_0"}));
  EXPECT_EQ(chances, (std::vector<std::string>{"50%", "25%", "25%"}));

  // The cells are fetched again here, since the step to axe_2 refilled the containers. The first
  // output is wood_0, which becomes the third id.
  Outputs()[0]->itemInfoButton->InvokeClick();
  Settle();
  EXPECT_EQ(Screen().History(), (std::vector<std::string>{"wood_2", "axe_2", "wood_0"}));
  EXPECT_EQ(View().itemDescriptionLabel->text(), "Merge two equal pieces to make a finer one.");

  // Each press drops the newest id and shows the one before it: from wood_0 to axe_2 with two ids
  // left, then to wood_2 with one left, where the button hides.
  View().backButton->onClick.Invoke();
  Settle();
  EXPECT_EQ(Title(), "Axes");
  EXPECT_TRUE(BackShown());
  View().backButton->onClick.Invoke();
  Settle();
  EXPECT_EQ(Title(), "Woodwork");
  EXPECT_FALSE(BackShown()) << "one id left";

  View().closeButtons.back()->onClick.Invoke();
  Settle();
  EXPECT_FALSE(Screen().IsOpen());
  EXPECT_TRUE(Screen().History().empty());

  // Opening by id needs no selected slot. The history holds axe_2 alone, which shows that closing
  // cleared the earlier walk.
  Screen().ShowItemInfo("axe_2");
  Settle();
  EXPECT_EQ(Screen().History(), (std::vector<std::string>{"axe_2"}))
      << "a new opening starts a fresh history";
  EXPECT_FALSE(BackShown());
}

TEST_F(ItemInfoScreen, ATransformerListsWhatItStillNeedsAndLeavesTheHistoryAlone) {
  BootToBoard();
  OpenInfoOf(WOOD_2);
  Screen().OnInfoButtonClicked("axe_2");
  Settle();
  View().closeButtons.back()->onClick.Invoke();
  Settle();
  OpenInfoOf(AXE_2);
  const std::vector<std::string> before = Screen().History();
  ASSERT_EQ(before, (std::vector<std::string>{"axe_2"}));

  // The screen is still open on axe_2 here. The history compared below is therefore a live one
  // that the transformer must neither extend nor clear.
  OpenInfoOf(LOCKED_SLOT);
  ASSERT_TRUE(Screen().IsOpen());
  EXPECT_EQ(Screen().History(), before);
  EXPECT_FALSE(BackShown());
  std::vector<int> amounts;
  // For a transformer the chain container lists requirements, and each cell's amount is what is
  // still needed: 2 of wood_2 come first, then 1 and 20 of the other two.
  for (const ChainInfoItemView* cell : Chain()) amounts.push_back(cell->Amount());
  EXPECT_EQ(Pictures(Chain()).front(), "wood_2");
  EXPECT_EQ(amounts, (std::vector<int>{2, 1, 20}));
  EXPECT_FALSE(View().outputParent->activeSelf());
  EXPECT_FALSE(View().sourceParent->activeSelf());
  EXPECT_TRUE(View().itemDescriptionContainer->activeSelf());
}

TEST_F(ItemInfoScreen, AnUnknownIdIsLoggedKeepsTheContentAndStillOpens) {
  BootToBoard();
  OpenInfoOf(WOOD_2);
  View().closeButtons.back()->onClick.Invoke();
  Settle();
  // Dropping the earlier log lets the test demand exactly one error from the failed lookup.
  ClearLogs();

  Screen().ShowItemInfo("no_such_item");
  Settle();
  EXPECT_TRUE(Screen().IsOpen());
  // The title and the nine cells are those of the earlier wood opening, as a failed lookup leaves
  // the last content in place.
  EXPECT_EQ(Title(), "Woodwork");
  EXPECT_EQ(Chain().size(), 9u);
  const std::vector<std::string> errors = loggedErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Could not find: no_such_item!"), std::string::npos) << errors[0];
}

TEST_F(ItemInfoScreen, AFillCancelledWhileWaitingForTheFrameEndLeavesTheContainersEmpty) {
  BootToBoard();
  OpenInfoOf(WOOD_2);
  // No frame is stepped between this click and the cancel, so the fill is still waiting when it is
  // cancelled. The settling afterwards gives a surviving fill the time to show itself.
  Screen().OnInfoButtonClicked("axe_2");
  // The old cells go at once; the fill waits for the end of the frame.
  Screen().GetCommandQueue().Cancel();
  Settle();
  EXPECT_TRUE(Chain().empty());
  EXPECT_TRUE(Outputs().empty());
  EXPECT_TRUE(Sources().empty());
}

TEST_F(ItemInfoScreen, NewlyDiscoveredTiersPayOneToastAfterAnotherOnceEach) {
  BootToBoard();
  const int coins = Coins();
  // The first toast comes after 0.3 s and the others 0.8 s apart: 0.3, 1.1, 1.9, 2.7. The watch
  // runs on to 3.5 s, when a fifth would be due.
  ExpectTimes(OpenAndWatchToasts(WOOD_2, 3.5), {0.3, 1.1, 1.9, 2.7});
  EXPECT_EQ(Coins(), coins + 1 + 2 + 3 + 4) << "wood_0 to wood_3";
  for (const auto& toast : toasts.shown) {
    EXPECT_EQ(toast.message, "New discovery!");
    EXPECT_EQ(toast.fontSize, 40);
    EXPECT_FALSE(toast.background);
  }
  // The addresses are compared, so the toast must be anchored to this very cell and not just to an
  // equal position.
  EXPECT_EQ(toasts.shown.front().anchor, &Chain()[0]->transform());
  // The service remembers the highest tier paid, here 3 for wood_3, and the second opening below
  // therefore has nothing left to pay.
  EXPECT_EQ(MergeItemTierService::Get().GetLastCollectedDiscoveryRewardTier("wood"), 3);
  Close();

  EXPECT_TRUE(OpenAndWatchToasts(WOOD_2, 3).empty()) << "reopening pays none";
  EXPECT_EQ(Coins(), coins + 10);
}

TEST_F(ItemInfoScreen, ClosingMidSequencePaysTheRestAtTheNextOpening) {
  BootToBoard();
  const int coins = Coins();
  // Watching for 0.5 s catches the first toast only, so the screen closes with tiers 1 to 3
  // unpaid.
  ExpectTimes(OpenAndWatchToasts(WOOD_2, 0.5), {0.3});
  Close();
  // These 60 frames cover 3 s. The last toast would have been due 2.2 s after the watch ended, so
  // a sequence that kept running would be noticed.
  Step(60, 0.05);
  EXPECT_EQ(Coins(), coins + 1) << "nothing is paid once the screen is closed";

  // The waiting starts over with the new opening, and the three remaining tiers pay 2 + 3 + 4,
  // which brings the total to 10.
  ExpectTimes(OpenAndWatchToasts(WOOD_2, 2.5), {0.3, 1.1, 1.9});
  EXPECT_EQ(Coins(), coins + 10);
}

TEST_F(ItemInfoScreen, TheCollectionClaimNeedsTheTopTierAndTheChainsLastCell) {
  BootToBoard();
  OpenInfoOf(WOOD_2);
  ASSERT_TRUE(ClaimShown());
  // Finding the text at position 0 means the label starts with it. The reward's 25 may stand
  // anywhere in the label.
  EXPECT_EQ(View().completeCollectionRewardLabel->text().find("Collection complete! Reward: "), 0u);
  EXPECT_NE(View().completeCollectionRewardLabel->text().find("25"), std::string::npos);
  EXPECT_FALSE(ClaimEnabled()) << "chest_0 lies on the board, wood_7 is not discovered";
  Close();

  // The tier is discovered through the service without placing the item on the board. With the
  // chest already there, this was the one condition still open.
  MergeItemTierService::Get().Discover(*MergeItemService::Get().Create("wood_7"));
  OpenInfoOf(WOOD_2);
  EXPECT_TRUE(ClaimEnabled());
}

TEST_F(ItemInfoScreen, AClaimPaysOnceDisablesAtOnceAndFadesLater) {
  BootToBoard();
  OpenInfoOf(AXE_2);
  ASSERT_TRUE(ClaimShown());
  ASSERT_TRUE(ClaimEnabled()) << "axe_2 is the axes' top tier";
  const int gems = Gems();

  // No frame runs before the next three checks, so the button must be disabled, the gems paid and
  // the claim recorded within the click itself.
  View().completeCollectionRewardButton->button->onClick.Invoke();
  EXPECT_FALSE(ClaimEnabled());
  EXPECT_EQ(Gems(), gems + 25);
  EXPECT_TRUE(MergeItemTierService::Get().IsCompletionRewardCollected("axe"));
  // 14 frames make 0.7 s, just short of the 0.8 s wait. The next 14 reach 1.4 s, past the fade's
  // end at 1.1 s.
  Step(14, 0.05);
  EXPECT_EQ(View().completeCollectionAvailableCanvasGroup->alpha, 1) << "still there before 0.8 s";
  Step(14, 0.05);
  EXPECT_EQ(View().completeCollectionAvailableCanvasGroup->alpha, 0) << "faded out over 0.3 s after the wait";
  EXPECT_TRUE(ClaimShown()) << "the container itself stays";
  Close();

  // The container stays for the rest of the opening in which the claim was made. Only a new
  // opening finds the reward collected and hides it.
  OpenInfoOf(AXE_2);
  EXPECT_FALSE(ClaimShown());
}

}  // namespace
}  // namespace hollin
