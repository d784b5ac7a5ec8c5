// The piggy bank's tab in the booted game with the real content, made from its prefab and run by its
// three commands as the city popup does: the bar's fill animation and reveals, the open button that
// fits, the purchase buttons' labels, the key opening and the purchase, the key popup's content and the
// reward queue of an opening.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "city/i_city_popup_hook.h"
#include "economy/piggy_bank/grant_piggy_bank_rewards_command.h"
#include "economy/piggy_bank/init_piggy_bank_ui_command.h"
#include "economy/piggy_bank/piggy_bank_data.h"
#include "economy/piggy_bank/piggy_bank_key_content.h"
#include "economy/piggy_bank/piggy_bank_reward_helper.h"
#include "economy/piggy_bank/piggy_bank_reward_ui.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "economy/piggy_bank/piggy_bank_ui_view.h"
#include "economy/piggy_bank/piggy_bank_view.h"
#include "economy/piggy_bank/refresh_piggy_bank_iap_button_command.h"
#include "economy/piggy_bank/refresh_piggy_bank_tab_command.h"
#include "economy/piggy_bank/show_piggy_bank_iap_success_command.h"
#include "economy/piggy_bank/show_piggy_bank_key_popup_command.h"
#include "economy/rewards/reward_transition_scene_controller.h"
#include "frame/scenes/scene_widgets.h"
#include "frame/scenes/spinner_scene_controller.h"
#include "frame/time/time_provider_static.h"
#include "merge_board/item_info/i_item_info_hook.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "save/game_data/game_data_service.h"
#include "shop/i_in_app_purchase_service_hook.h"
#include "tests/app/board_fixture.h"
#include "tests/ui/popup_buttons.h"
#include "ui/popups/generic_popup.h"
#include "ui/popups/popup_button.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {
namespace {

// Instantiates the tab's prefab on a canvas of its own, wires it once with the init command and
// then updates it through the two refresh commands, which the tests may run again after changing
// the record. The tests write the bank's record, refresh or tap, step frames and read back what
// the tab, the popup or the bank shows. Two doubles stand in for the item info and the store
// through hooks; the store hook is left unset until a test needs a ready store. Small helpers turn
// the bar and the slots into short strings so that whole states can be compared.
struct ItemInfoDouble final : IItemInfoHook {
  std::vector<std::string> shown;
  void ShowItemInfo(const std::string& templateId) override { shown.push_back(templateId); }
};

// An initialised store that refuses or passes every purchase at once, as the real one reports.
struct StoreDouble final : IInAppPurchaseServiceHook {
  bool initialized = true;
  // Purchases are refused unless a test sets this.
  bool passes = false;
  std::vector<std::string> bought;
  bool Initialized() const override { return initialized; }
  void BuyProductID(const std::string& productId) override {
    // Recorded before the answer goes out, so the id is listed whether the purchase passes or
    // fails. The answer fires inside this call, so listeners have already run when it returns.
    bought.push_back(productId);
    if (passes) {
      OnPurchasePassed.Invoke(productId, false);
    } else {
      OnPurchaseFail.Invoke(productId, PRODUCT_UNAVAILABLE);
    }
  }
  LocalizedPrice GetLocalizedPrice(const std::string& productId) const override {
    // Two different prices, so a test can tell the discounted price from the original one shown
    // beside it.
    return {0, productId == "piggybank_open" ? "4,99 €" : "2,99 €"};
  }
};

class PiggyBankTab : public testing::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    perks.piggyBank = true;
    BootToBoard();
    Hook<IItemInfoHook>::Set(&itemInfo);
    // A separate canvas holds the tab, so the city popup does not have to be open.
    platform::GameObject& canvas = SceneWidgets::CanvasRoot("PiggyBankTabTest", 21000);
    tab = platform::Object::Instantiate(platform::Prefab::Get(PiggyBankUIView::PREFAB), &canvas.transform())
              ->GetComponent<PiggyBankUIView>();
    InitPiggyBankUICommand(*tab).Execute();
  }
  void TearDown() override {
    Hook<IItemInfoHook>::Reset();
    // Reset even for tests that never set a store. Both doubles are members of the fixture, so no
    // hook may point at them after it is gone.
    Hook<IInAppPurchaseServiceHook>::Reset();
    BoardFixture::TearDown();
  }

  static PiggyBankService& Bank() { return PiggyBankService::Get(); }
  static PiggyBankData& Record() { return const_cast<PiggyBankData&>(Bank().Data()); }
  // Runs both refreshes together, so after one call the bar, the slots, the open buttons and the
  // price labels all match the record.
  void Refresh() {
    RefreshPiggyBankTabCommand(*tab).Execute();
    RefreshPiggyBankIAPButtonCommand(*tab).Execute();
  }
  std::string Bar() const { return tab->progressLabel->text(); }
  // "item sprite" when revealed, "+" for covered, "-" for a plain placeholder.
  std::string Slots() const {
    std::string slots;
    for (const PiggyBankRewardUI* slot : tab->piggyBankView->Slots()) {
      // The cover is looked at first, so a covered slot reads "+" whatever sprite lies under it.
      // Every entry ends in a space, which is why the expected strings do too.
      if (slot->revealCanvasGroup->alpha > 0.5f) {
        slots += "+ ";
      } else if (slot->rewardImage->sprite() == "piggybank_reward_slot") {
        slots += "- ";
      } else {
        slots += slot->rewardImage->sprite() + " ";
      }
    }
    return slots;
  }
  // Asks the helper for the sprites the current bank would give, so expectations follow the
  // content instead of naming sprites. Call it after the record is filled.
  static std::vector<std::string> SpritesOfItems() {
    std::vector<std::string> sprites;
    for (const platform::SpriteReference& sprite : PiggyBankRewardHelper::GetRewardData(Bank()).sprites)
      sprites.push_back(sprite.name);
    return sprites;
  }
  // Returns the first active button in the order key, purchase, discounted purchase, or null when
  // none is active. Tests compare the pointer.
  PopupButton* ShownOpenButton() const {
    for (PopupButton* button :
         {tab->openButton.get(), tab->iapOpenButton.get(), tab->discountIapOpenButton.get()})
      if (button->gameObject().activeSelf()) return button;
    return nullptr;
  }
  // Reads the popup on screen, so the popups scene must be loaded first; tests step some frames
  // after the tap before calling it.
  static const GenericPopupConfig& Popup() { return *PopupsSceneController::Get()->PopupConfig(); }
  // The bank's discount window is open now for a full bank of a player who never paid.
  static void MakeDiscounted() {
    const int64_t now = TimeProviderStatic::Get().GetTime().ToUnixTimeSeconds();
    Record().Gems = 300;
    // Four items at 50 energy each fill the bank. Equal counts mean all of it was seen before, so
    // no fill animation gets in the way.
    Record().EnergyCount = Record().ClaimedEnergyCount = 200;
    // The discount ends 3 days, or 72 hours, after the bank filled. At 50 hours there are 22 left
    // for the countdown.
    Record().AllFilledTimestamp = now - 50 * 3600;
    // Cleared so that the discount the tests see follows from the timestamp and not from a flag
    // stored earlier.
    Record().DiscountActive = false;
  }

  PiggyBankUIView* tab = nullptr;
  ItemInfoDouble itemInfo;
  StoreDouble store;
};

