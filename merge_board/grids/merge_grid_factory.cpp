/*
 * Builds a complete MergeGrid from the save document or, when no board is saved, from an initial
 * layout file. Create reads the saved records once, unpacks queue and board, wraps them in a grid,
 * hands it the unknown items and installs the rule modules that suit its name. A board that can't
 * be built ends in an exception before a grid exists, so callers never receive a half-built one.
 * The grid's update signal goes out last, when everything is in place.
 */
#include "merge_board/grids/merge_grid_factory.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "frame/log/log.h"
#include "frame/signals/signal_bus.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_board/grids/merge_grids_data.h"
#include "merge_engine/configs/bonus/bonus_configuration.h"
#include "merge_engine/configs/bonus/bubble_item_config.h"
#include "merge_engine/configs/bonus/special_bubble_configuration.h"
#include "merge_engine/modules/auto_generator_module.h"
#include "merge_engine/modules/bonus_trigger_module.h"
#include "merge_engine/modules/bubble_timeout_pop_module.h"
#include "merge_engine/modules/check_time_lock_module.h"
#include "merge_engine/modules/consumable_charged_generator_module.h"
#include "merge_engine/modules/consumable_module.h"
#include "merge_engine/modules/energy_regeneration_booster_module.h"
#include "merge_engine/modules/generator_module.h"
#include "merge_engine/modules/merge_charges_module.h"
#include "merge_engine/modules/merge_two_cross_family_module.h"
#include "merge_engine/modules/merge_two_module.h"
#include "merge_engine/modules/move_module.h"
#include "merge_engine/modules/spawn_bubble_item_module.h"
#include "merge_engine/modules/spawn_special_bubble_item_module.h"
#include "merge_engine/modules/time_skip_module.h"
#include "merge_engine/modules/transform_booster_module.h"
#include "merge_engine/modules/transformer_module.h"
#include "merge_engine/modules/unmerge_booster_module.h"
#include "merge_engine/serialization/initial_inventory_layout.h"
#include "merge_engine/serialization/inventory_serialization.h"
#include "platform/engine/text/format.h"
#include "save/game_data/game_data.h"

namespace hollin {
namespace {

// An empty text counts as blank too. The unsigned char matters because std::isspace is undefined
// for negative char values.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool IsMainGrid(std::string_view name) {
  return name == InventoryService::MAIN_GRID_NAME;
}
bool IsExtraInventory(std::string_view name) {
  return name == InventoryService::EXTRA_INVENTORY_GRID_NAME;
}

// Template id -> count, in id order.
void CountIds(const SerializableMergeItems& items, std::map<std::string, int>& counts) {
  // A new id starts at 0, so one map can collect several lists: two items on the board and one in
  // the queue give 3.
  for (const auto& item : items) ++counts[item.templateId];
}

// One line per grid and template id, however many items it has: what is kept aside at this start,
// and what came back.
void LogKeptAside(const MergeGrid& grid, const std::optional<SerializableInventory>& savedBoard,
                  const std::optional<SerializableItemQueue>& savedQueue) {
  // Reads the grid's own lists, so KeepAside has to run first.
  std::map<std::string, int> kept;
  CountIds(grid.UnknownBoardItems(), kept);
  CountIds(grid.UnknownQueueItems(), kept);
  for (const auto& [id, count] : kept) {
    Log::Error(
        "Grid '{0}': {1} saved item(s) of '{2}' kept aside: no config has that template id; they "
        "come back on a start whose content has it",
        grid.Name(), count, id);
  }
  // The saved records still hold what earlier starts had kept aside. An id listed there but no
  // longer in kept was recognised this time: with "a" and "b" before and only "b" now, "a" is
  // reported as back.
  std::map<std::string, int> before;
  if (savedBoard) CountIds(savedBoard->UnknownItems(), before);
  if (savedQueue) CountIds(savedQueue->UnknownItems(), before);
  for (const auto& [id, count] : before) {
    if (!kept.contains(id))
      Log::Warning("Grid '{0}': {1} kept item(s) of '{2}' are back", grid.Name(), count, id);
  }
}

}  // namespace

