// The bottom info panel of a selected transformer in the booted game with the real content: its
// requirement buttons, feeding it from the boards, paying it, and lockedslot_0 turning into axe_1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currency/currency_service.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_board/info_panel/action_button.h"
#include "merge_board/info_panel/action_tool_view.h"
#include "merge_board/info_panel/refresh_merge_item_info_command.h"
#include "merge_board/info_panel/show_transformer_item_info_panel_command.h"
#include "merge_board/info_panel/transformer_action_button.h"
#include "merge_board/triggers/merge_item_auto_trigger_service.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/items/components/locked_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/items/components/transformer_component.h"
#include "merge_engine/results/merge_result.h"
#include "messaging/i_transformer_tracking_hook.h"
#include "messaging/tracking_meta_data.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "tests/app/board_fixture.h"
#include "tests/app/item_pricing_double.h"
#include "ui/clickables/clickable_button.h"

namespace hollin {
namespace {

using State = TransformerActionButton::State;

// Feeds and pays a transformer through its panel, then compares what is left in the slots, what
// the component still wants and what was tracked. SetUp installs the tracking double, boots and
// brings the board to the point where lockedslot_0 waits in this slot. Tests that need other
// requirements write them straight into the component and call Select, which redraws the panel.
// The helpers look up slots, component and buttons at each call, because a feeding redraws the
// buttons and the last one replaces the item.
constexpr int LOCKED_SLOT = 5;
// The coin sprite's markup as it stands in front of the price on a sell button.
constexpr const char* COIN = "<sprite name=\"coin_ui\">";

// Each feeding as "<transformer> fed <item or currency> <amount>", with " transformed" when it finished.
struct TransformerTrackingDouble final : ITransformerTrackingHook {
  std::vector<std::string> calls;
  // Leaves out null and Invalid results, so an empty list means that nothing was fed. An empty
  // item id marks a payment, and the currency is written in its place: "lockedslot_0 fed
  // SoftCurrency 20 transformed".
  void TrackTransformerActivity(const TransformerMergeResult* result, const MergeItemPtr& transformer,
                                const std::string& fedItemId, const std::string& currency,
                                int amount) override {
    if (result == nullptr ||
        result->TransformerState() == TransformerMergeResult::TransformerMergeState::Invalid) {
      return;
    }
    std::string call = transformer->TemplateId() + " fed " + (fedItemId.empty() ? currency : fedItemId) +
                       " " + std::to_string(amount);
    if (result->TransformerState() == TransformerMergeResult::TransformerMergeState::Transformed)
      call += " transformed";
    calls.push_back(call);
  }
};

// Notes the grid name of each update signal in the order of arrival. Tests create it as a local,
// so they must unsubscribe it before it goes out of scope.
struct UpdatedGrids {
  std::vector<std::string> names;
  void On(const MergeGridUpdatedSignal& signal) { names.push_back(signal.Grid->Name()); }
};

class TransformerPanel : public testing::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    Hook<ITransformerTrackingHook>::Set(&tracking);
    BootToBoard();
    Main().GetMergeEngine().SeedRandom(3);
    StartAxeWait();
    // Drops the scheduled triggers, so that none goes off during a test's frames and changes the
    // slots being compared.
    MergeItemAutoTriggerService::Get().ClearAllScheduledTriggers();
  }
  void TearDown() override {
    Hook<ITransformerTrackingHook>::ResetIf(&tracking);
    // Only the selling test installs the pricing double. Releasing it here also covers a test that
    // ended early on a fatal assertion.
    Hook<IItemPricingService>::ResetIf(&pricing);
    BoardFixture::TearDown();
  }