TEST_F(PiggyBankTab, TheBarFillsWhatWasAddedSinceTheLastLookAndRevealsEachItemItCompletes) {
  // 130 energy is two whole items and 30 towards a third. 30 of it was seen before, so 100 is left
  // to animate.
  Record().EnergyCount = 130;
  Record().ClaimedEnergyCount = 30;
  const std::vector<std::string> sprites = SpritesOfItems();
  ASSERT_EQ(sprites.size(), 2U);
  Refresh();
  EXPECT_EQ(Bar(), "30/50");
  // Both earned items are still covered, because the 30 seen so far completed neither of them.
  EXPECT_EQ(Slots(), "+ + - - ");
  // Each step fills upwards; a drop of the bar starts the next one.
  std::vector<std::string> steps{Bar()};
  std::string last = Bar();
  std::vector<std::string> slots{Slots()};
  for (int frame = 0; frame < 400; ++frame) {
    Step(1);
    // stoi stops at the slash, so "30/50" reads as 30. A smaller number than in the frame before
    // means the bar was emptied for the next item.
    if (std::stoi(Bar()) < std::stoi(last)) {
      steps.back() += "→" + last;
      steps.emplace_back();
    }
    last = Bar();
    // Stored only on a change, so the list holds the sequence of states and not one entry per
    // frame.
    if (slots.back() != Slots()) slots.push_back(Slots());
  }
  // No drop follows the last step, so it is closed here after the loop.
  steps.back() += "→" + last;
  // The 100 new energy splits into 20 to finish the first item, 50 for the second and 30 towards
  // the third.
  ASSERT_EQ(steps.size(), 3U);
  EXPECT_EQ(steps[0], "30/50→50/50");
  EXPECT_EQ(steps[1], "→50/50");
  EXPECT_EQ(steps[2], "→30/50");
  EXPECT_EQ(slots, (std::vector<std::string>{"+ + - - ", sprites[0] + " + - - ",
                                             sprites[0] + " " + sprites[1] + " - - "}));
  // The fill moves the claimed count up to the earned one, so the next look has nothing left to
  // animate.
  EXPECT_EQ(Record().ClaimedEnergyCount, 130);
  EXPECT_FALSE(tab->IsFilling());
}

