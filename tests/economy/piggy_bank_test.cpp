// The piggy bank: what fills it, the fixed order of its items, the discount window and its waiter, the
// opening's grant under a save lock, the purchase answer and the saved record.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "city/city_popup_tab_changed_signal.h"
#include "economy/currency/currency_updated_signal.h"
#include "economy/energy/energy_updated_signal.h"
#include "economy/piggy_bank/i_piggy_bank_opening_hook.h"
#include "economy/piggy_bank/piggy_bank_config.h"
#include "economy/piggy_bank/piggy_bank_data.h"
#include "economy/piggy_bank/piggy_bank_reward_helper.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/time/i_time_provider.h"
#include "liveops/i_perks_hook.h"
#include "platform/async/task_completion_source.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data_service.h"
#include "save/player_info/player_info_service.h"
#include "shop/i_in_app_purchase_service_hook.h"
#include "shop/i_purchase_history_hook.h"
#include "tests/missions/real_content_fixture.h"
#include "ui/notifications/notification_flag_service.h"

namespace hollin {
namespace {

// In seconds, like the timestamps in the bank's record, so a test can compare a stamp directly
// with START plus some hours.
constexpr int64_t START = 1'767'225'600;
constexpr int64_t HOUR = 3600;

// The calendar clock stands still until a test moves now. Frames have a clock of their own,
// advanced by Step; PassHours moves the two together.
class SettableTime final : public ITimeProvider {
 public:
  platform::DateTimeOffset GetTime() const override {
    return platform::DateTimeOffset::FromUnixTimeSeconds(now);
  }
  bool IsTimeReliable() const override { return true; }
  int64_t now = START;
};

// Answers for the one perk name alone, so asking for any other perk gives false even while
// unlocked is true.
struct Perks final : IPerksHook {
  bool IsPerkUnlocked(std::string_view perk) const override { return unlocked && perk == "PiggyBankPerk"; }
  bool unlocked = true;
};

struct History final : IPurchaseHistoryHook {
  // Gives the pending entry only when its product id matches, so a lookup under another bundle id
  // finds nothing and collects nothing.
  std::optional<PurchaseHistoryEntry> GetPendingPurchaseByBundleId(
      const std::string& productId) const override {
    if (pending && pending->productId == productId) return pending;
    return std::nullopt;
  }
  // Offer and product are joined into one string, so a test can check the pair, the order and the
  // number of calls in one comparison.
  void SetPurchaseRewardCollected(const std::string& offerId, const std::string& productId) override {
    collected.push_back(offerId + "/" + productId);
  }
  bool IsSpender() const override { return spender; }
  std::optional<PurchaseHistoryEntry> pending;
  std::vector<std::string> collected;
  bool spender = false;
};

// Purchases start and wait for the test to answer them.
struct Store final : IInAppPurchaseServiceHook {
  // Normally it only notes the id, and the test raises OnPurchasePassed or OnPurchaseFail itself.
  // With refuse set the call goes to the hook's own default, which the purchase test expects to
  // end in a failed answer without a further event.
  void BuyProductID(const std::string& productId) override {
    if (refuse) {
      IInAppPurchaseServiceHook::BuyProductID(productId);
      return;
    }
    bought.push_back(productId);
  }
  void ConfirmPendingPurchase(const std::string& productId) override { confirmed.push_back(productId); }
  bool refuse = false;
  std::vector<std::string> bought;
  std::vector<std::string> confirmed;
};

// The grant stays open until the test ends it, as the collect screen does until the last tap.
struct Opening final : IPiggyBankOpeningHook {
  void ShowOpeningTransition() override { ++transitions; }
  // Keeps what it was asked to grant and returns a task that ends only through done. Each call
  // replaces done, so a test has to finish one grant before it starts the next, and done is null
  // until the first call.
  platform::async::Task<> GrantRewards(const std::vector<std::string>& items, int gems) override {
    grantedItems = items;
    grantedGems = gems;
    done = std::make_unique<platform::async::TaskCompletionSource<>>();
    return done->task();
  }
  int transitions = 0;
  std::vector<std::string> grantedItems;
  // Starts at -1 so that a grant of zero gems can be told from no grant at all.
  int grantedGems = -1;
  std::unique_ptr<platform::async::TaskCompletionSource<>> done;
};

class PiggyBankTest : public testing::RealContentFixture {
 protected:
  // Installs the clock and the hooks before any service starts, and leaves the bank itself out. A
  // test can therefore write the saved record or lock the perk first and then call StartBank.
  void SetUp() override {
    RealContentFixture::SetUp();
    TimeProviderStatic::Set(time);
    Hook<IPerksHook>::Set(&perks);
    Hook<IPurchaseHistoryHook>::Set(&history);
    Hook<IInAppPurchaseServiceHook>::Set(&store);
    Hook<IPiggyBankOpeningHook>::Set(&opening);
    // The loaded asset, changed in place where a test needs other designer values.
    config = const_cast<PiggyBankConfig*>(&configs_->Load<PiggyBankConfig>());
    // The Spend helpers fire their signals over this bus, so it has to run before the bank does.
    StartService<SignalBusService>();
    save = &StartService<GameDataService>();
    info = &StartService<PlayerInfoService>();
    flags = &StartService<NotificationFlagService>();
  }
  // The hooks point at members of this fixture, so they are taken back before those members are
  // destroyed. The base is torn down first, while the hooks are still in place.
  void TearDown() override {
    RealContentFixture::TearDown();
    Hook<IPerksHook>::Reset();
    Hook<IPurchaseHistoryHook>::Reset();
    Hook<IInAppPurchaseServiceHook>::Reset();
    Hook<IPiggyBankOpeningHook>::Reset();
  }

