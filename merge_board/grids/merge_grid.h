#pragma once
// One named board of the game: its merge engine (board, item queue, rule chains) and its lookup. The
// grid owns the board and the queue the engine works on; both live as long as the grid.
//
// Board changes arrive as MergeGridUpdatedSignal (any number per frame); the grid handles them in the
// late-update phase, rebuilds its lookup and fires one MergeGridUpdatedCumulativeSignal per frame.
// Changes of the item queue fire ItemQueueChangedSignal at once.
//
// Saved items whose template id the content does not know are kept aside by the grid, out of play,
// and written back by every pack, until a start whose content knows them again (merge_grid_factory.h).

#include <memory>
#include <string>

#include "merge_board/slot_views/i_grid_info.h"
#include "merge_engine/board/inventory.h"
#include "merge_engine/engine/merge_engine.h"
#include "merge_engine/modules/abstract_trigger_module.h"
#include "merge_engine/queue/item_queue.h"
#include "merge_engine/serialization/serializable_inventory.h"
#include "merge_engine/serialization/serializable_item_queue.h"

namespace hollin {

class InventoryInfo;
class SignalBus;
struct MergeGridUpdatedSignal;

class MergeGrid : public std::enable_shared_from_this<MergeGrid>, public IGridInfo {
 public:
  // Made through MergeGrid::Make only (the signals need the shared owner).
  static std::shared_ptr<MergeGrid> Make(std::string name, std::unique_ptr<Inventory> inventory,
                                         std::unique_ptr<ItemQueue> itemQueue, IMergeItemFactory& itemFactory,
                                         EnergyManager& energyManager, SignalBus& signalBus);
  MergeGrid(const MergeGrid&) = delete;
  MergeGrid& operator=(const MergeGrid&) = delete;
  ~MergeGrid() override;

  const std::string& Name() const { return name_; }
  hollin::MergeEngine& GetMergeEngine() const override { return *engine_; }
  // The selection belongs to the board screen, which does not exist yet: nothing is selected.
  bool IsItemSelected(const MergeItem* /*item*/) const override { return false; }
  InventorySlot* GetSelectedSlot() const override { return nullptr; }
  MergeGrid* Grid() override { return this; }
  Inventory& GetInventory() const { return *inventory_; }
  hollin::ItemQueue& GetItemQueue() const { return *itemQueue_; }
  hollin::InventoryInfo& GetInventoryInfo() const { return *inventoryInfo_; }

  // The four rule chains, held by the engine.
  hollin::MoveModuleCollection& MoveProcessorCollection() const { return engine_->MoveProcessorCollection(); }
  hollin::MergeModuleCollection& MergeProcessorCollection() const {
    return engine_->MergeProcessorCollection();
  }
  TriggerModuleCollection& TriggerProcessorCollection() const {
    return engine_->TriggerProcessorCollection();
  }
  TriggerModuleCollection& AutoProcessorCollection() const { return engine_->AutoProcessorCollection(); }

  // The stand-alone modules of the bonus after a merge; null on the stash.
  AbstractTriggerModule* GetBonusTriggerModule() const { return bonusTriggerModule_.get(); }
  AbstractTriggerModule* GetSpawnBubbleItemModule() const { return spawnBubbleItemModule_.get(); }
  AbstractTriggerModule* GetSpawnSpecialBubbleItemModule() const {
    return spawnSpecialBubbleItemModule_.get();
  }
  void SetBonusModules(std::unique_ptr<AbstractTriggerModule> bonus,
                       std::unique_ptr<AbstractTriggerModule> bubble,
                       std::unique_ptr<AbstractTriggerModule> specialBubble);

  // Whether the board screen draws the locked-slot overlay and the generator visuals; off on the stash.
  bool ShowLockedSlotOverlay() const { return showLockedSlotOverlay_; }
  bool ShowGeneratorSlotAdditionalVisuals() const { return showGeneratorSlotAdditionalVisuals_; }
  void SetShowLockedSlotOverlay(bool show) { showLockedSlotOverlay_ = show; }
  void SetShowGeneratorSlotAdditionalVisuals(bool show) { showGeneratorSlotAdditionalVisuals_ = show; }

  // Items of unknown templates, as saved: those of the board (with their slots) and of the queue.
  const SerializableMergeItems& UnknownBoardItems() const { return unknownBoardItems_; }
  const SerializableMergeItems& UnknownQueueItems() const { return unknownQueueItems_; }
  // Appends to the items kept aside.
  void KeepAside(const SerializableMergeItems& boardItems, const SerializableMergeItems& queueItems);
  // The board and the queue in their saved form, with the items kept aside.
  SerializableInventory PackInventory() const;
  SerializableItemQueue PackItemQueue() const;

  // Unhooks the queue events and the signal, and disposes the lookup. Idempotent; the destructor calls it.
  void Dispose();

 private:
  MergeGrid(std::string name, std::unique_ptr<Inventory> inventory, std::unique_ptr<ItemQueue> itemQueue,
            IMergeItemFactory& itemFactory, EnergyManager& energyManager, SignalBus& signalBus);
  void Subscribe();
  void OnGridUpdated(const MergeGridUpdatedSignal& signal);
  void OnQueueItemAdded(const MergeItemPtr& item);
  void OnQueueItemsRemoved();
  void OnQueueItemPopped(const MergeItemPtr& item);
  void FireQueueChanged();

  std::string name_;
  std::unique_ptr<Inventory> inventory_;
  std::unique_ptr<hollin::ItemQueue> itemQueue_;
  std::unique_ptr<hollin::MergeEngine> engine_;
  std::unique_ptr<hollin::InventoryInfo> inventoryInfo_;
  std::unique_ptr<AbstractTriggerModule> bonusTriggerModule_;
  std::unique_ptr<AbstractTriggerModule> spawnBubbleItemModule_;
  std::unique_ptr<AbstractTriggerModule> spawnSpecialBubbleItemModule_;
  SerializableMergeItems unknownBoardItems_;
  SerializableMergeItems unknownQueueItems_;
  SignalBus* signalBus_;
  bool showLockedSlotOverlay_ = true;
  bool showGeneratorSlotAdditionalVisuals_ = true;
  bool disposed_ = false;
  // Engine frame of the last cumulative signal; -1: none yet (frame 0 is a real frame in tests).
  int lastGridUpdatedCumulativeSignalSentFrame_ = -1;
};

}  // namespace hollin