TEST_F(PiggyBankTab, AFullBankSeenBeforeShowsItsCompleteGroupWithoutAnimating) {
  Record().EnergyCount = Record().ClaimedEnergyCount = 200;
  Refresh();
  EXPECT_EQ(tab->completeGroup->alpha, 1.f);
  EXPECT_EQ(tab->progressGroup->alpha, 0.f);
  EXPECT_FALSE(tab->IsFilling());
}

// Three states in turn: a discount without a key, the same bank with a key, and an empty bank
// without either. The key has to win over the discount and hide its badge.
TEST_F(PiggyBankTab, TheOpenButtonFitsTheKeyTheDiscountAndABankThatCannotOpen) {
  MakeDiscounted();
  Refresh();
  EXPECT_EQ(ShownOpenButton(), tab->discountIapOpenButton.get());
  EXPECT_TRUE(tab->piggyBankView->discountBadge->activeSelf());
  Put(20, "key_4");
  Refresh();
  EXPECT_EQ(ShownOpenButton(), tab->openButton.get()) << "a key opens before any purchase";
  EXPECT_FALSE(tab->piggyBankView->discountBadge->activeSelf());
  EXPECT_EQ(tab->openButton->buttonLabel->text(), "Open");
  EXPECT_TRUE(tab->openButton->button->interactable());

  Put(20, "");
  // A default record clears the timestamp along with the energy and gems, so the discount goes too
  // and the normal purchase button is left, switched off.
  Record() = PiggyBankData();
  Refresh();
  ASSERT_EQ(ShownOpenButton(), tab->iapOpenButton.get());
  EXPECT_FALSE(tab->iapOpenButton->button->interactable());
  EXPECT_EQ(tab->iapOpenButton->image->sprite(), "ui_button_disabled") << "the Neutral look";
}

TEST_F(PiggyBankTab, ThePurchaseButtonsLoadUntilTheStoreIsReadyThenShowThePrices) {
  MakeDiscounted();
  // No store hook is set yet, so neither label can have a price. Both are checked, although only
  // one of the buttons is shown.
  Refresh();
  EXPECT_EQ(tab->iapOpenButton->buttonLabel->text(), "Loading…");
  EXPECT_EQ(tab->discountIapOpenButton->buttonLabel->text(), "Loading…");
  Hook<IInAppPurchaseServiceHook>::Set(&store);
  // The labels are written by a refresh, so the new store is followed by another one.
  Refresh();
  EXPECT_EQ(tab->discountIapOpenButton->buttonLabel->text(), "Open for 2,99 €");
  EXPECT_EQ(tab->discountOriginalPriceLabel->text(), "4,99 €");
  EXPECT_NE(tab->discountTimerLabel->text(), "") << "counting down to the discount's end";
}