MergeGridFactory::MergeGridFactory(MergeGridFactoryContext context) : context_(std::move(context)) {
  // These four are dereferenced later without a test. The bonus and bubble configs may be null and
  // are tested where they are used.
  if (context_.data == nullptr || context_.itemFactory == nullptr || context_.energyManager == nullptr ||
      context_.signalBus == nullptr) {
    throw std::invalid_argument(
        "MergeGridFactory needs the save document, item factory, energy and signal bus");
  }
}

// The name becomes part of a file path, so separators and dots are refused: "main_2" passes, "a/b"
// and "a.b" don't.
bool MergeGridFactory::IsValidLayoutName(std::string_view name) {
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '-'; });
}

std::shared_ptr<MergeGrid> MergeGridFactory::Create(const std::string& name, const std::string& suffix) {
  // One read of the saved grids serves both the queue and the board.
  const SavedGrid saved = ReadSavedGrid(name);
  // Two records, so that unknown items return to the list they came from when the grid is packed.
  KeptAside queueKept;
  KeptAside boardKept;
  std::unique_ptr<ItemQueue> queue = QueueFrom(saved, &queueKept);
  std::unique_ptr<Inventory> inventory = InventoryFrom(saved, name, suffix, &boardKept);
  // Board items left without a slot move to the queue rather than getting lost. This happens
  // before Make hooks up the queue events, so no ItemQueueChangedSignal is fired for them.
  for (MergeItemPtr& item : boardKept.withoutSlot) queue->Add(std::move(item));
  auto grid = MergeGrid::Make(name, std::move(inventory), std::move(queue), *context_.itemFactory,
                              *context_.energyManager, *context_.signalBus);
  // From here on every pack includes these items; a save taken without this call would lose them.
  grid->KeepAside(boardKept.unknownItems, queueKept.unknownItems);
  LogKeptAside(*grid, saved.board, saved.queue);
  if (IsExtraInventory(name)) {
    CreateModulesExtraInventory(*grid);
    const auto& slots = grid->GetInventory().Slots();
    // Both ends of the range are included, and the size test ends the loop early on a smaller
    // board. The flag is set on every build, whatever the save or the layout held for these slots.
    for (int i = EXTRA_INVENTORY_FIRST_INACTIVE_SLOT;
         i <= EXTRA_INVENTORY_LAST_INACTIVE_SLOT && i < static_cast<int>(slots.size()); ++i) {
      slots[i]->isActive = false;
    }
    grid->SetShowLockedSlotOverlay(false);
    grid->SetShowGeneratorSlotAdditionalVisuals(false);
  } else {
    CreateModulesDefault(*grid);
  }
  // Fired after the modules and slot flags are set, so listeners meet a finished grid. The grid
  // itself is already subscribed and answers with its lookup refresh and its first cumulative
  // signal.
  context_.signalBus->Fire(MergeGridUpdatedSignal{grid});
  return grid;
}

// "main" has separate records for queue and board, so either may be present without the other.
// Other grids, the stash included, share one record with an entry per name. Whatever isn't found
// stays empty, which later means an empty queue or an initial layout.
MergeGridFactory::SavedGrid MergeGridFactory::ReadSavedGrid(const std::string& name) const {
  SavedGrid saved;
  if (IsMainGrid(name)) {
    saved.queue = ReadBoardRecord<SerializableItemQueue>(*context_.data, ITEM_QUEUE_DATA_KEY);
    if (auto main = ReadBoardRecord<SerializableHollinInventoryData>(*context_.data, INVENTORY_DATA_KEY)) {
      saved.board = std::move(main->inventory);
    }
  } else if (auto grids = ReadBoardRecord<MergeGridsData>(*context_.data, MERGE_GRIDS_DATA_KEY)) {
    if (MergeGridsEntry* entry = grids->GetEntry(name)) {
      saved.queue = std::move(entry->itemQueue);
      saved.board = std::move(entry->inventory);
    }
  }
  return saved;
}

