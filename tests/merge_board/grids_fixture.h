/*
 * Gives the grid tests a complete InventoryService without the game around it. The fixture owns
 * the save document, item factory, energy, bonus configs and remote values, and Context hands the
 * service pointers to them. A test fills the document and the remote values first, then calls
 * StartInventory, and reads the result from the service, the logs or the refresh counter. A second
 * start within a test needs the earlier service disposed first.
 */
#pragma once
// The boards on a headless engine: a small item registry, the layouts of tests/merge_board/data/grids,
// a save document the test fills, remote values by key, and a counting missions refresh.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "frame/hooks/frame_hooks.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_board/grids/merge_grids_data.h"
#include "merge_engine/configs/bonus/bonus_configuration.h"
#include "merge_engine/configs/bonus/bubble_item_config.h"
#include "merge_engine/configs/bonus/special_bubble_configuration.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/energy/energy_config.h"
#include "merge_engine/energy/energy_manager.h"
#include "merge_engine/factory/merge_item_factory.h"
#include "merge_engine/merge_engine_types.h"
#include "missions/i_items_and_missions_changes_hook.h"
#include "platform/engine/content_root.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data.h"
#include "tests/support/game_services_fixture.h"

namespace hollin::testing {

// Stands in for the real missions refresh and only counts its calls, so a test can tell one folded
// refresh from several.
class CountingMissionsRefresh final : public IItemsAndMissionsChangesHook {
 public:
  void HandleItemsAndMissionsChanges() override { ++runs; }
  int runs = 0;
};

class TestEnergyConfig final : public IEnergyConfig {
 public:
  int MaxEnergyCap() const override { return 100; }
  int CoolDownTime() const override { return 120; }
  int ChargesPerCoolDownTime() const override { return 1; }
};

// Builds the id the same way the game's content does: "wood" and 3 give "wood_3".
inline std::shared_ptr<MergeItemConfig> GridItemConfig(const std::string& family, int tier) {
  auto config = std::make_shared<MergeItemConfig>();
  config->id = family + "_" + std::to_string(tier);
  config->family = family;
  config->tier = tier;
  return config;
}

// The service and the hook hold addresses of these members, so a test may assign new values to
// them but the members themselves must stay in place while a service runs.
class GridsFixture : public GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    RegisterMergeEngineTypes();
    platform::ContentRoot::SetPath(std::string(HOLLIN_SOURCE_DIR) + "/tests/merge_board/data/grids");
    // The bus has to run before Context is called, since Context takes its address.
    StartService<SignalBusService>();
    Hook<IItemsAndMissionsChangesHook>::Set(&missions);
    data = GameData::NewDocument(1'700'000'000);
    bubble.unopenedBubbleItemTemplateId = "coin_0";
  }
  // The service is disposed while the bus, the hook and the document still exist. The hook is
  // reset before the fixture dies, because it points at the missions member.
  void TearDown() override {
    if (service) service->Dispose();
    service.reset();
    Hook<IItemsAndMissionsChangesHook>::Reset();
    platform::ContentRoot::SetPath({});
    GameServicesFixture::TearDown();
  }

  InventoryServiceContext Context() {
    InventoryServiceContext context;
    context.factory = {&data,          &factory, &energy, &Bus(), &bubble, &specialConfiguration,
                       &specialBubble, &bonus};
    // The map is read at the time of the call, so a test can change remote between two starts. A
    // missing key gives no value, which differs from a key with an empty text.
    context.remoteValue = [this](std::string_view key) -> std::optional<std::string> {
      // The map's default comparison takes only std::string, so the view is copied into one for
      // the lookup.
      auto found = remote.find(std::string(key));
      if (found == remote.end()) return std::nullopt;
      return found->second;
    };
    return context;
  }

  // If Init throws, the service stays set and TearDown will dispose it. A test that expects the
  // throw therefore creates the service itself.
  InventoryService& StartInventory() {
    service = std::make_unique<InventoryService>();
    service->Init(Context());
    return *service;
  }

  // A saved board record: `size` slots, 7 columns, the given template ids from position 0 on.
  static SerializableInventory Board(int size, const std::vector<std::string>& ids = {}, int columns = 7) {
    SerializableInventory board;
    board.size = size;
    board.columns = columns;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      // An empty id leaves a gap: {"", "coin_1"} gives a single item, at position 1.
      if (ids[i].empty()) continue;
      SerializableMergeItem item;
      item.templateId = ids[i];
      item.position = static_cast<int>(i);
      board.items.push_back(std::move(item));
    }
    return board;
  }

  // Reads the record, changes one grid and writes it back, so grids saved earlier in the test
  // stay. It touches only the document; a grid that is already loaded doesn't change.
  void SaveGrid(const std::string& name, SerializableInventory board, std::vector<std::string> queue = {}) {
    MergeGridsData grids = platform::json::FromValue<MergeGridsData>(data.Record(MERGE_GRIDS_DATA_KEY));
    SerializableItemQueue items;
    for (const auto& id : queue) {
      SerializableMergeItem item;
      item.templateId = id;
      items.items.push_back(std::move(item));
    }
    grids.SetMergeGridData(name, std::move(board), std::move(items));
    data.SetRecord(MERGE_GRIDS_DATA_KEY, platform::json::ToValue(grids));
  }

  // How many logged errors hold the text.
  int ErrorsMentioning(const std::string& text) const {
    int count = 0;
    // Counts messages and not occurrences: a message that holds the text twice adds one.
    for (const auto& message : loggedErrors()) count += message.find(text) != std::string::npos ? 1 : 0;
    return count;
  }

  // An empty slot gives an empty string, while an index past the board throws from at() instead of
  // passing as empty.
  static std::string IdAt(const MergeGrid& grid, int index) {
    const auto& item = grid.GetInventory().Slots().at(index)->Item();
    return item ? item->TemplateId() : std::string();
  }

  GameData data;
  // The only templates these tests can create: wood 0 to 3 and coin 0 to 1. Ids used in boards and
  // layouts must be among them.
  MergeItemFactory factory{{GridItemConfig("wood", 0), GridItemConfig("wood", 1), GridItemConfig("wood", 2),
                            GridItemConfig("wood", 3), GridItemConfig("coin", 0), GridItemConfig("coin", 1)},
                           {}};
  BubbleItemConfig bubble;  // expired bubbles become coin_0
  BubbleItemConfig specialBubble;
  SpecialBubbleConfiguration specialConfiguration;
  BonusConfiguration bonus;
  TestEnergyConfig energyConfig;
  // Built from energyConfig, so it must stay declared after it.
  EnergyManager energy{energyConfig, std::nullopt};
  std::map<std::string, std::string> remote;
  CountingMissionsRefresh missions;
  // Declared last, so it is destroyed first, while the members it points to still exist.
  std::unique_ptr<InventoryService> service;
};

}  // namespace hollin::testing