// Every refresh sets up the slots again. If the second one added its click listener on top of the
// first, one tap would be reported twice.
TEST_F(PiggyBankTab, TwoRefreshesAndOneInfoTapOpenTheItemInfoOnce) {
  // Two items, both already seen, so the first slot is uncovered and its info button leads to a
  // known item.
  Record().EnergyCount = Record().ClaimedEnergyCount = 100;
  Refresh();
  Refresh();
  tab->piggyBankView->Slots()[0]->infoButton->onClick.Invoke();
  ASSERT_EQ(itemInfo.shown.size(), 1U);
  EXPECT_EQ(itemInfo.shown[0], Bank().Items()[0]);
}

TEST_F(PiggyBankTab, DisablingTheTabStopsTheFill) {
  Record().EnergyCount = 130;
  Record().ClaimedEnergyCount = 0;
  Refresh();
  // 130 energy takes three steps to fill, so after 40 frames the animation is still under way.
  Step(40);
  ASSERT_TRUE(tab->IsFilling());
  tab->gameObject().SetActive(false);
  // Read after the tab was disabled: from here on, 300 more frames must not claim anything
  // further.
  const int claimed = Record().ClaimedEnergyCount;
  Step(300);
  EXPECT_EQ(Record().ClaimedEnergyCount, claimed);
  EXPECT_FALSE(tab->IsFilling());
}

TEST_F(PiggyBankTab, TheKeyOpeningTakesTheFirstKeyOnTheBoardUnderASaveLock) {
  Record().EnergyCount = 100;
  Put(20, "key_4");
  Put(30, "key_4");
  // Looks for an available slot that is not one of the board's own, to hide a third key there. The
  // opening must take a key from the board and leave this one alone. The last match is used.
  InventorySlotPtr stashed;
  for (const InventorySlotPtr& slot : InventoryService::Get().MainInventoriesSlots())
    if (slot->IsAvailable() && slot->Index() >= 0 &&
        std::find(Main().GetInventory().Slots().begin(), Main().GetInventory().Slots().end(), slot) ==
            Main().GetInventory().Slots().end())
      stashed = slot;
  ASSERT_NE(stashed, nullptr);
  stashed->SetItem(MergeItemService::Get().Create("key_4"));
  tab->openButton->button->onClick.Invoke();
  Step(10);
  EXPECT_EQ(Popup().contentText, "Use a key to open your piggy bank?");
  EXPECT_EQ(Popup().buttonConfigs.at(0).text, "Open");
  EXPECT_EQ(Popup().extraContentSprite, "piggybank_confirm");
  EXPECT_EQ(Popup().extraContentSpriteScale, 0.5f);
  // The key is spent on confirming and not on the first tap, which just opens the popup.
  testing::PressPopupButton(0);
  Step(30);
  EXPECT_EQ(At(20), "-") << "the first key on the board";
  EXPECT_EQ(At(30), "key_4");
  EXPECT_NE(stashed->Item(), nullptr);
  // The key has left the board but the rewards are not granted yet; a save at this point would
  // store the loss without the gain.
  EXPECT_FALSE(GameDataService::Get().Serialize(false)) << "locked until the grant ends";
  EXPECT_NE(RewardTransitionSceneController::Get(), nullptr);
}

TEST_F(PiggyBankTab, ABankThatCannotOpenOnceThePopupClosedTakesNoKey) {
  Record().EnergyCount = 100;
  Put(20, "key_4");
  tab->openButton->button->onClick.Invoke();
  Step(10);
  // Emptied while the popup is up, so the check made before showing it no longer holds. It has to
  // be made again on confirming, before the key is taken.
  Record().EnergyCount = 0;
  testing::PressPopupButton(0);
  Step(30);
  EXPECT_EQ(At(20), "key_4");
  // A lock taken for an opening that never starts would go on refusing saves, so none may be left
  // behind.
  EXPECT_TRUE(GameDataService::Get().Serialize(false));
  EXPECT_EQ(RewardTransitionSceneController::Get(), nullptr);
}