// Unpacks a fresh queue from the document, independent of a grid already in play. With null for
// kept, the caller isn't told about unknown items.
std::unique_ptr<ItemQueue> MergeGridFactory::GetItemQueue(const std::string& name) const {
  return QueueFrom(ReadSavedGrid(name), nullptr);
}

// Follows the same saved-or-layout choice as Create and can throw the same errors, but builds no
// grid and doesn't report items that were left out.
std::unique_ptr<Inventory> MergeGridFactory::GetInventory(const std::string& name,
                                                          const std::string& suffix) const {
  return InventoryFrom(ReadSavedGrid(name), name, suffix, nullptr);
}

std::unique_ptr<ItemQueue> MergeGridFactory::QueueFrom(const SavedGrid& saved, KeptAside* kept) const {
  if (!saved.queue) return std::make_unique<ItemQueue>();
  return ItemQueueSerialization::Unpack(&*saved.queue, *context_.itemFactory, kept);
}

// Tries the saved board first, then the layout of name plus suffix, then the layout of the name
// alone. For "main" with suffix "_b" and no saved board, that means "main_b", then "main". Once a
// board is saved, the suffix has no effect.
std::unique_ptr<Inventory> MergeGridFactory::InventoryFrom(const SavedGrid& saved, const std::string& name,
                                                           const std::string& givenSuffix,
                                                           KeptAside* kept) const {
  // A suffix of spaces would fail the name check below; as an empty one it selects the plain
  // layout.
  const std::string suffix = IsBlank(givenSuffix) ? std::string() : givenSuffix;
  // A saved board of size 0 counts as absent: a new document's record, or a grid saved before it had one.
  if (saved.board && saved.board->size != 0)
    return UnpackChecked(*saved.board, "the saved board of '" + name + "'", kept);

  const std::string layoutName = name + suffix;
  // Checks name and suffix joined, so the fallback path further down uses only characters that
  // have passed here.
  if (!IsValidLayoutName(layoutName)) {
    throw GridCreationError("Grid layout name '" + layoutName +
                            "' may hold only letters, digits, '_' and '-'");
  }
  const std::string path = InitialInventoryLayout::PathFor(layoutName);
  try {
    return UnpackChecked(LoadInventoryFromFile(path), "layout '" + path + "'");
  } catch (const InitialLayoutNotFoundError& error) {
    // Without a suffix the fallback would be the same missing file, so the search ends here. With
    // one, control leaves the catch and tries the plain name. Only a missing layout leads there; a
    // layout with bad dimensions throws GridCreationError out of the function.
    if (suffix.empty()) throw GridCreationError(error.what());
  }
  const std::string fallback = InitialInventoryLayout::PathFor(name);
  try {
    return UnpackChecked(LoadInventoryFromFile(fallback), "layout '" + fallback + "'");
  } catch (const InitialLayoutNotFoundError& error) {
    // Turned into the same error type as the other failures to build a board.
    throw GridCreationError(error.what());
  }
}

SerializableInventory MergeGridFactory::LoadInventoryFromFile(const std::string& path) {
  return InitialInventoryLayout::LoadInventoryFromFile(path);
}

std::unique_ptr<Inventory> MergeGridFactory::UnpackChecked(const SerializableInventory& record,
                                                           std::string_view source, KeptAside* kept) const {
  // Rows, positions and the board's scale divide by these.
  if (record.size <= 0 || record.columns <= 0 || record.size > MAX_INVENTORY_SIZE) {
    // A size of 0 gets here only from a layout, as InventoryFrom skips such a saved board. A saved
    // board with, say, 63 slots and 0 columns throws here and isn't replaced by the initial
    // layout.
    throw GridCreationError(platform::Format("{0} has size {1} and {2} columns: both must be above 0", source,
                                             record.size, record.columns));
  }
  return InventorySerialization::Unpack(&record, *context_.itemFactory, kept);
}

