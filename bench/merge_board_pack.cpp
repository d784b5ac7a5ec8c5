// A full 9 × 11 board (every slot holding an item, a third of them with components) and a queue of 20
// items: packed to the saved JSON text, and unpacked from it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/factory/merge_item_factory.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "merge_engine/items/components/transformer_component.h"
#include "merge_engine/serialization/inventory_serialization.h"
#include "platform/engine/json.h"

namespace {

using namespace hollin;

// Measures saving and loading a merge board and its waiting queue as two separate JSON texts. Both
// benchmarks build the same SavedBoard before their loop, so only the conversion is timed. Packing
// goes from the live objects through a serializable record to text; unpacking goes the other way
// and also needs the factory that holds the item configs.
constexpr int COLUMNS = 9;
constexpr int ROWS = 11;
// Must stay within the 80 configs, as the queue takes list[0] to list[19] without wrapping round.
constexpr int QUEUED = 20;

struct SavedBoard {
  SavedBoard() {
    std::vector<ItemConfigPtr> list;
    for (int family = 0; family < 8; ++family) {
      for (int tier = 0; tier < 10; ++tier) {
        auto config = std::make_shared<MergeItemConfig>();
        config->family = "family" + std::to_string(family);
        config->tier = tier;
        config->id = config->family + "_" + std::to_string(tier);
        list.push_back(config);
      }
    }
    factory.SetItemConfigs(list);
    board = std::make_unique<Inventory>(COLUMNS * ROWS, COLUMNS, 1);
    for (const auto& slot : board->Slots()) {
      const int i = slot->Index();
      // The index wraps because 99 slots share 80 configs: slot 85 gets list[5], which is
      // "family0_5".
      MergeItemPtr item = factory.Create(list[static_cast<std::size_t>(i % list.size())]);
      // The first matching branch wins, so an item gets at most one component. Indices 0 to 98
      // give 33 generators, 16 transformers (4, 10, up to 94) and 10 locks; 15 is also a multiple
      // of 5 but becomes a generator.
      if (i % 3 == 0) {
        auto& generator = item->AddComponent<GeneratorComponent>();
        generator.index = i;
        // Adding the index makes the data differ from slot to slot while the number keeps its ten
        // digits.
        generator.cooldownData = {1, 1'700'000'000 + i, 2, 1'699'990'000};
      } else if (i % 3 == 1 && i % 2 == 0) {
        item->AddComponent<TransformerComponent>().remainingRequiredItems = {{0, 3}, {1, 2}};
      } else if (i % 5 == 0) {
        item->AddComponent<LockedComponent>();
      }
      // The item is moved away here, so its components have to be added before this.
      slot->SetItem(std::move(item));
    }
    for (int i = 0; i < QUEUED; ++i) queue.Add(factory.Create(list[static_cast<std::size_t>(i)]));
  }

  // Declared first, so it is destroyed last, after the board and queue whose items it made.
  MergeItemFactory factory;
  std::unique_ptr<Inventory> board;
  ItemQueue queue;
};

void PackBoardAndQueue(benchmark::State& state) {
  SavedBoard saved;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string boardText = platform::json::ToJson(InventorySerialization::Pack(*saved.board));
    std::string queueText = platform::json::ToJson(ItemQueueSerialization::Pack(saved.queue));
    // Overwritten on each pass, not summed, so the counter shows the size of one save.
    bytes = boardText.size() + queueText.size();
    benchmark::DoNotOptimize(boardText.data());
    benchmark::DoNotOptimize(queueText.data());
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(PackBoardAndQueue)->Unit(benchmark::kMicrosecond);

void UnpackBoardAndQueue(benchmark::State& state) {
  SavedBoard saved;
  const std::string boardText = platform::json::ToJson(InventorySerialization::Pack(*saved.board));
  const std::string queueText = platform::json::ToJson(ItemQueueSerialization::Pack(saved.queue));
  for (auto _ : state) {
    const auto boardRecord = platform::json::FromJson<SerializableInventory>(boardText);
    const auto queueRecord = platform::json::FromJson<SerializableItemQueue>(queueText);
    // The records and the unpacked objects die at the end of each pass, so their destruction is
    // timed too.
    auto board = InventorySerialization::Unpack(&boardRecord, saved.factory);
    auto queue = ItemQueueSerialization::Unpack(&queueRecord, saved.factory);
    benchmark::DoNotOptimize(board.get());
    benchmark::DoNotOptimize(queue.get());
  }
}
BENCHMARK(UnpackBoardAndQueue)->Unit(benchmark::kMicrosecond);

}  // namespace