  // The counters are attached after the start, so whatever the bank raises while starting is not
  // counted. They add up over the whole test; a test that wants a single step's events sets them
  // to zero or compares with an earlier value.
  PiggyBankService& StartBank() {
    bank = &StartService<PiggyBankService>();
    bank->OnCanOpenStateChanged.Add(platform::Event<>::Handler::FromLambda([this] { ++canOpenChanges; }));
    bank->OnDiscountStateChanged.Add(platform::Event<>::Handler::FromLambda([this] { ++discountChanges; }));
    return *bank;
  }
  // Takes a positive amount and sends it as a negative change, since the sign is what tells
  // spending from gaining: SpendEnergy(50) fires a change of -50.
  void SpendEnergy(int amount) { Bus().Fire(EnergyUpdatedSignal(0, -amount, nullptr)); }
  void SpendGems(int amount) { Bus().Fire(CurrencyUpdatedSignal("HardCurrency", 0, 0, -amount)); }
  // Gems and items both full.
  void FillBank() {
    // Both parts are filled at the same clock value, which becomes the bank's AllFilledTimestamp.
    // The perk must be unlocked, or the energy would not count and the bank would never be full.
    SpendGems(config->gemCap);
    SpendEnergy(config->MaxEnergy());
  }
  // The clock of the calendar and of the frames together.
  void PassHours(double hours) {
    // The calendar moves before the frame runs, so a waiter that wakes in that frame already reads
    // the new time. The whole span passes as one long frame.
    time->now += static_cast<int64_t>(hours * HOUR);
    Step(1, hours * HOUR);
  }