  ActionToolView& Panel() const { return *Board().View()->actionToolView; }
  MergeGrid& Stash() const { return *InventoryService::Get().GetExtraInventoryMergeGrid(); }
  // The index is not checked and must lie within the stash's slots.
  const InventorySlotPtr& StashAt(int index) const {
    return Stash().GetInventory().Slots()[static_cast<std::size_t>(index)];
  }
  // Valid only while the slot holds a transformer. Do not call it once the item has turned into
  // the axe.
  TransformerComponent& Needs() const {
    return *SlotAt(LOCKED_SLOT)->Item()->GetComponent<TransformerComponent>();
  }
  // Selects without a tap and then rebuilds the panel. After changing requirements by hand, call
  // this before reading the buttons, which otherwise still show the old ones.
  void Select(int index) {
    Board().SetSelectedMergeSlotView(&ViewAt(index));
    RefreshMergeItemInfoCommand().Execute();
    Step(2);
  }
  std::vector<TransformerActionButton*> Requirements() const {
    return PanelButtons<TransformerActionButton>();
  }
  // Each requirement button as "<icon> <amount> <state>".
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (TransformerActionButton* button : Requirements()) {
      // A completed requirement has an empty amount, which leaves two spaces in its line: "wood_2
      // Completed".
      shown.push_back(button->itemIcon->sprite() + " " + button->amountLabel->text() + " " +
                      std::string(platform::EnumName(button->CurrentState())));
    }
    return shown;
  }
  // Covers the ordinary action buttons, such as selling. Requirement buttons are of another type
  // and do not appear here.
  std::vector<std::string> ActionLabels() const {
    std::vector<std::string> labels;
    for (ActionButton* button : PanelButtons<ActionButton>()) labels.push_back(button->buttonLabel->text());
    return labels;
  }
  // Taps the requirement button through the input simulation.
  void Press(std::size_t index) {
    // Fetched at the moment of the press, since an earlier feeding may have redrawn the panel and
    // left older pointers stale.
    const std::vector<TransformerActionButton*> buttons = Requirements();
    ASSERT_LT(index, buttons.size());
    const platform::Vector3 at = buttons[index]->actionButton->transform().position();
    Tap(platform::Vector2{at.x, at.y});
    Step(3);
  }
  int Coins() const { return CurrencyService::Get().GetBalance("SoftCurrency"); }
  std::string CoinIcon() const { return CurrencyService::Get().GetRewardIcon("SoftCurrency").name; }

  TransformerTrackingDouble tracking;
  testing::ItemPricingDouble pricing;
};

TEST_F(TransformerPanel, TheLockedSlotIsFedFromTheMainBoardBeforeTheStashAndPaidIntoAnAxe) {
  Tap(LOCKED_SLOT);
  Step(3);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"wood_2 2 ActionAvailable", "wood_3 1 ActionAvailable",
                                               CoinIcon() + " 20 ActionAvailable"}));
  EXPECT_TRUE(ActionLabels().empty()) << "the locked slot may not be sold";
  // Both boards must hold a wood_3 at the start, or the press below could not show which of them
  // is used first.
  ASSERT_EQ(At(27), "wood_3");
  ASSERT_EQ(StashAt(0)->Item()->TemplateId(), "wood_3");

  const int merges = TrackingMetaData::Current()->MergesDone;
  Press(0);
  EXPECT_EQ(At(11), "-");
  EXPECT_EQ(At(12), "-");
  EXPECT_EQ(Needs().remainingRequiredItems[0].amount, 0);
  // Each item fed counts as one merge, so the two wood_2 taken by one press add 2.
  EXPECT_EQ(TrackingMetaData::Current()->MergesDone, merges + 2);
  EXPECT_EQ(Shown()[0], "wood_2  Completed");

  Press(1);
  EXPECT_EQ(At(27), "-");
  EXPECT_EQ(StashAt(0)->Item()->TemplateId(), "wood_3") << "the main board goes first";
  EXPECT_EQ(At(LOCKED_SLOT), "lockedslot_0") << "the coins are still wanted";

  const int coins = Coins();
  Press(2);
  // Time for the transformation that the last payment sets off.
  Step(30);
  EXPECT_EQ(Coins(), coins - 20);
  EXPECT_EQ(At(LOCKED_SLOT), "axe_1");
  // Only the last line ends in " transformed": the first two feedings left something outstanding.
  EXPECT_EQ(tracking.calls,
            (std::vector<std::string>{"lockedslot_0 fed wood_2 2", "lockedslot_0 fed wood_3 1",
                                      "lockedslot_0 fed SoftCurrency 20 transformed"}));
  EXPECT_TRUE(Requirements().empty()) << "the panel now shows the axe";
}

// A drag gives the one item that was dragged, so 1 of the 2 wanted remains, where a press of the
// button takes as many as are wanted and found.
TEST_F(TransformerPanel, AWoodDraggedOntoTheLockedSlotIsTrackedTheSameWay) {
  Drag(11, LOCKED_SLOT);
  EXPECT_EQ(At(11), "-");
  EXPECT_EQ(Needs().remainingRequiredItems[0].amount, 1);
  EXPECT_EQ(tracking.calls, (std::vector<std::string>{"lockedslot_0 fed wood_2 1"}));
}