// The rule chains; in each chain the first module that applies decides. The stash keeps only what
// storing needs: moves, feeding transformers, time locks and bubbles running out.
void MergeGridFactory::CreateModulesDefault(MergeGrid& grid) const {
  MergeEngine& engine = grid.GetMergeEngine();
  // Stands ahead of MoveModule to get the first say; behind it, a move that MoveModule accepts
  // would never reach the booster.
  grid.MoveProcessorCollection().AddModule<UnmergeBoosterModule>(engine);
  grid.MoveProcessorCollection().AddModule<MoveModule>();

  grid.MergeProcessorCollection().AddModule<MergeTwoModule>(engine);
  grid.MergeProcessorCollection().AddModule<MergeTwoCrossFamilyModule>(engine);
  grid.MergeProcessorCollection().AddModule<MergeChargesModule>(engine);
  grid.MergeProcessorCollection().AddModule<TransformerModule>(engine);

  TriggerModuleCollection& tap = grid.TriggerProcessorCollection();
  tap.AddModule<ConsumableModule>(engine);
  tap.AddModule<GeneratorModule>(engine);
  // The same module serves two chains: false here for taps, true below for the automatic chain.
  tap.AddModule<ConsumableChargedGeneratorModule>(engine, false);
  tap.AddModule<TimeSkipModule>(engine);
  tap.AddModule<EnergyRegenerationBoosterModule>(engine);
  tap.AddModule<TransformBoosterModule>(engine);

  TriggerModuleCollection& automatic = grid.AutoProcessorCollection();
  automatic.AddModule<ConsumableChargedGeneratorModule>(engine, true);
  automatic.AddModule<CheckTimeLockModule>();
  // Adds to the same chain as the lines around it, so the call's position puts the bubble timeout
  // after the time lock check and before the auto generator.
  AddBubbleTimeoutPop(grid);
  automatic.AddModule<AutoGeneratorModule>(engine);

  std::unique_ptr<AbstractTriggerModule> bonus;
  std::unique_ptr<AbstractTriggerModule> bubble;
  std::unique_ptr<AbstractTriggerModule> specialBubble;
  // Each bonus module is built only when its configuration is given, since the constructors take
  // references. A missing one leaves a null pointer, which the grid's getter then returns.
  if (context_.bonusConfiguration != nullptr) {
    bonus = std::make_unique<BonusTriggerModule>(engine, *context_.bonusConfiguration);
  }
  if (context_.bubbleConfig != nullptr)
    bubble = std::make_unique<SpawnBubbleItemModule>(engine, *context_.bubbleConfig);
  // Needs both configurations; with just one of them the module stays null.
  if (context_.specialBubbleConfiguration != nullptr && context_.specialBubbleConfig != nullptr) {
    specialBubble = std::make_unique<SpawnSpecialBubbleItemModule>(
        engine, *context_.specialBubbleConfiguration, *context_.specialBubbleConfig);
  }
  grid.SetBonusModules(std::move(bonus), std::move(bubble), std::move(specialBubble));
}

// Adds nothing to the trigger chain and never calls SetBonusModules, so the stash has no tap rules
// and its bonus getters return null.
void MergeGridFactory::CreateModulesExtraInventory(MergeGrid& grid) const {
  MergeEngine& engine = grid.GetMergeEngine();
  grid.MoveProcessorCollection().AddModule<MoveModule>();
  grid.MergeProcessorCollection().AddModule<TransformerModule>(engine);
  grid.AutoProcessorCollection().AddModule<CheckTimeLockModule>();
  AddBubbleTimeoutPop(grid);
}

void MergeGridFactory::AddBubbleTimeoutPop(MergeGrid& grid) const {
  // The module needs the template id from this config. Without the config, neither kind of grid
  // gets a bubble timeout.
  if (context_.bubbleConfig == nullptr) return;
  grid.AutoProcessorCollection().AddModule<BubbleTimeoutPopModule>(
      grid.GetMergeEngine(), context_.bubbleConfig->unopenedBubbleItemTemplateId);
}

}  // namespace hollin
