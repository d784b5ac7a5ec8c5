// The game's conditions where they run often: the items-in-states condition with five rules on a full
// 63-slot board (what one cumulative board update costs it), and one currency change told to 100
// watching currency conditions that all flip. Each stands beside its floor: the same five first-fit
// walks over the slots comparing template ids only, and the same signal delivered to 100 plain
// subscribers that read their currency's entry.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conditions/conditions_types.h"
#include "conditions/currency_matcher.h"
#include "conditions/merge_item_data_matcher.h"
#include "economy/currency/currency_updated_signal.h"
#include "frame/services/services.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_engine/board/inventory.h"
#include "merge_engine/board/inventory_slot.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/energy/energy_config.h"
#include "merge_engine/energy/energy_manager.h"
#include "merge_engine/factory/merge_item_factory.h"
#include "merge_engine/merge_engine_types.h"
#include "merge_engine/queue/item_queue.h"

namespace {

using namespace hollin;

constexpr int SLOTS = 63;
constexpr int TEMPLATES = 21;
constexpr int WATCHERS = 100;

class FixedEnergyConfig final : public IEnergyConfig {
 public:
  int MaxEnergyCap() const override { return 100; }
  int CoolDownTime() const override { return 120; }
  int ChargesPerCoolDownTime() const override { return 1; }
};

// Every slot filled: template i % 21 ("tmpl_0" ... "tmpl_20"), so each template stands three times.
struct FilledBoard {
  FilledBoard() {
    RegisterMergeEngineTypes();
    std::vector<ItemConfigPtr> configs;
    for (int i = 0; i < TEMPLATES; ++i) {
      auto config = std::make_shared<MergeItemConfig>();
      config->family = "tmpl";
      config->tier = i;
      config->id = "tmpl_" + std::to_string(i);
      configs.push_back(config);
    }
    factory.SetItemConfigs(configs);
    grid = MergeGrid::Make("main", std::make_unique<Inventory>(SLOTS, 7), std::make_unique<ItemQueue>(),
                           factory, energy, bus);
    const auto& slots = grid->GetInventory().Slots();
    for (int i = 0; i < SLOTS; ++i) {
      slots[static_cast<std::size_t>(i)]->SetItem(
          factory.Create(configs[static_cast<std::size_t>(i % TEMPLATES)]));
    }
  }
  ~FilledBoard() { grid->Dispose(); }

  MergeItemFactory factory;
  FixedEnergyConfig energyConfig;
  EnergyManager energy{energyConfig, std::nullopt};
  SignalBus bus;
  std::shared_ptr<MergeGrid> grid;
};

// Five rules for templates late in each run of 21, two of them on the same template, so the walks are
// long and the used-slot list matters.
const std::vector<std::string>& RuleIds() {
  static const std::vector<std::string> ids = {"tmpl_20", "tmpl_19", "tmpl_18", "tmpl_20", "tmpl_17"};
  return ids;
}

void BM_ItemsInStatesFiveRulesOnAFullBoard(benchmark::State& state) {
  FilledBoard board;
  MergeItemDataMatcher matcher;
  for (const std::string& id : RuleIds()) {
    MergeItemInfo rule;
    rule.ItemId = id;
    matcher.items.push_back(rule);
  }
  for (auto _ : state) benchmark::DoNotOptimize(matcher.MatchesOn(*board.grid));
}
BENCHMARK(BM_ItemsInStatesFiveRulesOnAFullBoard);

// Floor: five first-fit walks comparing the template id only, no states and no used slots.
void BM_ItemsInStatesFiveRulesOnAFullBoardFloor(benchmark::State& state) {
  FilledBoard board;
  const auto& slots = board.grid->GetInventory().Slots();
  for (auto _ : state) {
    int found = 0;
    for (const std::string& id : RuleIds()) {
      for (const auto& slot : slots) {
        if (!slot->IsEmpty() && slot->Item()->TemplateId() == id) {
          ++found;
          break;
        }
      }
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_ItemsInStatesFiveRulesOnAFullBoardFloor);

struct FlipCounter {
  long long flips = 0;
  void OnChanged(IReactiveMatcher& /*matcher*/, bool /*result*/) { ++flips; }
};

// The bus of the registry, as the conditions take it.
SignalBus& RegisteredBus() {
  if (!SignalBusService::Exists()) Services::Register<SignalBusService>();
  return SignalBusService::Get().SignalBus();
}

void BM_OneCurrencyChangeTo100WatchingConditions(benchmark::State& state) {
  RegisterConditionsTypes();
  SignalBus& bus = RegisteredBus();
  FlipCounter counter;
  std::vector<std::unique_ptr<CurrencyMatcher>> matchers;
  for (int i = 0; i < WATCHERS; ++i) {
    auto matcher = std::make_unique<CurrencyMatcher>();
    matcher->currencyID = "SoftCurrency";
    matcher->value = 500;
    matcher->Subscribe(MatcherStateChangedHandler::From(&counter, &FlipCounter::OnChanged));
    matchers.push_back(std::move(matcher));
  }
  int balance = 499;
  for (auto _ : state) {
    balance = balance == 499 ? 500 : 499;
    bus.Fire(CurrencyUpdatedSignal("SoftCurrency", balance, balance, balance == 500 ? 1 : -1));
  }
  benchmark::DoNotOptimize(counter.flips);
  for (auto& matcher : matchers)
    matcher->Unsubscribe(MatcherStateChangedHandler::From(&counter, &FlipCounter::OnChanged));
  state.counters["flips"] = static_cast<double>(counter.flips);
}
BENCHMARK(BM_OneCurrencyChangeTo100WatchingConditions);

struct PlainReader {
  int last = 0;
  void OnCurrency(const CurrencyUpdatedSignal& signal) {
    CurrencyUpdatedSignal::CurrencyData data;
    if (signal.TryGet("SoftCurrency", data)) last = data.balance;
  }
};

// Floor: the same signal to 100 plain subscribers that read their entry and nothing more.
void BM_OneCurrencyChangeTo100WatchingConditionsFloor(benchmark::State& state) {
  SignalBus& bus = RegisteredBus();
  std::vector<PlainReader> readers(WATCHERS);
  for (PlainReader& reader : readers) bus.Subscribe(&reader, &PlainReader::OnCurrency, InvokeTime::Immediate);
  int balance = 499;
  for (auto _ : state) {
    balance = balance == 499 ? 500 : 499;
    bus.Fire(CurrencyUpdatedSignal("SoftCurrency", balance, balance, balance == 500 ? 1 : -1));
  }
  benchmark::DoNotOptimize(readers.front().last);
  for (PlainReader& reader : readers)
    bus.Unsubscribe(&reader, &PlainReader::OnCurrency, InvokeTime::Immediate);
}
BENCHMARK(BM_OneCurrencyChangeTo100WatchingConditionsFloor);

}  // namespace
