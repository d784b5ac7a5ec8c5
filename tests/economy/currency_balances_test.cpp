// The balances of the currency library: the cap rule, spends, a new player's record, the state a late
// subscriber gets, the visual balance of a gain in flight, and ids without a setup.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "economy/currency/currency_manager.h"
#include "economy/currency/currency_updated_signal.h"
#include "platform/engine/json.h"
#include "tests/economy/doobering_fixture.h"

namespace hollin {
namespace {

// Runs a currency manager on a real signal bus and compares stored balances with the signals it
// sends. The setup made here feeds the fixture, which records signals through an immediate
// subscription; a test changes a balance, then takes the last recorded entry for that id. The list
// of signals is shared, so it is cleared before an action whose signals matter. The last test
// swaps in a second manager with a flight config for coins, which separates the visual balance
// from the stored one. Its position in the config list matters there: coins are at index 1.
CurrenciesSetup TestSetup() {
  CurrenciesSetup setup;
  CurrencySetup gems = CurrencySetup::Default("HardCurrency");
  gems.initialValue = 20;
  CurrencySetup coins = CurrencySetup::Default("SoftCurrency");
  coins.initialValue = 100;
  CurrencySetup tokens = CurrencySetup::Default("TokenCurrency");
  tokens.cap = 100;
  setup.currencyConfigs = {gems, coins, tokens, CurrencySetup::Default("Xp")};
  return setup;
}

class CurrencyBalances : public testing::DooberingFixture {
 protected:
  void SetUp() override {
    DooberingFixture::SetUp();
    manager_ = std::make_unique<CurrencyManager>(TestSetup(), *bus, bus->SubscriptionInitializer());
    // Subscribing makes the manager send its current state at once, so the manager has to exist
    // first and the list is emptied afterwards.
    bus->Subscribe(record_, InvokeTime::Immediate);
    signals_.clear();  // the state every subscriber gets at once
  }
  void TearDown() override {
    // The handler captures this fixture, so it leaves the bus before the fixture goes away.
    bus->Unsubscribe(record_, InvokeTime::Immediate);
    manager_.reset();
    DooberingFixture::TearDown();
  }

  // The last signal's entry of the id, and forgets the signals.
  std::optional<CurrencyUpdatedSignal::CurrencyData> Take(const std::string& id) {
    std::optional<CurrencyUpdatedSignal::CurrencyData> last;
    for (const auto& signal : signals_) {
      CurrencyUpdatedSignal::CurrencyData data;
      // Signals without the id are skipped and later matches replace earlier ones; the result is
      // empty if no signal carried the id. Clearing below also discards entries of other ids.
      if (signal.TryGet(id, data)) last = data;
    }
    signals_.clear();
    return last;
  }

