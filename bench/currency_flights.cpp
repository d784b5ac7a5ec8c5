// The currency balances with their counters' visuals: a grant (amount 1, so the counter jumps) through
// the manager with the visuals active and 20 subscribers of CurrencyUpdatedSignal, beside the floor of
// firing that signal to the same subscribers; and one frame advancing 200 invisible counts spread over
// five currencies (their progress signals and visual balances), beside the floor of an empty frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/canvas_bench_support.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/currency_updated_signal.h"
#include "economy/doobering/doober_targets_manager.h"
#include "economy/doobering/doobering_agent_factory.h"
#include "economy/doobering/doobering_manager.h"
#include "economy/doobering/resource_doobering_helper.h"
#include "frame/signals/signal_bus.h"
#include "platform/engine/engine.h"

namespace {

using namespace hollin;

constexpr int SUBSCRIBERS = 20;
constexpr int FLIGHTS = 200;
const std::vector<std::string> IDS = {"HardCurrency", "SoftCurrency", "TokenCurrency", "SportTokenCurrency",
                                      "HarvestTokenCurrency"};

struct Counters {
  explicit Counters(SignalBus& bus) : bus_(&bus) {
    for (int i = 0; i < SUBSCRIBERS; ++i) {
      handlers.push_back(
          SignalBus::Handler<CurrencyUpdatedSignal>::FromLambda([this](const CurrencyUpdatedSignal& signal) {
            seen += static_cast<int>(signal.Entries().size());
          }));
      bus.Subscribe(handlers.back(), InvokeTime::Immediate);
    }
  }
  ~Counters() {
    for (const auto& handler : handlers) bus_->Unsubscribe(handler, InvokeTime::Immediate);
  }
  SignalBus* bus_;
  std::vector<SignalBus::Handler<CurrencyUpdatedSignal>> handlers;
  long long seen = 0;
};

struct Economy {
  Economy() : manager(bus, factory), targets(bus) {
    CurrenciesSetup setup;
    for (const std::string& id : IDS) setup.currencyConfigs.push_back(CurrencySetup::Default(id));
    currencies = std::make_unique<CurrencyManager>(setup, bus, bus.SubscriptionInitializer());
    currencies->InitializeNewPlayerData();
    currencies->ActivateVisualsManager(manager, targets);
  }
  SignalBus bus;
  DooberingAgentFactory factory;
  DooberingManager manager;
  DooberTargetsManager targets;
  std::unique_ptr<CurrencyManager> currencies;
};

void BM_CurrencyAddWithVisualsAnd20Subscribers(benchmark::State& state) {
  bench::UiBenchEngine engine("currency-flights");
  Economy economy;
  Counters counters(economy.bus);
  for (auto _ : state) economy.currencies->Add("SoftCurrency", 1);
  benchmark::DoNotOptimize(counters.seen);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CurrencyAddWithVisualsAnd20Subscribers);

// The floor: the same signal fired to the same 20 subscribers, nothing stored or looked up.
void BM_FloorFireCurrencySignalTo20Subscribers(benchmark::State& state) {
  bench::UiBenchEngine engine("currency-flights");
  Economy economy;
  Counters counters(economy.bus);
  int balance = 0;
  for (auto _ : state) {
    ++balance;
    economy.bus.Fire(CurrencyUpdatedSignal("SoftCurrency", balance, balance, 1));
  }
  benchmark::DoNotOptimize(counters.seen);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FloorFireCurrencySignalTo20Subscribers);

void BM_FrameAdvancing200InvisibleCounts(benchmark::State& state) {
  bench::UiBenchEngine engine("currency-flights");
  Economy economy;
  std::vector<std::unique_ptr<ResourceDooberingHelper>> helpers;
  for (const std::string& id : IDS) {
    helpers.push_back(std::make_unique<ResourceDooberingHelper>("CurrencyUi", id, nullptr, economy.bus,
                                                                economy.manager, economy.targets));
  }
  long long visual = 0;
  auto start = [&] {
    for (int i = 0; i < FLIGHTS; ++i)
      helpers[static_cast<std::size_t>(i) % helpers.size()]->ModifyBalance(1000, {});
  };
  start();
  for (auto _ : state) {
    if (economy.manager.ActiveOperationsCount() == 0) {
      state.PauseTiming();
      start();
      state.ResumeTiming();
    }
    engine.engine().RunFrames(1);
    for (const auto& helper : helpers) visual += helper->GetVisualBalance(100000);
  }
  benchmark::DoNotOptimize(visual);
  state.SetItemsProcessed(state.iterations() * FLIGHTS);
}
BENCHMARK(BM_FrameAdvancing200InvisibleCounts);

// The floor: one frame of the same engine with nothing counting.
void BM_FloorEmptyFrame(benchmark::State& state) {
  bench::UiBenchEngine engine("currency-flights");
  Economy economy;
  for (auto _ : state) engine.engine().RunFrames(1);
  state.SetItemsProcessed(state.iterations() * FLIGHTS);
}
BENCHMARK(BM_FloorEmptyFrame);

}  // namespace
