#pragma once
// Builds one MergeGrid from its name: the board and item queue from the save, or the board from the
// grid's initial layout "data/initial_inventories/<name + suffix>", then the engine and the rule
// chains. The stash "extra_inventory" only stores items; every other grid has the full rules.
//
// A saved item whose template id the content does not know is kept aside by the grid (logged once per
// grid and id) and saved again as it was; on the first start whose content knows the id it comes back
// to its slot when free, else the first free slot, else the grid's item queue (queue items to the
// queue). Layout items of unknown templates are content errors: dropped with a log.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "merge_engine/board/inventory.h"
#include "merge_engine/queue/item_queue.h"
#include "merge_engine/serialization/inventory_serialization.h"
#include "merge_engine/serialization/serializable_inventory.h"
#include "merge_engine/serialization/serializable_item_queue.h"

namespace hollin {

class BonusConfiguration;
class BubbleItemConfig;
class EnergyManager;
class GameData;
class IMergeItemFactory;
class MergeGrid;
class SignalBus;
class SpecialBubbleConfiguration;

// A grid that could not be built: no usable board in the save or the layouts.
class GridCreationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the factory works with; everything must outlive it.
struct MergeGridFactoryContext {
  GameData* data = nullptr;
  IMergeItemFactory* itemFactory = nullptr;
  // Shared by every grid's engine.
  EnergyManager* energyManager = nullptr;
  SignalBus* signalBus = nullptr;
  // The bubble and bonus configs; a grid lacks the rules of a config that is absent.
  const BubbleItemConfig* bubbleConfig = nullptr;
  const SpecialBubbleConfiguration* specialBubbleConfiguration = nullptr;
  // The bubble config that the special configuration names.
  const BubbleItemConfig* specialBubbleConfig = nullptr;
  const BonusConfiguration* bonusConfiguration = nullptr;
};

class MergeGridFactory {
 public:
  static constexpr const char* COOLDOWN_MODULE_NAME = "defaultCooldown";
  static constexpr const char* SEQUENCE_MODULE_NAME = "defaultSequence";
  // Positions 49..62 of the stash take no items (as far as the board has them); not saved.
  static constexpr int EXTRA_INVENTORY_FIRST_INACTIVE_SLOT = 49;
  static constexpr int EXTRA_INVENTORY_LAST_INACTIVE_SLOT = 62;

  // Throws std::invalid_argument when a dependency is missing.
  explicit MergeGridFactory(MergeGridFactoryContext context);

  // A new grid with its chains; it has fired MergeGridUpdatedSignal for itself. Throws
  // GridCreationError when neither the save nor a layout gives a usable board.
  std::shared_ptr<MergeGrid> Create(const std::string& name, const std::string& suffix);

  // The saved queue of the grid, or a new empty one. Here, and in GetInventory, items of unknown
  // templates are dropped with a log: only Create keeps them for the save.
  std::unique_ptr<ItemQueue> GetItemQueue(const std::string& name) const;
  // The saved board when it has slots, else the layout of name + suffix, else (for a non-blank suffix)
  // the layout of the name alone. Boards need size > 0 and columns > 0.
  std::unique_ptr<Inventory> GetInventory(const std::string& name, const std::string& suffix) const;
  // The layout record at a resource path; throws InitialLayoutNotFoundError when missing.
  static SerializableInventory LoadInventoryFromFile(const std::string& path);

  // The full rules of every grid but the stash.
  void CreateModulesDefault(MergeGrid& grid) const;
  // The stash: items move, transformers are fed, time locks and bubbles run out; nothing else.
  void CreateModulesExtraInventory(MergeGrid& grid) const;

  // Layout names become resource paths: only letters, digits, '_' and '-'.
  static bool IsValidLayoutName(std::string_view name);

 private:
  // What the save holds of one grid.
  struct SavedGrid {
    std::optional<SerializableInventory> board;
    std::optional<SerializableItemQueue> queue;
  };
  SavedGrid ReadSavedGrid(const std::string& name) const;
  std::unique_ptr<ItemQueue> QueueFrom(const SavedGrid& saved, KeptAside* kept) const;
  std::unique_ptr<Inventory> InventoryFrom(const SavedGrid& saved, const std::string& name,
                                           const std::string& suffix, KeptAside* kept) const;
  void AddBubbleTimeoutPop(MergeGrid& grid) const;
  std::unique_ptr<Inventory> UnpackChecked(const SerializableInventory& record, std::string_view source,
                                           KeptAside* kept = nullptr) const;

  MergeGridFactoryContext context_;
};

}  // namespace hollin
