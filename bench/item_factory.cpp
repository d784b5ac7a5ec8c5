// 10,000 items made through the game's item factory: a template id looked up among 200 dynamic and 400
// listed configs, and a property initializer run for the configs that carry its property.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/factory/dynamic_item_factory.h"

namespace {

using namespace hollin;

constexpr int ITEMS = 10'000;

// Only the config-to-data direction does any work. The way back yields null, which is enough here
// because the model starts empty and configs enter the database through AddConfig.
class DynamicConfigs final : public IDynamicItemConverter {
 public:
  DynamicItemData ConvertToData(const IItemConfig& config) const override {
    return DynamicItemData::FromConfig(config);
  }
  ItemConfigPtr ConvertToConfig(const DynamicItemData&) const override { return nullptr; }
};

// The body only bumps a counter, so what is timed is finding and calling the initializer, not any
// setup of an item.
class Initializer final : public CustomPropertyInitializer<ConsumableChargedGeneratorProperty> {
 public:
  void Init(const ConsumableChargedGeneratorProperty&) override { ++calls; }
  long long calls = 0;
};

// The id has to keep the form family_tier, because the benchmark builds its lookup ids by the same
// pattern.
std::shared_ptr<MergeItemConfig> Config(const std::string& family, int tier) {
  auto config = std::make_shared<MergeItemConfig>();
  config->family = family;
  config->tier = tier;
  config->id = family + "_" + std::to_string(tier);
  return config;
}

void CreateTenThousandItems(benchmark::State& state) {
  std::vector<ItemConfigPtr> listed;
  for (int i = 0; i < 400; ++i) {
    auto config = Config("listed" + std::to_string(i / 10), i % 10);
    // Marks 58 of the 400 listed configs (0, 7, ... 399). The dynamic ones carry no property.
    if (i % 7 == 0) config->AddCustomProperty<ConsumableChargedGeneratorProperty>();
    listed.push_back(config);
  }
  DynamicItemDatabaseModel model;
  auto database = std::make_shared<DynamicItemDatabase>(model);
  database->Initialize(std::make_shared<DynamicConfigs>());
  for (int i = 0; i < 200; ++i) database->AddConfig(Config("dynamic" + std::to_string(i / 10), i % 10));
  auto initializer = std::make_shared<Initializer>();
  DynamicItemFactory factory(listed, database, {initializer});

  std::vector<std::string> ids;
  for (int i = 0; i < ITEMS; ++i) {
    // Each third id is dynamic: 123 gives dynamic3_3, 124 gives listed4_4. Family and tier come
    // from the same i, so the 10,000 ids repeat 20 dynamic and 40 listed ones, and six of those 40
    // carry the property.
    ids.push_back(i % 3 == 0 ? "dynamic" + std::to_string(i % 20) + "_" + std::to_string(i % 10)
                             : "listed" + std::to_string(i % 40) + "_" + std::to_string(i % 10));
  }
  std::vector<MergeItemPtr> items;
  items.reserve(ITEMS);
  for (auto _ : state) {
    // Keeps the reserved capacity, so push_back never reallocates; letting go of the previous
    // round's items is part of the measured time.
    items.clear();
    for (const auto& id : ids) items.push_back(factory.Create(id));
    benchmark::DoNotOptimize(items.data());
  }
  state.SetItemsProcessed(state.iterations() * ITEMS);
}
BENCHMARK(CreateTenThousandItems)->Unit(benchmark::kMillisecond);

}  // namespace