  std::shared_ptr<SettableTime> time = std::make_shared<SettableTime>();
  Perks perks;
  History history;
  Store store;
  Opening opening;
  PiggyBankConfig* config = nullptr;
  GameDataService* save = nullptr;
  PlayerInfoService* info = nullptr;
  NotificationFlagService* flags = nullptr;
  PiggyBankService* bank = nullptr;
  int canOpenChanges = 0;
  int discountChanges = 0;
};

// Spending point by point shows exactly where an item is earned: one per 50 energy, so 120 points
// raise the event at 50 and 100 and leave 20 over. The next 500 points would make 620, but the
// count stops at 200, which is four items and two more events.
TEST_F(PiggyBankTest, SpentEnergyEarnsAnItemPerRequirementUpToTheCap) {
  StartBank();
  std::vector<int> eventsAt;
  for (int point = 1; point <= 120; ++point) {
    const int before = canOpenChanges;
    // The first item already set the flag at 50. Clearing it just before the second is earned
    // makes the check below prove that this item sets it again.
    if (point == 100) flags->ClearFlag(PiggyBankService::PIGGY_BANK_NOTIFICATION);
    SpendEnergy(1);
    if (canOpenChanges != before) {
      eventsAt.push_back(point);
      EXPECT_TRUE(flags->CheckFlag(PiggyBankService::PIGGY_BANK_NOTIFICATION)) << point;
    }
  }
  EXPECT_EQ(eventsAt, (std::vector<int>{50, 100}));
  for (int point = 0; point < 500; ++point) SpendEnergy(1);
  EXPECT_EQ(bank->Data().EnergyCount, 200);
  EXPECT_EQ(bank->ItemCount(), 4);
  EXPECT_EQ(canOpenChanges, 4);

  bank->Reset(false);
  canOpenChanges = 0;
  // A single spend of 120 passes both 50 and 100, yet the event comes once: it is raised per
  // change of the bank, not per item.
  SpendEnergy(120);
  EXPECT_EQ(canOpenChanges, 1);
  EXPECT_EQ(bank->ItemCount(), 2);
}

TEST_F(PiggyBankTest, WhatFillsTheBankAndWhatDoesNot) {
  perks.unlocked = false;
  StartBank();
  SpendEnergy(80);
  SpendGems(7);
  EXPECT_EQ(bank->Data().EnergyCount, 0) << "energy counts only once the perk is unlocked";
  EXPECT_EQ(bank->Data().Gems, 7) << "gems count with or without the perk";

  // With the perk unlocked from here on, an energy count that stays at 0 is due to the sign of the
  // change and no longer to the lock.
  perks.unlocked = true;
  Bus().Fire(EnergyUpdatedSignal(0, 60, nullptr));
  Bus().Fire(CurrencyUpdatedSignal("HardCurrency", 0, 0, 40));
  Bus().Fire(CurrencyUpdatedSignal("SoftCurrency", 0, 0, -40));
  EXPECT_EQ(bank->Data().EnergyCount, 0);
  EXPECT_EQ(bank->Data().Gems, 7) << "gains and other currencies leave the bank alone";

  // With 7 gems already in, this goes far past the cap: the surplus is dropped and the moment of
  // filling is stamped.
  SpendGems(1000);
  EXPECT_EQ(bank->Data().Gems, config->gemCap);
  EXPECT_EQ(bank->Data().GemsFilledTimestamp, START);
  // Counted over the whole test: gems alone, even at their cap, do not raise the can-open event.
  EXPECT_EQ(canOpenChanges, 0);
}

TEST_F(PiggyBankTest, ItemsFollowTheSeedAndAreStableAsTheyAreEarned) {
  StartBank();
  // Registering the key again hands back the record the bank itself works on, so a seed written
  // here decides the items the service lists.
  PiggyBankData& record = save->RegisterRecord<PiggyBankData>(PiggyBankService::SAVE_KEY);
  record.RandomSeed = 12345;
  SpendEnergy(100);
  // A copy of the list at 100 energy, to be compared with the list at 150. The player has seen
  // these two items, so a third must not move or replace them.
  const std::vector<std::string> two = bank->Items();
  SpendEnergy(50);
  const std::vector<std::string> three = bank->Items();
  ASSERT_EQ(two.size(), 2u);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(three.begin(), three.begin() + 2), two) << "earning appends";
  EXPECT_EQ(bank->Items(), three) << "the same seed gives the same order";
  // Pinned: a bank's items must read the same on every build.
  SpendEnergy(50);
  // 200 energy gives the full four items for seed 12345. A change to the draw or to the order of
  // the pool shows up here, and it would also change the contents of banks already saved.
  EXPECT_EQ(bank->Items(), (std::vector<std::string>{"chest_0", "energy_1", "chest_1", "wood_5"}));
  EXPECT_EQ(std::set<std::string>(three.begin(), three.end()).size(), 3u) << "no item twice";