TEST_F(TransformerPanel, OutstandingRequirementsTakeTheThreePlacesFirstInTheDesignedOrder) {
  const std::string coins = CoinIcon();
  // Each pair is an index into the config's requirement list and the amount still wanted. Among
  // the items 0 is wood_2 and 1 is wood_3, and currency 0 is the coins, so {{0, 2}} asks for two
  // wood_2.
  struct Case {
    const char* name;
    std::vector<TransformerRequirementData> items;
    std::vector<TransformerRequirementData> currencies;
    std::vector<std::string> shown;
    std::string error = {};  // logged, empty for none
  };
  // Outstanding entries claim the three places first, items before currencies, and completed ones
  // get what is left. With three fed items and 20 coins due, the coins take one place and the
  // first two items the others. The buttons still stand in the list's order, which is why the
  // coins come last there. An entry whose index has no requirement in the config is logged and
  // takes no place.
  const std::vector<Case> cases{
      {"the content's three",
       {{0, 2}, {1, 1}},
       {{0, 20}},
       {"wood_2 2 ActionAvailable", "wood_3 1 ActionAvailable", coins + " 20 ActionAvailable"}},
      {"four outstanding: items first",
       {{0, 2}, {1, 1}, {0, 1}},
       {{0, 20}},
       {"wood_2 2 ActionAvailable", "wood_3 1 ActionAvailable", "wood_2 1 ActionAvailable"}},
      {"three fed items leave room for the currency",
       {{0, 0}, {1, 0}, {0, 0}},
       {{0, 20}},
       {"wood_2  Completed", "wood_3  Completed", coins + " 20 ActionAvailable"}},
      {"completed ones fill the places left",
       {{0, 0}, {1, 1}},
       {{0, 0}},
       {"wood_2  Completed", "wood_3 1 ActionAvailable", coins + "  Completed"}},
      {"too dear", {{1, 1}}, {{0, 500}}, {"wood_3 1 ActionAvailable", coins + " 500 ActionNotAvailable"}},
      {"an index past the config's list",
       {{5, 1}, {1, 1}},
       {{0, 20}},
       {"wood_3 1 ActionAvailable", coins + " 20 ActionAvailable"},
       "Transformer config has less requirements than data index: 5, config requirement count: 2"},
      {"a currency index past its list",
       {{1, 1}},
       {{1, 20}},
       {"wood_3 1 ActionAvailable"},
       "Transformer config has less requirements than data index: 1, config requirement count: 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Needs().remainingRequiredItems = c.items;
    Needs().remainingRequiredCurrency = c.currencies;
    // Logged errors pile up over the cases, so each case compares with the count before its own
    // Select.
    const std::size_t errorsBefore = loggedErrors().size();
    Select(LOCKED_SLOT);
    EXPECT_EQ(Shown(), c.shown);
    const std::vector<std::string> errors = loggedErrors();
    if (c.error.empty()) {
      EXPECT_EQ(errors.size(), errorsBefore);
    } else {
      ASSERT_GT(errors.size(), errorsBefore);
      EXPECT_EQ(errors.back(), c.error);
    }
  }
}

TEST_F(TransformerPanel, ARequirementWithoutAnItemConfigIsLoggedAndSkipped) {
  // The config is only handed out as const. The cast lets the test rename one requirement in
  // place, without content of its own.
  auto& config = const_cast<MergeItemConfig&>(
      dynamic_cast<const MergeItemConfig&>(*SlotAt(LOCKED_SLOT)->Item()->ItemConfig()));
  // A copy of the whole list, put back at the end because the config belongs to the game's content
  // and not to this test.
  const auto kept = config.itemRequirements;
  config.itemRequirements[0].id = "nothing_9";
  Select(LOCKED_SLOT);
  EXPECT_EQ(Shown(),
            (std::vector<std::string>{"wood_3 1 ActionAvailable", CoinIcon() + " 20 ActionAvailable"}));
  ASSERT_FALSE(loggedErrors().empty());
  EXPECT_EQ(loggedErrors().back(), "Item config not found for transformer requirement: nothing_9");
  config.itemRequirements = kept;
}

TEST_F(TransformerPanel, FeedingTakesOnlyUsableItemsUpToTheAmountWanted) {
  // wood_2 lies usable in slots 11 and 12; the locked one of 30 and the time-locked one of 31 never go.
  Put(30, "wood_2")->AddComponent<LockedComponent>();
  Put(31, "wood_2")->AddComponent<TimeLockComponent>();
  // With slots 11 and 12 these three make five usable wood_2: two on the main board and three in
  // the stash.
  StashAt(5)->SetItem(MergeItemService::Get().Create("wood_2"));
  StashAt(6)->SetItem(MergeItemService::Get().Create("wood_2"));
  StashAt(7)->SetItem(MergeItemService::Get().Create("wood_2"));
  struct Case {
    const char* name;
    int wanted;
    std::vector<std::string> mainLeft;  // slots 11, 12, 30, 31
    std::vector<bool> stashLeft;        // stash slots 5 to 7
    int stillWanted;
  };
  // The cases run one after the other on the same boards, with no refill. The first takes slots 11
  // and 12 and stash slot 5. That leaves two for the second, which wants 3 and stays 1 short, so
  // their order matters.
  const std::vector<Case> cases{
      {"3 of 5 usable", 3, {"-", "-", "wood_2", "wood_2"}, {false, true, true}, 0},
      {"the 2 usable left of 3 wanted", 3, {"-", "-", "wood_2", "wood_2"}, {false, false, false}, 1},
  };
  UpdatedGrids updated;
  SignalBus& bus = SignalBusService::Get().SignalBus();
  bus.Subscribe(&updated, &UpdatedGrids::On, InvokeTime::Immediate);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Needs().remainingRequiredItems = {{0, c.wanted}};
    // The coins stay outstanding, so feeding the last item does not finish the transformer and the
    // next case can use it again.
    Needs().remainingRequiredCurrency = {{0, 20}};
    Select(LOCKED_SLOT);
    tracking.calls.clear();
    updated.names.clear();
    const int merges = TrackingMetaData::Current()->MergesDone;
    // What the press should really take: 3 - 0 = 3 in the first case, 3 - 1 = 2 in the second.
    // Merges and tracking must both show this number and not the amount wanted.
    const int fed = c.wanted - c.stillWanted;
    Press(0);
    EXPECT_EQ((std::vector<std::string>{At(11), At(12), At(30), At(31)}), c.mainLeft);
    EXPECT_EQ((std::vector<bool>{!StashAt(5)->IsEmpty(), !StashAt(6)->IsEmpty(), !StashAt(7)->IsEmpty()}),
              c.stashLeft);
    EXPECT_EQ(Needs().remainingRequiredItems[0].amount, c.stillWanted);
    EXPECT_EQ(TrackingMetaData::Current()->MergesDone, merges + fed);
    EXPECT_EQ(tracking.calls, (std::vector<std::string>{"lockedslot_0 fed wood_2 " + std::to_string(fed)}));
    // Both of the player's boards, then the board on screen once more on the next frame.
    ASSERT_GE(updated.names.size(), 3u);
    // Compares just the last three names, so signals sent earlier during the press do not matter.
    EXPECT_EQ(std::vector<std::string>(updated.names.end() - 3, updated.names.end()),
              (std::vector<std::string>{"main", "extra_inventory", "main"}));
  }
  // Takes the same receiver, method and invoke time as the subscription.
  bus.Unsubscribe(&updated, &UpdatedGrids::On, InvokeTime::Immediate);
  // Nothing usable left: the requirement says so and has no button part.
  Select(LOCKED_SLOT);
  // One is still wanted, but only the locked and the time-locked wood_2 are left, and neither may
  // be fed.
  EXPECT_EQ(Shown()[0], "wood_2 1 Required");
  EXPECT_FALSE(Requirements()[0]->buttonContainer->activeSelf());
}