// The bank itself could open with its two items; the missing key alone decides which text and
// button appear.
TEST_F(PiggyBankTab, WithoutAKeyThePopupOnlyCloses) {
  Record().EnergyCount = 100;
  tab->openButton->button->onClick.Invoke();
  Step(10);
  EXPECT_EQ(Popup().contentText, "You need a key. Merge keys on the board!");
  ASSERT_EQ(Popup().buttonConfigs.size(), 1U);
  EXPECT_EQ(Popup().buttonConfigs[0].text, "Close");
}

TEST_F(PiggyBankTab, ARefusedPurchaseTurnsTheButtonsBackOnAndHidesTheSpinner) {
  Hook<IInAppPurchaseServiceHook>::Set(&store);
  Record().EnergyCount = 100;
  Refresh();
  // Calls the tap handler directly. The double refuses inside the buy call, so the answer is there
  // before the handler returns.
  InitPiggyBankUICommand::HandleIapTapped(*tab);
  Step(5);
  // This bank has no discount, so the product asked for is the one at the normal price.
  ASSERT_EQ(store.bought, std::vector<std::string>{"piggybank_open"});
  EXPECT_TRUE(tab->iapOpenButton->button->interactable());
  EXPECT_TRUE(tab->discountIapOpenButton->button->interactable());
  EXPECT_FALSE(SpinnerSceneController::Get()->IsOpen());
}

TEST_F(PiggyBankTab, TheThankYouPopupOpensTheBankByPurchase) {
  Record().EnergyCount = 100;
  // Runs without any store: the command itself has to mark the opening as a purchase.
  ShowPiggyBankIAPSuccessCommand().Execute();
  Step(10);
  EXPECT_EQ(Popup().titleText, "Thank you!");
  EXPECT_EQ(Popup().contentText, "Your purchase was successful.");
  EXPECT_EQ(Popup().buttonConfigs.at(0).text, "Confirm");
  testing::PressPopupButton(0);
  ASSERT_TRUE(RunUntil([] { return RewardTransitionSceneController::Get() != nullptr; }, 60));
  // The bank keeps how it was opened and with which product, so both can still be read after the
  // popup has closed.
  EXPECT_TRUE(Bank().IsIapPurchase());
  EXPECT_EQ(Bank().InAppBundleId(), "piggybank_open");
}

// With no store set, no refusal comes back to turn the buttons on again, unlike in the refused
// purchase above.
TEST_F(PiggyBankTab, APurchaseWhileTheStoreIsNotReadyKeepsTheButtonsOff) {
  InitPiggyBankUICommand::HandleIapTapped(*tab);
  Step(5);
  EXPECT_FALSE(tab->iapOpenButton->button->interactable());
}

TEST_F(PiggyBankTab, TheKeyPopupsContentFollowsTheBank) {
  struct Case {
    int energy;
    int gems;
    bool rewards;
    bool gemsShown;
    bool plusShown;
    const char* plus;
  };
  // No energy hides the whole reward area; 50 gives one item and nothing more to announce; 200
  // gives four, of which one is shown, leaving "+3 more" beside the gems.
  const Case cases[] = {{0, 0, false, false, false, ""},
                        {50, 0, true, false, false, ""},
                        {200, 40, true, true, true, "+3 more"}};
  for (const Case& c : cases) {
    Record().EnergyCount = c.energy;
    Record().Gems = c.gems;
    auto* content = platform::Object::Instantiate(platform::Prefab::Get(PiggyBankKeyContent::PREFAB))
                        ->GetComponent<PiggyBankKeyContent>();
    content->Setup(PiggyBankRewardHelper::GetRewardData(Bank()), "info", "+{0} more");
    EXPECT_EQ(content->rewardsContainer->activeSelf(), c.rewards) << c.energy;
    // The inner parts are looked at only when their container is shown; in an empty bank their
    // state does not matter.
    if (c.rewards) {
      EXPECT_EQ(content->gemsContainer->activeSelf(), c.gemsShown) << c.energy;
      EXPECT_EQ(content->plusRewardsLabel->gameObject().activeSelf(), c.plusShown) << c.energy;
      EXPECT_EQ(content->rewardImage->sprite(), SpritesOfItems().at(0));
      if (c.plusShown) {
        EXPECT_EQ(content->plusRewardsLabel->text(), c.plus);
      }
    }
    // Removed at once, so the next case does not start with this content still around.
    platform::Object::DestroyImmediate(&content->gameObject());
  }
}

