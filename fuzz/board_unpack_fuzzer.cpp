// Any text handed to the board and queue readers: either a JSON error the caller can catch, or a
// usable board that packs and reads back. Anything else (a crash, a sanitizer report, another
// exception) is a fault.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/time/time_provider_static.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/properties/auto_start_unlocking_item_property.h"
#include "merge_engine/factory/merge_item_factory.h"
#include "merge_engine/serialization/inventory_serialization.h"
#include "platform/engine/debug.h"
#include "platform/engine/json.h"

namespace {

using namespace hollin;

// A clock that never moves makes time locks and timers come out the same for the same input, so a
// failing input fails again when replayed.
class FixedTime final : public ITimeProvider {
 public:
  platform::DateTimeOffset GetTime() const override {
    return platform::DateTimeOffset::FromUnixTimeMilliseconds(1'700'000'000'000);
  }
  bool IsTimeReliable() const override { return true; }
};

// Shared world of all runs: a silent console, the fixed clock and a factory that knows five item
// ids. Inputs naming one of these ids can get past the config lookup.
struct Setup {
  Setup() {
    platform::Debug::SetConsoleEnabled(false);
    TimeProviderStatic::Set(std::make_shared<FixedTime>());
    std::vector<ItemConfigPtr> configs;
    for (const char* id : {"wood_0", "wood_1", "tree_3", "chest_2"}) {
      auto config = std::make_shared<MergeItemConfig>();
      config->id = id;
      // The family is the text before the underscore: "wood_0" and "wood_1" both give "wood", so
      // they form one family, while "tree_3" gives "tree".
      config->family = std::string(id).substr(0, std::string(id).find('_'));
      configs.push_back(config);
    }
    // The one config with a time lock and the auto-start property, so that input can also reach
    // the unlocking code.
    auto autoStart = std::make_shared<MergeItemConfig>();
    autoStart->id = "crate_0";
    autoStart->timeLockDuration = 60;
    autoStart->AddCustomProperty<AutoStartUnlockingItemProperty>();
    configs.push_back(autoStart);
    factory.SetItemConfigs(configs);
  }
  MergeItemFactory factory;
};

// Traps instead of throwing, so no catch block below can swallow a failed check, and it stays
// active in builds that drop assert.
void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built on the first input and reused by later ones, so nothing an input does may change it.
  static Setup setup;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::json::Value document;
  try {
    document = platform::json::FromJson<platform::json::Value>(text);
  } catch (const platform::json::JsonError&) {
    return 0;
  }
  try {
    const auto record = platform::json::FromValue<SerializableInventory>(document);
    const std::unique_ptr<Inventory> board = InventorySerialization::Unpack(&record, setup.factory);
    // The null test must stay first, since the other operands dereference the board.
    Check(board != nullptr && board->Size() <= MAX_INVENTORY_SIZE && board->Columns() >= 1);
    const std::string packed = platform::json::ToJson(InventorySerialization::Pack(*board));
    const auto again = platform::json::FromJson<SerializableInventory>(packed);
    // Only occupied slots are packed: a board of 63 slots with 60 free must read back as 3 items.
    Check(static_cast<int>(again.items.size()) == board->Size() - board->FreeSlotsAmount());
  } catch (const platform::json::JsonError&) {
  }
  // A separate try, so that a document the board reader rejects still reaches the queue reader.
  try {
    const auto record = platform::json::FromValue<SerializableItemQueue>(document);
    const std::unique_ptr<ItemQueue> queue = ItemQueueSerialization::Unpack(&record, setup.factory);
    const std::string packed = platform::json::ToJson(ItemQueueSerialization::Pack(*queue));
    Check(static_cast<int>(platform::json::FromJson<SerializableItemQueue>(packed).items.size()) ==
          queue->Count());
  } catch (const platform::json::JsonError&) {
  }
  return 0;
}