TEST_F(TransformerPanel, OnAnEventBoardItsOwnActiveSlotsFeedFirst) {
  InventoryService& inventories = InventoryService::Get();
  const std::shared_ptr<MergeGrid> event = inventories.GetMergeGrid("extra_inventory_b");
  ASSERT_NE(event, nullptr);
  const auto& slots = event->GetInventory().Slots();
  const MergeItemPtr transformer = MergeItemService::Get().Create("lockedslot_0");
  // Asks for two wood_2, which is more than the event board can give from its active slots, so the
  // rest has to come from elsewhere.
  transformer->AddComponent<TransformerComponent>().remainingRequiredItems = {{0, 2}};
  slots[10]->SetItem(transformer);
  slots[20]->SetItem(MergeItemService::Get().Create("wood_2"));
  slots[21]->SetItem(MergeItemService::Get().Create("wood_2"));
  // Switched off after the item was placed: the slot is filled, yet feeding must pass it over.
  slots[21]->isActive = false;
  inventories.SetActiveGrid(event->Name());
  UpdatedGrids updated;
  SignalBus& bus = SignalBusService::Get().SignalBus();
  bus.Subscribe(&updated, &UpdatedGrids::On, InvokeTime::Immediate);

  // The command is built by hand and told to supply requirement 0, so this test needs no panel
  // button.
  ShowTransformerItemInfoPanelCommand(transformer, slots[10], nullptr, {}, {}).SupplyItems(0);
  Step(2);
  bus.Unsubscribe(&updated, &UpdatedGrids::On, InvokeTime::Immediate);
  // Makes the main grid the active one again before the results are read.
  inventories.SetActiveGrid(InventoryService::MAIN_GRID_NAME);
  EXPECT_TRUE(slots[20]->IsEmpty());
  EXPECT_FALSE(slots[21]->IsEmpty()) << "an inactive slot keeps its item";
  EXPECT_EQ(At(11), "-");
  // Two were wanted: slot 20 of the event board gave one and slot 11 the other, so slot 12 is
  // never reached.
  EXPECT_EQ(At(12), "wood_2") << "the main board only after the event board";
  EXPECT_EQ(transformer->GetComponent<TransformerComponent>()->remainingRequiredItems[0].amount, 0);
  ASSERT_GE(updated.names.size(), 4u);
  // The event board comes twice, once as one of the boards that were searched and once more as the
  // active board on the next frame.
  EXPECT_EQ(std::vector<std::string>(updated.names.end() - 4, updated.names.end()),
            (std::vector<std::string>{"main", "extra_inventory", event->Name(), event->Name()}));
}