TEST_F(PiggyBankTab, TheKeyPopupShowsTheBankAndLeadsToItsTab) {
  struct CityPopup final : ICityPopupHook {
    std::vector<CityPopupTab> shown;
    void ShowTab(CityPopupTab tab) override { shown.push_back(tab); }
  } city;
  Hook<ICityPopupHook>::Set(&city);
  Record().EnergyCount = 200;
  Record().Gems = 40;
  auto command = std::make_shared<ShowPiggyBankKeyPopupCommand>();
  // A count and not a flag, so finishing twice would show up as 2.
  int finished = 0;
  command->OnFinished.Add(platform::Event<>::Handler::FromLambda([&finished] { ++finished; }));
  EXPECT_EQ(command->Priority(), 10);
  EXPECT_EQ(command->TargetedUiStates(), std::vector<UIState>{UIState::Merge});
  // What the interruption service runs once the board screen is on top.
  platform::async::Task<> run = command->Execute({});
  Step(10);
  EXPECT_TRUE(run.IsCompleted()) << "it returns at once; leaving the popup finishes it";
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(Popup().titleText, "You made a key!");
  // The popup can be left by its buttons but not by a tap beside it, so it does not vanish by
  // accident before the player has chosen.
  EXPECT_TRUE(Popup().useCloseButton);
  EXPECT_FALSE(Popup().useBackgroundCloseButton);
  auto* content = Popup().extraContentTemplate->GetComponent<PiggyBankKeyContent>();
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->infoLabel->text(), "Your piggy bank is ready to open.");
  EXPECT_EQ(content->plusRewardsLabel->text(), "+3 more");
  EXPECT_EQ(content->gemsLabel->text(), "+40");
  testing::PressPopupButton(0);
  Step(10);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(city.shown, std::vector<CityPopupTab>{CityPopupTab::PiggyBank});
  // The double lives on this test's stack and TearDown does not reset this hook, so it is reset
  // here.
  Hook<ICityPopupHook>::Reset();
}

TEST_F(PiggyBankTab, AnOpeningsQueueHoldsOneObjectPerItemThenTheGems) {
  const std::vector<std::string> ids{"chest_0", "energy_1", "gem_1"};
  // Zero gems add no entry, so the queue holds the three items alone. With 25 gems it holds four.
  RewardObjectQueue noGems = GrantPiggyBankRewardsCommand(ids, 0).BuildQueue();
  EXPECT_EQ(noGems.Length(), 3);
  RewardObjectQueue queue = GrantPiggyBankRewardsCommand(ids, 25).BuildQueue();
  ASSERT_EQ(queue.Length(), 4);
  for (const std::string& id : ids) {
    // Pop takes from the front, so the loop also proves that the items come out in the order
    // given.
    const RewardScreenObject item = queue.Pop();
    ASSERT_NE(item.ItemConfig, nullptr);
    EXPECT_EQ(item.ItemConfig->TemplateId(), id);
    EXPECT_EQ(item.MergeItemAmount, 1);
    EXPECT_EQ(item.MergeItemTargetGrid, "main");
  }
  const RewardScreenObject gems = queue.Pop();
  // All the gems come as one entry behind the items, labelled with the action under which the
  // currency change is booked.
  EXPECT_EQ(gems.HardCurrency, 25);
  EXPECT_EQ(gems.CurrencyChangedAction, "piggybankreward");
}

}  // namespace
}  // namespace hollin
