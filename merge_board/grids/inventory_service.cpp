/*
 * Owns the main grid and the additional grids, and carries them between the save and play. Start
 * gathers what the grids need from other services into a context; Init then builds the grids,
 * migrates an old stash record, subscribes to signals and registers the packer, in that order.
 * GetMergeGrid builds a grid that is not loaded yet, while FindAdditional only searches the loaded
 * ones. Grid and mission updates both end in Refresh, which ignores further calls in a frame it
 * has handled. Dispose takes back the registrations and drops the grids.
 */
#include "merge_board/grids/inventory_service.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "economy/i_energy_service_hook.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/signals/signal_bus.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_board/grids/merge_grids_data.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/lookups/inventory_queries.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_engine/configs/bonus/bonus_configuration.h"
#include "merge_engine/energy/energy_config.h"
#include "merge_engine/energy/energy_manager.h"
#include "merge_engine/serialization/inventory_serialization.h"
#include "messaging/tracking_meta_data.h"
#include "missions/i_items_and_missions_changes_hook.h"
#include "missions/mission_updated_signal.h"
#include "platform/engine/json.h"
#include "platform/engine/time.h"
#include "save/game_data/game_data.h"
#include "save/game_data/game_data_service.h"
#include "save/remote_config/remote_config_service.h"