  // The energy still stands for four items, but none may repeat, so three are all the pool can
  // give. The bank reads the loaded asset on each call, which is why the cut takes effect at once.
  config->mergeItemPool.resize(3);
  EXPECT_EQ(bank->Items().size(), 3u) << "a pool of 3 gives at most 3";
  const PiggyBankRewardData snapshot = PiggyBankRewardHelper::GetRewardData(*bank, true);
  EXPECT_EQ(snapshot.sprites.size(), 3u);
  EXPECT_EQ(snapshot.callbacks.size(), 3u);
  // One more than the three sprites, although this test spent no gems.
  EXPECT_EQ(snapshot.RewardCount(), 4);
}

TEST_F(PiggyBankTest, DiscountWindowOpensAfterTheThresholdForNonSpendersOnly) {
  StartBank();
  FillBank();
  EXPECT_EQ(bank->Data().AllFilledTimestamp, START);
  EXPECT_EQ(discountChanges, 1) << "the bank became full";
  struct Probe {
    double hours;
    bool discounted;
  };
  // Threshold 2 days, duration 1: from 48 h up to, not including, 72 h.
  const Probe probes[] = {{47.99, false}, {48, true}, {71.99, true}, {72, false}};
  // The clock is set outright and no frame runs, so the answer comes from the time of the call and
  // not from the waiter. The record's DiscountActive has to agree right after the question.
  for (const Probe& probe : probes) {
    time->now = START + static_cast<int64_t>(probe.hours * HOUR);
    EXPECT_EQ(bank->IsDiscounted(), probe.discounted) << probe.hours << " h";
    EXPECT_EQ(bank->Data().DiscountActive, probe.discounted) << probe.hours << " h";
  }

  // Back inside the window, and the discount is shown once while the player is still a
  // non-spender. That order matters: the payment comes after the discount has become active, so it
  // must not take it away.
  time->now = START + 50 * HOUR;
  ASSERT_TRUE(bank->IsDiscounted());
  history.spender = true;
  EXPECT_TRUE(bank->IsDiscounted()) << "a discount shown keeps its window after a payment";
  // The reset ends the shown window. The next bank is filled at START by a player who now is a
  // spender, so the same 50 hours give no discount, though the time of filling is still recorded.
  bank->Reset(false);
  time->now = START;
  FillBank();
  time->now = START + 50 * HOUR;
  EXPECT_FALSE(bank->IsDiscounted()) << "a spender's full bank is never discounted";
  EXPECT_FALSE(bank->Data().DiscountActive);
  EXPECT_EQ(bank->Data().AllFilledTimestamp, START);
}

TEST_F(PiggyBankTest, OneWaiterRaisesOneEventPerChangeOfTheWindow) {
  // Saved full a day ago: the start's waiter aims at that bank's window.
  PiggyBankData& record = save->RegisterRecord<PiggyBankData>(PiggyBankService::SAVE_KEY);
  // Written before the service starts, so the bank finds itself full from the first moment. Filled
  // 24 hours before START, its window would open 24 hours after START and close at 48.
  record.Gems = config->gemCap;
  record.EnergyCount = config->MaxEnergy();
  record.AllFilledTimestamp = START - 24 * HOUR;
  StartBank();
  // A fresh bank filled now: its waiter replaces the old one, which must raise nothing any more.
  bank->Reset(false);
  FillBank();
  EXPECT_EQ(discountChanges, 1) << "the bank became full";

  // Passes hour 24, where the old bank's window would have opened. A waiter that had survived the
  // reset would raise its event here.
  PassHours(25);
  EXPECT_EQ(discountChanges, 1) << "the replaced waiter is gone";
  // 25 + 23.5 makes 48.5 hours since the new bank was filled, just past its opening at 48.
  PassHours(23.5);
  EXPECT_EQ(discountChanges, 2) << "the window opened";
  EXPECT_TRUE(bank->IsDiscounted());
  // Now 72.5 hours, past the closing at 72.
  PassHours(24);
  EXPECT_EQ(discountChanges, 3) << "the window closed";
  EXPECT_FALSE(bank->IsDiscounted());
  PassHours(100);
  EXPECT_EQ(discountChanges, 3) << "no waiter after the window";
}

TEST_F(PiggyBankTest, OpeningByKeyKeepsTheDiscountAndByPurchaseUsesIt) {
  StartBank();
  FillBank();
  time->now = START + 50 * HOUR;
  ASSERT_TRUE(bank->IsDiscounted());

  // The argument says whether a purchase opens the bank; false is the opening by key.
  bank->Open(false);
  EXPECT_EQ(opening.transitions, 1);
  EXPECT_EQ(bank->InAppBundleId(), "piggybank_open_discount");
  EXPECT_FALSE(bank->IsDiscountUsed()) << "a key opening leaves the discount";
  const int before = discountChanges;
  bank->Open(true);
  EXPECT_TRUE(bank->IsDiscountUsed());
  // The use is kept in the player info and not in the bank's record, so it outlasts the reset that
  // replaces the record.
  EXPECT_TRUE(info->GetBool("piggybankdiscountused"));
  EXPECT_EQ(discountChanges, before + 1);
  // The grant replaces the bank; the next full bank pays the regular price.
  bank->Reset(false);
  FillBank();
  // The second bank was filled at hour 50 and is now itself 50 hours old, inside the span from 48
  // to 72. Only the used discount keeps it at the regular price.
  time->now += 50 * HOUR;
  EXPECT_FALSE(bank->IsDiscounted());
  bank->Open(true);
  EXPECT_EQ(bank->InAppBundleId(), "piggybank_open") << "the used discount is gone";

  bank->Reset(false);
  const int shown = opening.transitions;
  bank->Open(false);
  EXPECT_EQ(opening.transitions, shown) << "an empty bank does not open";
}

TEST_F(PiggyBankTest, GrantHoldsTheSaveLockUntilTheFreshBankIsInPlace) {
  StartBank();
  SpendGems(25);
  SpendEnergy(150);
  PiggyBankData& record = save->RegisterRecord<PiggyBankData>(PiggyBankService::SAVE_KEY);
  // Copied by value, because the reset rewrites the record behind the reference and the old seed
  // is needed for comparison.
  const int seed = record.RandomSeed;
  const std::vector<std::string> items = bank->Items();
  // The entry carries the bundle id this bank sells. It is not full, so that is the regular
  // product and not the discounted one.
  history.pending = PurchaseHistoryEntry{"piggy_offer", "piggybank_open", START, false};
  std::vector<bool> opened;
  // The handler runs while the grant is ending, and its check on the gems fixes the order:
  // listeners still see the old bank, and only then is it replaced.
  bank->OnOpened.Add(platform::Event<bool>::Handler::FromLambda([&](bool byPurchase) {
    opened.push_back(byPurchase);
    EXPECT_EQ(record.Gems, 25) << "raised before the reset";
  }));
  bank->Open(true);

  // Runs at once as far as the opening hook's task, so the granted items and gems can be checked
  // without a frame.
  platform::async::Task<> grant = bank->GrandRewards();
  EXPECT_EQ(opening.grantedItems, items);
  EXPECT_EQ(opening.grantedGems, 25);
  // Until the reset the record still shows the old bank, and a save now would keep a bank whose
  // rewards are already being handed out.
  EXPECT_FALSE(save->Serialize(false)) << "a save during the grant is refused";
  // Frames alone do not end the grant; it waits for the opening's task.
  Step(3);
  EXPECT_FALSE(grant.IsCompleted());
  EXPECT_EQ(record.Gems, 25);

  canOpenChanges = 0;
  // The rest of the grant runs inside this call, so the results below need no Step.
  opening.done->TrySetResult();
  ASSERT_TRUE(grant.IsCompleted());
  // The value passed to Open(true) is remembered until the grant ends and reaches the listeners
  // then.
  EXPECT_EQ(opened, std::vector<bool>{true});
  EXPECT_EQ(record.Gems, 0) << "a fresh bank keeps no gems";
  EXPECT_EQ(record.EnergyCount, 0);
  EXPECT_NE(record.RandomSeed, seed);
  EXPECT_EQ(canOpenChanges, 1);
  EXPECT_EQ(history.collected, std::vector<std::string>{"piggy_offer/piggybank_open"});
  EXPECT_EQ(store.confirmed, std::vector<std::string>{"piggybank_open"});
  EXPECT_TRUE(save->Serialize(false));
}

TEST_F(PiggyBankTest, AGrantCutByDisposalLeavesTheRecordAndTheLock) {
  StartBank();
  SpendEnergy(50);
  platform::async::Task<> grant = bank->GrandRewards();
  // The bank goes while the grant is still waiting. When the task ends afterwards, nothing past
  // the wait may run: the 50 energy stay, no fresh bank is made and the save lock is not released.
  bank->Dispose();
  opening.done->TrySetResult();
  EXPECT_EQ(bank->Data().EnergyCount, 50);
  EXPECT_FALSE(save->Serialize(false));
}

TEST_F(PiggyBankTest, PurchaseAnswersOnlyForItsOwnProduct) {
  StartBank();
  platform::async::Task<bool> key = bank->PurchaseKey("piggybank_open");
  EXPECT_EQ(store.bought, std::vector<std::string>{"piggybank_open"});
  // Both kinds of answer are tried with a foreign product, since either could end the wait by
  // mistake.
  store.OnPurchasePassed.Invoke("gems_pack", false);
  store.OnPurchaseFail.Invoke("gems_pack", "UserCancelled");
  EXPECT_FALSE(key.IsCompleted()) << "another product's events are left to their own handlers";
  store.OnPurchasePassed.Invoke("piggybank_open", false);
  ASSERT_TRUE(key.IsCompleted());
  EXPECT_TRUE(key.GetResult());
  // The purchase has its answer already, so this second event has no task left to end. The next
  // purchase of the same product starts with a task of its own.
  store.OnPurchaseFail.Invoke("piggybank_open", "late");

  platform::async::Task<bool> failed = bank->PurchaseKey("piggybank_open");
  store.OnPurchaseFail.Invoke("piggybank_open", "UserCancelled");
  ASSERT_TRUE(failed.IsCompleted());
  EXPECT_FALSE(failed.GetResult());

  // No event is raised after this, so the answer has to come from within PurchaseKey; otherwise
  // the caller would wait for ever.
  store.refuse = true;
  platform::async::Task<bool> refused = bank->PurchaseKey("piggybank_open_discount");
  ASSERT_TRUE(refused.IsCompleted()) << "a purchase the store cannot start still answers";
  EXPECT_FALSE(refused.GetResult());
}

TEST_F(PiggyBankTest, LeavingTheBankTabMarksItsEnergyAsSeen) {
  StartBank();
  SpendEnergy(130);
  // The first tab is the one left and the second the one entered, so this signal opens the bank's
  // tab and marks nothing yet.
  Bus().Fire(CityPopupTabChangedSignal{CityPopupTab::MyCity, CityPopupTab::PiggyBank});
  EXPECT_EQ(bank->Data().ClaimedEnergyCount, 0);
  Bus().Fire(CityPopupTabChangedSignal{CityPopupTab::PiggyBank, CityPopupTab::Perks});
  // The whole count is taken over, including the 30 points that have not yet earned an item.
  EXPECT_EQ(bank->Data().ClaimedEnergyCount, 130);
}

TEST(PiggyBankRecord, NewRecordsAndTheirSavedForm) {
  const PiggyBankData a;
  const PiggyBankData b;
  EXPECT_NE(a.RandomSeed, b.RandomSeed) << "every new bank draws its own seed";
  EXPECT_GE(a.RandomSeed, 0);
  const PiggyBankData fromEmpty = platform::json::FromJson<PiggyBankData>("{}");
  // -1 stands for not filled yet, and a record without the field must read the same way.
  EXPECT_EQ(fromEmpty.GemsFilledTimestamp, -1);
  EXPECT_EQ(fromEmpty.AllFilledTimestamp, -1);
  EXPECT_FALSE(fromEmpty.DiscountActive);
  EXPECT_EQ(fromEmpty.Gems + fromEmpty.EnergyCount + fromEmpty.ClaimedEnergyCount, 0);

  // The text is read and written once, so saved is the record's own form. The last check then
  // compares two writes of the record, which shows that reading it back loses nothing.
  const platform::json::Value saved = platform::json::ToValue(platform::json::FromJson<PiggyBankData>(
      R"({"Gems":12,"EnergyCount":130,"ClaimedEnergyCount":30,"RandomSeed":99,)"
      R"("GemsFilledTimestamp":-1,"AllFilledTimestamp":1767225600,"DiscountActive":true})"));
  const PiggyBankData read = platform::json::FromValue<PiggyBankData>(saved);
  EXPECT_EQ(read.ClaimedEnergyCount, 30);
  EXPECT_EQ(read.RandomSeed, 99);
  EXPECT_EQ(read.AllFilledTimestamp, 1767225600);
  EXPECT_EQ(platform::json::ToValue(read), saved);
}

}  // namespace
}  // namespace hollin