TEST_F(TransformerPanel, DuringATutorialTheCurrencyIsFreeAndStillCompletesItsRequirement) {
  InstallTutorial();
  // Set before Select, because the price and the state are read off the buttons that Select draws.
  tutorial.running = true;
  Select(LOCKED_SLOT);
  const std::string free = Requirements()[2]->amountLabel->text();
  EXPECT_NE(free, "20");
  EXPECT_EQ(Requirements()[2]->CurrentState(), State::ActionAvailable);
  const int coins = Coins();
  Requirements()[2]->Click();
  Step(3);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Needs().remainingRequiredCurrency[0].amount, 0);
  // The amount tracked is what was paid, here 0, although the requirement of 20 is now met.
  EXPECT_EQ(tracking.calls, (std::vector<std::string>{"lockedslot_0 fed SoftCurrency 0"}));
  EXPECT_EQ(Shown()[2], CoinIcon() + "  Completed");
}

TEST_F(TransformerPanel, ACurrencyTooDearStillGoesToTheCurrencyServiceAndPaysNothing) {
  Needs().remainingRequiredCurrency = {{0, 500}};
  Select(LOCKED_SLOT);
  // Makes sure that 500 is more than the player has. Otherwise the press would simply pay.
  ASSERT_EQ(Requirements()[2]->CurrentState(), State::ActionNotAvailable);
  const int coins = Coins();
  // The button can be pressed in this state too, so the test has to show that balance, requirement
  // and tracking all stay as they were.
  Press(2);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Needs().remainingRequiredCurrency[0].amount, 500);
  EXPECT_TRUE(tracking.calls.empty());
}

TEST_F(TransformerPanel, ASellableTransformerSellsWithoutAPlusSignAndOneWorthNothingHasNeither) {
  Hook<IItemPricingService>::Set(&pricing);
  // The added component is what makes an ordinary wood_3 open the transformer's panel.
  Put(40, "wood_3")->AddComponent<TransformerComponent>();
  Select(40);
  // An exact match, so a plus sign before the price would fail it.
  EXPECT_EQ(ActionLabels(), (std::vector<std::string>{std::string(COIN) + "2"}));
  // Takes the place of the wood_3 in the same slot. The wood_1 has no sale value, so neither a
  // sell button nor another action may appear.
  Put(40, "wood_1")->AddComponent<TransformerComponent>();
  Select(40);
  EXPECT_TRUE(ActionLabels().empty()) << "no Trash on this panel";
}

}  // namespace
}  // namespace hollin