namespace hollin {
namespace {

// Old stash slot index -> stash slot index, for the stash record from before the stash was a grid.
constexpr std::array<int, 20> LEGACY_EXTRA_INVENTORY_SLOT_MAP = {0,  1,  7,  8,  9,  16, 15, 3,  4,  11,
                                                                 18, 25, 23, 31, 30, 29, 28, 37, 36, 35};

// The energy of a run without the energy service: none, and none regenerates.
class NoEnergyConfig final : public IEnergyConfig {
 public:
  int MaxEnergyCap() const override { return 0; }
  int CoolDownTime() const override { return 3600; }
  int ChargesPerCoolDownTime() const override { return 1; }
};

const NoEnergyConfig& TheNoEnergyConfig() {
  // Static, so the config outlives the energy manager that Init builds from it.
  static const NoEnergyConfig config;
  return config;
}

// Without a bonus configuration in the content the grids have no bonus after a merge (logged).
const BonusConfiguration* FindBonusConfiguration() {
  // Only a std::logic_error is read as a missing configuration; other exceptions pass through and
  // end the start.
  try {
    return &ConfigService::Get().Load<BonusConfiguration>();
  } catch (const std::logic_error& error) {
    Log::Error("The boards run without the bonus after a merge: {0}", error.what());
    return nullptr;
  }
}

// Appends to the caller's list, so the order of the calls decides the order of the items.
void AppendBoardItems(const MergeGrid& grid, std::vector<MergeItemPtr>& items) {
  for (const auto& slot : grid.GetInventory().Slots()) {
    if (!slot->IsEmpty()) items.push_back(slot->Item());
  }
}

void AppendQueueItems(const MergeGrid& grid, std::vector<MergeItemPtr>& items) {
  for (const auto& item : grid.GetItemQueue().Queue()) items.push_back(item);
}

}  // namespace

InventoryService::InventoryService() = default;
const std::set<std::string>& InventoryService::GetLockedItemsIds() {
  // Created at the first call and reused by later ones.
  if (!queries_) queries_ = std::make_unique<InventoryQueries>(*this);
  return queries_->GetLockedItemsIds();
}

InventoryService::~InventoryService() {
  // The bus and the save service must not keep handlers of a service that is gone.
  if (subscribed_ || mainGrid_) Dispose();
}

platform::async::Task<> InventoryService::Start() {
  InventoryServiceContext context;
  // The context holds plain addresses into other services, which therefore have to stay alive for
  // as long as the grids use them.
  context.factory.data = &GameDataService::Get().Data();
  MergeItemService& items = MergeItemService::Get();
  context.factory.itemFactory = &items.ItemFactory();
  context.factory.bubbleConfig = items.GetBubbleItemConfig();
  context.factory.specialBubbleConfiguration = items.GetSpecialBubbleConfiguration();
  context.factory.specialBubbleConfig = items.GetSpecialBubbleItemConfig();
  context.factory.bonusConfiguration = FindBonusConfiguration();
  context.factory.signalBus = &SignalBusService::Get().SignalBus();
  // This may be null; Init then puts in a manager that gives no energy.
  context.factory.energyManager = Hook<IEnergyServiceHook>::Get().Manager();
  if (auto* remote = RemoteConfigService::TryGet()) {
    // A missing key becomes nullopt, which ExtraInventorySuffix handles like an empty value: the
    // default stash layout is used.
    context.remoteValue = [remote](std::string_view key) -> std::optional<std::string> {
      if (!remote->HasKey(key)) return std::nullopt;
      return remote->GetStringValue(key);
    };
  }
  context.saveService = &GameDataService::Get();
  // The run's counters the board raises (merges done, energy spent).
  context.saveService->RegisterRecord<TrackingMetaData>(TrackingMetaData::RECORD_KEY);
  Init(std::move(context));
  co_return;
}

void InventoryService::Init(InventoryServiceContext context) {
  context_ = std::move(context);
  if (context_.factory.energyManager == nullptr) {
    // The service owns this manager through noEnergy_, since the context keeps only a raw pointer.
    noEnergy_ = std::make_unique<EnergyManager>(TheNoEnergyConfig(), std::nullopt);
    context_.factory.energyManager = noEnergy_.get();
  }
  // Has to come after the energy fallback, because the factory is handed the context as it stands
  // at this point.
  factory_ = std::make_unique<MergeGridFactory>(context_.factory);
  GameData& data = *context_.factory.data;

  // "main" must exist: without it the game can't run, so its failure ends the start.
  mainGrid_ = factory_->Create(MAIN_GRID_NAME, {});
  activeGrid_ = mainGrid_;

  std::vector<std::string> savedNames;
  if (auto saved = ReadBoardRecord<MergeGridsData>(data, MERGE_GRIDS_DATA_KEY))
    savedNames = saved->SavedGridNames();
  // A saved grid that can't be built is logged by GetMergeGrid and passed over, and the others
  // still load. Its entry stays in the save, since PackGrids replaces only the entries of loaded
  // grids.
  for (const std::string& name : savedNames) {
    if (name == MAIN_GRID_NAME || IsMergeGridLoaded(name)) continue;
    (void)GetMergeGrid(name);
  }
  // Asks the saved names, not the loaded grids: the stash is built further down even for a save
  // that never held one, so its presence alone would prove nothing.
  const bool stashWasSaved =
      std::find(savedNames.begin(), savedNames.end(), EXTRA_INVENTORY_GRID_NAME) != savedNames.end();

  // The main board's slots come first and the stash's follow. If the stash can't be built, the
  // list holds just the main ones.
  mainInventoriesSlots_ = mainGrid_->GetInventory().Slots();
  if (auto stash = GetExtraInventoryMergeGrid()) {
    const auto& stashSlots = stash->GetInventory().Slots();
    mainInventoriesSlots_.insert(mainInventoriesSlots_.end(), stashSlots.begin(), stashSlots.end());
  }

  if (data.HasRecord(LEGACY_EXTRA_INVENTORY_KEY)) {
    if (stashWasSaved) {
      // The stash grid is newer than the legacy record; keep the old one aside rather than overwrite.
      platform::json::Value legacy = *data.FindRecord(LEGACY_EXTRA_INVENTORY_KEY);
      // The record was copied out before this removal. It goes back under a key ending in
      // "_unmigrated", so the next start does not find it under the legacy key again.
      data.RemoveRecord(LEGACY_EXTRA_INVENTORY_KEY);
      data.SetRecord(std::string(LEGACY_EXTRA_INVENTORY_KEY) + "_unmigrated", std::move(legacy));
      Log::Warning("The legacy stash record was not migrated: the save already holds the stash grid");
    } else {
      MigrateLegacyExtraInventory();
    }
  }

  // Subscribed only after the grids are in place, so a handler here never meets a half-built set
  // of them. Dispose has to name the same handlers and invoke times.
  if (auto* bus = context_.factory.signalBus) {
    bus->Subscribe(this, &InventoryService::OnGridCumulativeUpdate, InvokeTime::Immediate);
    bus->Subscribe(this, &InventoryService::OnMissionUpdated, InvokeTime::LateUpdate);
    subscribed_ = true;
  }
  if (context_.saveService != nullptr) {
    context_.saveService->RegisterBeforeSerialize(SAVE_PACKER_NAME,
                                                  [this](GameData& target) { PackGrids(target); });
  }
}

// Moves the old stash record into the stash grid in steps: items of unknown templates are kept
// aside, then the slot table is applied, then free slots are filled, and the queue takes the
// remainder. The record is removed after the last item has its place; if the stash is missing it
// stays untouched.
void InventoryService::MigrateLegacyExtraInventory() {
  GameData& data = *context_.factory.data;
  auto legacy = ReadBoardRecord<SerializableInventory>(data, LEGACY_EXTRA_INVENTORY_KEY);
  // A record of size 0 counts as absent.
  if (!legacy || legacy->size == 0) {
    data.RemoveRecord(LEGACY_EXTRA_INVENTORY_KEY);
    return;
  }
  // Only a search: Init has already tried to build the stash, so finding none here means that
  // attempt failed.
  auto stash = FindAdditional(EXTRA_INVENTORY_GRID_NAME);
  if (!stash) {
    Log::Error("The legacy stash record can't be migrated: the stash grid does not exist");
    return;  // kept for the next start
  }
  // Unpack reports here what it could not put into a slot: items of unknown templates, and items
  // that have no slot.
  KeptAside kept;
  std::unique_ptr<Inventory> old =
      InventorySerialization::Unpack(&*legacy, *context_.factory.itemFactory, &kept);
  Inventory& board = stash->GetInventory();
  const auto& oldSlots = old->Slots();
  // Gives the stash slot for an old slot, or -1 when the old index lies outside the table or the
  // target is past the end of the board. Old slot 2 maps to 7, which needs a board of at least 8
  // slots; on a smaller one the result is -1.
  auto stashSlot = [&](int oldSlot) {
    const int target = oldSlot >= 0 && oldSlot < static_cast<int>(LEGACY_EXTRA_INVENTORY_SLOT_MAP.size())
                           ? LEGACY_EXTRA_INVENTORY_SLOT_MAP[static_cast<std::size_t>(oldSlot)]
                           : -1;
    // A target of -1 is below any board size, so it comes out unchanged.
    return target < board.Size() ? target : -1;
  };
  // Items of unknown templates wait in the stash for their slot by the table.
  for (SerializableMergeItem& item : kept.unknownItems) item.position = stashSlot(item.position);
  stash->KeepAside(kept.unknownItems, {});
  if (!kept.unknownItems.empty()) {
    Log::Error("Legacy stash: {0} item(s) of templates no config has kept aside in the stash",
               kept.unknownItems.size());
  }

  // By the table first; what it can't place (old slots past the table, targets past the stash's end)
  // goes into free stash slots, then into the stash's queue.
  std::vector<MergeItemPtr> unplaced = std::move(kept.withoutSlot);
  int byTable = 0;
  for (std::size_t i = 0; i < oldSlots.size(); ++i) {
    const MergeItemPtr& item = oldSlots[i]->Item();
    const int target = stashSlot(static_cast<int>(i));
    if (target < 0) {
      if (item) unplaced.push_back(item);
      continue;
    }
    // An empty old slot is written as well, which clears whatever the target held. Only real items
    // are counted.
    board.Slots()[target]->SetItem(item);
    if (item) ++byTable;
  }
  int inFreeSlots = 0;
  int inQueue = 0;
  // Runs after the whole table has been applied; earlier, a leftover item could take a slot that a
  // later table entry then overwrites.
  for (const MergeItemPtr& item : unplaced) {
    // Asked again for each item, because the slot just filled is no longer free.
    if (auto slot = board.GetFirstAvailableSlot()) {
      slot->SetItem(item);
      ++inFreeSlots;
    } else {
      stash->GetItemQueue().Add(item);
      ++inQueue;
    }
  }
  data.RemoveRecord(LEGACY_EXTRA_INVENTORY_KEY);
  Log::Warning(
      "Legacy stash migrated: {0} items by the slot table, {1} into free slots, {2} into the stash queue",
      byTable, inFreeSlots, inQueue);
  context_.factory.signalBus->Fire(MergeGridUpdatedSignal{stash});
}

void InventoryService::Dispose() {
  // The packer goes first, so no serialization can pack grids that are already being disposed.
  if (context_.saveService != nullptr) context_.saveService->UnregisterBeforeSerialize(SAVE_PACKER_NAME);
  if (mainGrid_) mainGrid_->Dispose();
  for (const auto& grid : additionalGrids_) grid->Dispose();
  if (subscribed_) {
    context_.factory.signalBus->Unsubscribe(this, &InventoryService::OnGridCumulativeUpdate,
                                            InvokeTime::Immediate);
    context_.factory.signalBus->Unsubscribe(this, &InventoryService::OnMissionUpdated,
                                            InvokeTime::LateUpdate);
    subscribed_ = false;
  }
  additionalGrids_.clear();
  activeGrid_.reset();
  mainGrid_.reset();
  // This list points at slots of the grids just dropped, so it has to be emptied with them.
  mainInventoriesSlots_.clear();
  IService::Dispose();
}

void InventoryService::SetActiveGrid(const std::string& name) {
  // A grid that is not loaded yet is built here and stays loaded after the switch.
  auto grid = GetMergeGrid(name);
  if (!grid) {
    Log::Error("Grid '{0}' can't be shown; showing '{1}' instead", name, MAIN_GRID_NAME);
    grid = mainGrid_;
  }
  activeGrid_ = std::move(grid);
}

bool InventoryService::IsMainGridActive() const {
  // Without the null test, two null pointers would compare equal before Init and after Dispose,
  // and the main grid would count as active.
  return activeGrid_ != nullptr && activeGrid_ == mainGrid_;
}

bool InventoryService::IsExtraInventoryActive() const {
  return activeGrid_ != nullptr && activeGrid_->Name() == EXTRA_INVENTORY_GRID_NAME;
}

bool InventoryService::IsEventGridActive() const {
  // Whatever is active and is neither the main grid nor the stash counts as an event grid,
  // whatever its name.
  return activeGrid_ != nullptr && !IsMainGridActive() && !IsExtraInventoryActive();
}

// Returns a loaded grid as it is, and then the suffix has no effect; otherwise builds the grid and
// keeps it. Null means that building threw. The failure is not remembered, so the next call tries
// again.
std::shared_ptr<MergeGrid> InventoryService::GetMergeGrid(const std::string& name,
                                                          const std::string& suffix) {
  if (name == MAIN_GRID_NAME) return mainGrid_;
  if (auto loaded = FindAdditional(name)) return loaded;
  try {
    auto grid = factory_->Create(name, suffix);
    additionalGrids_.push_back(grid);
    return grid;
  } catch (const std::exception& error) {
    Log::Error("Error creating grid: {0}", error.what());
    return nullptr;
  }
}

std::shared_ptr<MergeGrid> InventoryService::GetExtraInventoryMergeGrid() {
  // The suffix matters only for a stash that is not built yet.
  if (auto loaded = FindAdditional(EXTRA_INVENTORY_GRID_NAME)) return loaded;
  return GetMergeGrid(EXTRA_INVENTORY_GRID_NAME, ExtraInventorySuffix().value_or(std::string()));
}

std::optional<std::string> InventoryService::ExtraInventorySuffix() const {
  if (!context_.remoteValue) return std::nullopt;
  std::optional<std::string> value = context_.remoteValue(INITIAL_EXTRA_INVENTORY_SUFFIX_KEY);
  if (!value || value->empty()) return std::nullopt;
  // The value becomes part of a resource path.
  if (!MergeGridFactory::IsValidLayoutName(*value)) {
    Log::Error(
        "The remote value '{0}' may hold only letters, digits, '_' and '-'; the default stash layout is used",
        INITIAL_EXTRA_INVENTORY_SUFFIX_KEY);
    return std::nullopt;
  }
  // The underscore joins the value to the layout name: "big" becomes "_big".
  return "_" + *value;
}

// The main grid comes first, then the others in the order they were loaded. The list is a copy, so
// loading or resetting a grid does not disturb a caller walking through it.
std::vector<std::shared_ptr<MergeGrid>> InventoryService::GetAllMergeGrids() const {
  std::vector<std::shared_ptr<MergeGrid>> grids;
  grids.reserve(additionalGrids_.size() + 1);
  if (mainGrid_) grids.push_back(mainGrid_);
  grids.insert(grids.end(), additionalGrids_.begin(), additionalGrids_.end());
  return grids;
}

bool InventoryService::IsMergeGridLoaded(std::string_view name) const {
  // The main name counts as loaded without a look at mainGrid_.
  return name == MAIN_GRID_NAME || FindAdditional(name) != nullptr;
}

// Knows nothing of the main grid, which is kept outside additionalGrids_, so callers that accept
// any name test for it first.
std::shared_ptr<MergeGrid> InventoryService::FindAdditional(std::string_view name) const {
  auto found = std::find_if(additionalGrids_.begin(), additionalGrids_.end(),
                            [&](const auto& grid) { return grid->Name() == name; });
  return found == additionalGrids_.end() ? nullptr : *found;
}

// Removes both the loaded grid and its saved entry. Either one left behind would bring the old
// contents back: the loaded grid at the next PackGrids, the entry at the next build.
void InventoryService::ResetMergeGrid(const std::string& name) {
  if (name == MAIN_GRID_NAME) throw std::invalid_argument("The main grid can't be reset");
  if (auto grid = FindAdditional(name)) {
    grid->Dispose();
    std::erase(additionalGrids_, grid);
    // `grid` is its own shared pointer, so it is still valid after the erase. Without this step
    // activeGrid_ would go on showing a disposed grid.
    if (activeGrid_ == grid) activeGrid_ = mainGrid_;
  }
  GameData& data = *context_.factory.data;
  if (auto saved = ReadBoardRecord<MergeGridsData>(data, MERGE_GRIDS_DATA_KEY)) {
    saved->Delete(name);
    data.SetRecord(MERGE_GRIDS_DATA_KEY, platform::json::ToValue(*saved));
  }
}

void InventoryService::AddQueueItemsToGrid(const std::string& templateId, int amount,
                                           const std::string& gridName) {
  // Unlike SetActiveGrid, this does not build a grid that is not loaded; the items are then not
  // created at all.
  auto grid = gridName == MAIN_GRID_NAME ? mainGrid_ : FindAdditional(gridName);
  if (!grid) {
    Log::Error("Can't find merge grid with name " + gridName + "!");
    return;
  }
  // Each round creates a separate item, and an amount of zero or less adds nothing.
  for (int i = 0; i < amount; ++i) grid->GetItemQueue().Add(context_.factory.itemFactory->Create(templateId));
}

InventorySlotPtr InventoryService::AddItemToActiveGrid(const MergeItemPtr& item, bool randomSlot) {
  if (!activeGrid_ || !item) return nullptr;
  Inventory& board = activeGrid_->GetInventory();
  InventorySlotPtr slot = randomSlot ? board.GetRandomAvailableSlot() : board.GetFirstAvailableSlot();
  // With no available slot the item is not placed, and the null result tells the caller so.
  if (slot) slot->SetItem(item);
  return slot;
}

bool InventoryService::RemoveItemFromActiveGrid(const MergeItemPtr& item) {
  return activeGrid_ != nullptr && item != nullptr && activeGrid_->GetInventory().RemoveItem(item);
}

// Boards come before queues: main board, other boards, other queues, and the main queue last.
// Empty slots add nothing.
std::vector<MergeItemPtr> InventoryService::GetAllItems() const {
  std::vector<MergeItemPtr> items;
  if (mainGrid_) AppendBoardItems(*mainGrid_, items);
  for (const auto& grid : additionalGrids_) AppendBoardItems(*grid, items);
  for (const auto& grid : additionalGrids_) AppendQueueItems(*grid, items);
  if (mainGrid_) AppendQueueItems(*mainGrid_, items);
  return items;
}

// These items could not be created, so GetAllItems does not list them. The dynamic item service
// asks for their ids separately to keep their configs from being pruned.
std::set<std::string> InventoryService::GetKeptAsideItemIds() const {
  std::set<std::string> ids;
  for (const auto& grid : GetAllMergeGrids()) {
    for (const auto* items : {&grid->UnknownBoardItems(), &grid->UnknownQueueItems()}) {
      for (const auto& item : *items) ids.insert(item.templateId);
    }
  }
  return ids;
}

// Covers the items on the boards; those waiting in queues are not touched. The items are collected
// before the first config changes, so the walk over the slots is finished by then.
void InventoryService::ReloadItemConfigsForAllItems() {
  std::vector<MergeItemPtr> items;
  for (const auto& grid : additionalGrids_) AppendBoardItems(*grid, items);
  if (mainGrid_) AppendBoardItems(*mainGrid_, items);
  for (const auto& item : items) {
    if (auto config = context_.factory.itemFactory->FindConfigForTemplate(item->TemplateId())) {
      item->SetItemConfig(std::move(config));
    } else {
      Log::Error("No config for the board item '{0}'; it keeps its old one", item->TemplateId());
    }
  }
}

void InventoryService::PackGrids(GameData& data) const {
  // Before Init and after Dispose there is nothing to pack, and returning here leaves the saved
  // boards as they are.
  if (!mainGrid_) return;
  SerializableHollinInventoryData main;
  main.inventory = mainGrid_->PackInventory();
  data.SetRecord(INVENTORY_DATA_KEY, platform::json::ToValue(main));
  data.SetRecord(ITEM_QUEUE_DATA_KEY, platform::json::ToValue(mainGrid_->PackItemQueue()));
  // Entries of grids that are not loaded stay as they are.
  MergeGridsData grids =
      ReadBoardRecord<MergeGridsData>(data, MERGE_GRIDS_DATA_KEY).value_or(MergeGridsData{});
  for (const auto& grid : additionalGrids_) {
    // Replaces this grid's board and queue in the record just read, which then goes back as a
    // whole.
    grids.SetMergeGridData(grid->Name(), grid->PackInventory(), grid->PackItemQueue());
  }
  data.SetRecord(MERGE_GRIDS_DATA_KEY, platform::json::ToValue(grids));
}

void InventoryService::OnGridCumulativeUpdate(const MergeGridUpdatedCumulativeSignal& /*signal*/) {
  Refresh();
}
void InventoryService::OnMissionUpdated(const MissionUpdatedSignal& /*signal*/) {
  Refresh();
}

void InventoryService::Refresh() {
  // One action can cause several grid and mission updates within a frame; once the frame has been
  // handled, the later ones stop here.
  if (dataChangeHandledLastFrame_ == platform::Time::frameCount) return;
  // Listeners run before the missions and the slot views are brought up to date.
  OnBoardsRefreshing.Invoke();
  dataChangeHandledLastFrame_ = platform::Time::frameCount;
  // With the hook set, its handler takes over the whole step and the direct refresh of the board
  // below is skipped.
  if (Hook<IItemsAndMissionsChangesHook>::IsSet()) {
    Hook<IItemsAndMissionsChangesHook>::Get().HandleItemsAndMissionsChanges();
    return;
  }
  // Until the missions or the board screen take this step, the board refreshes its info panel and its
  // slot views itself.
  if (MergeSceneController* board = MergeSceneController::Get()) board->RefreshInfoPanelAndSlotViews();
}

}  // namespace hollin