  std::unique_ptr<CurrencyManager> manager_;
  std::vector<CurrencyUpdatedSignal> signals_;
  SignalBus::Handler<CurrencyUpdatedSignal> record_ = SignalBus::Handler<CurrencyUpdatedSignal>::FromLambda(
      [this](const CurrencyUpdatedSignal& signal) { signals_.push_back(signal); });
};

TEST_F(CurrencyBalances, GainsStopAtTheCapAndSpendsOnlyWhatThereIs) {
  // Each row starts from its own balance and does not depend on the rows before it. For the cap of
  // 100, 95 + 10 is cut to 100, so the delta is 5, and 130 + 1 is also cut to 100, so the delta is
  // -30: a gain can lower a balance that was above the cap.
  struct Case {
    const char* name;
    const char* id;
    int balance;
    int change;  // > 0 Add, < 0 Deduct
    int stored;
    std::optional<int> delta;  // none: no signal
    bool deducted = true;
  };
  const Case cases[] = {
      {"up to the cap", "TokenCurrency", 95, 10, 100, 5},
      {"at the cap nothing", "TokenCurrency", 100, 10, 100, std::nullopt},
      {"above the cap falls to it", "TokenCurrency", 130, 1, 100, -30},
      {"no cap stores it whole", "SoftCurrency", 5, 1000000, 1000005, 1000000},
      {"a spend of more than there is", "SoftCurrency", 10, -11, 10, std::nullopt, false},
      {"a spend of all of it", "SoftCurrency", 10, -10, 0, -10},
      {"spends are never capped", "TokenCurrency", 130, -10, 120, -10},
      {"a spend of 0", "SoftCurrency", 10, 0, 10, std::nullopt},
      {"an id without a setup", "MonsterTokenCurrency", 3, 4, 7, 4},
  };
  for (const Case& c : cases) {
    // Written straight into the data, because Add could not bring a capped currency to 130. The
    // signals are cleared next, so only the tested call is judged.
    manager_->currencyData.SetCurrency(c.id, c.balance);
    signals_.clear();
    if (c.change > 0) {
      manager_->Add(c.id, c.change);
    } else {
      // A change of 0 comes here too: deducting nothing succeeds but sends no signal.
      EXPECT_EQ(manager_->Deduct(c.id, -c.change), c.deducted) << c.name;
    }
    EXPECT_EQ(manager_->Get(c.id), c.stored) << c.name;
    auto data = Take(c.id);
    // Stops the test on a mismatch, because the checks below read both optionals.
    ASSERT_EQ(data.has_value(), c.delta.has_value()) << c.name;
    if (data) {
      EXPECT_EQ(data->delta, *c.delta) << c.name;
      EXPECT_EQ(data->balance, c.stored) << c.name;
      EXPECT_EQ(data->balanceVisual, c.stored) << c.name << ": no visuals, no lag";
    }
  }
}

TEST_F(CurrencyBalances, AGainThatIsNotPositiveIsACallerError) {
  for (int amount : {0, -5}) {
    try {
      manager_->Add("SoftCurrency", amount);
      // Reached only if Add returned normally. An exception of another type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << amount << " was taken";
    } catch (const std::out_of_range& error) {
      EXPECT_NE(std::string(error.what()).find("Should be positive non-zero value"), std::string::npos);
      EXPECT_NE(std::string(error.what()).find("amount"), std::string::npos);
      EXPECT_NE(std::string(error.what()).find(std::to_string(amount)), std::string::npos);
    }
  }
  // The list is not cleared between the two amounts, so this covers both of them.
  EXPECT_TRUE(signals_.empty());
}

TEST_F(CurrencyBalances, ANewPlayerHoldsOnlyTheInitialValuesAboveZeroAndReadsZeroElsewhere) {
  const CurrencyData& data = manager_->InitializeNewPlayerData();
  // Tokens and Xp start at zero and get no record, yet reading them, or an id nobody configured,
  // gives 0 instead of an error.
  EXPECT_EQ(data.TrackedCurrencies(), (std::vector<std::string>{"HardCurrency", "SoftCurrency"}));
  EXPECT_EQ(manager_->Get("HardCurrency"), 20);
  EXPECT_EQ(manager_->Get("TokenCurrency"), 0);
  EXPECT_EQ(manager_->Get("NoSuchCurrency"), 0);
  EXPECT_EQ(platform::json::ToJson(data, false),
            R"({"currencies":[{"id":"HardCurrency","value":20},{"id":"SoftCurrency","value":100}]})");
}

TEST_F(CurrencyBalances, ALateSubscriberGetsEveryConfiguredCurrencyAtOnceWithDeltaZero) {
  manager_->InitializeNewPlayerData();
  manager_->Add("SoftCurrency", 5);
  manager_->Add("TokenCurrency", 7);
  std::vector<CurrencyUpdatedSignal> late;
  auto handler = SignalBus::Handler<CurrencyUpdatedSignal>::FromLambda(
      [&](const CurrencyUpdatedSignal& signal) { late.push_back(signal); });
  bus->Subscribe(handler, InvokeTime::Immediate);
  // The whole state comes as one signal, not one per currency. The check must stop the test, since
  // the first element is read next.
  ASSERT_EQ(late.size(), 1u);
  std::vector<std::string> ids;
  for (const auto& [id, data] : late[0].Entries()) {
    ids.push_back(id);
    // The balances were changed by 5 and 7 before, but the state handed over is no change for the
    // subscriber, so the delta is 0.
    EXPECT_EQ(data.delta, 0) << id;
    EXPECT_EQ(data.balance, manager_->Get(id)) << id;
  }
  // Xp is listed although the player holds no record of it: the setup decides the entries.
  EXPECT_EQ(ids, (std::vector<std::string>{"HardCurrency", "SoftCurrency", "TokenCurrency", "Xp"}));
  bus->Unsubscribe(handler, InvokeTime::Immediate);
  manager_->Dispose();
  late.clear();
  bus->Subscribe(handler, InvokeTime::Immediate);
  EXPECT_TRUE(late.empty()) << "disposed, the manager hands no state";
  // The handler captures a local list by reference, so it must be off the bus before the test
  // returns.
  bus->Unsubscribe(handler, InvokeTime::Immediate);
}

TEST_F(CurrencyBalances, WithVisualsAGainInFlightIsStoredAtOnceWhileTheCounterStillShowsTheOldValue) {
  CurrenciesSetup setup = TestSetup();
  setup.currencyConfigs[1].dooberingAgentConfig = std::make_shared<testing::StepAgentConfig>();
  // The new manager is built before the assignment destroys the old one. The recorder stays
  // subscribed and hears the new one.
  manager_ = std::make_unique<CurrencyManager>(setup, *bus, bus->SubscriptionInitializer());
  manager_->InitializeNewPlayerData();
  // The arguments are the fixture's flight manager and target registry; the flight manager's name
  // differs from the currency manager's only by the trailing underscore.
  manager_->ActivateVisualsManager(*manager, *targets);
  testing::CountingTarget counter("CurrencyUi", "SoftCurrency");
  // The counter is announced before the gain, so the flight has a target to go to.
  Announce(counter, true);
  signals_.clear();

  manager_->Add("SoftCurrency", 20, platform::Ptr<platform::Transform>(&Source()));
  auto data = Take("SoftCurrency");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->balance, 120);
  EXPECT_EQ(data->balanceVisual, 100);
  EXPECT_EQ(data->delta, 20);
  ASSERT_EQ(testing::FlyingStepAgents().size(), 1u);
  // One arrival is worth 1 here: the visual balance goes from 100 to 101, and 19 of the 20 are
  // still to come.
  testing::FlyingStepAgents()[0]->Arrive();
  data = Take("SoftCurrency");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->balanceVisual, 101);
  EXPECT_EQ(data->delta, 0) << "a visual step";
  EXPECT_EQ(manager_->GetVisualBalance("SoftCurrency"), 101);

  // Not in the setup: stored and signalled with its real balance, and warned about.
  ClearLogs();
  manager_->Add("MonsterTokenCurrency", 3);
  data = Take("MonsterTokenCurrency");
  ASSERT_TRUE(data);
  // No flight is shown for this id, so the visual balance equals the stored 3 at once.
  EXPECT_EQ(data->balanceVisual, 3);
  bool warned = false;
  for (const auto& entry : logs())
    warned = warned ||
             entry.message == "Currency MonsterTokenCurrency is not supported. Add it to currencies setup.";
  EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace hollin
