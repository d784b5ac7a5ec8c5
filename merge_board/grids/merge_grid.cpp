/*
 * Ties a board, its item queue, a merge engine and a lookup into one grid and turns their changes
 * into bus signals. Make builds the grid and then hooks it up through Subscribe; Dispose takes the
 * same hooks off again. Board signals pass through OnGridUpdated, which refreshes the lookup and
 * announces the change, while queue events go through FireQueueChanged without waiting. Packing
 * joins the live contents with the items kept aside, so both reach the save.
 */
#include "merge_board/grids/merge_grid.h"

#include <utility>

#include "frame/signals/signal_bus.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_board/lookups/inventory_info.h"
#include "merge_engine/serialization/inventory_serialization.h"
#include "platform/engine/time.h"

namespace hollin {

std::shared_ptr<MergeGrid> MergeGrid::Make(std::string name, std::unique_ptr<Inventory> inventory,
                                           std::unique_ptr<ItemQueue> itemQueue,
                                           IMergeItemFactory& itemFactory, EnergyManager& energyManager,
                                           SignalBus& signalBus) {
  // The constructor is private, which std::make_shared could not reach, hence the plain new.
  std::shared_ptr<MergeGrid> grid(new MergeGrid(std::move(name), std::move(inventory), std::move(itemQueue),
                                                itemFactory, energyManager, signalBus));
  // Comes after the shared_ptr exists: the handlers call shared_from_this, which throws while no
  // shared_ptr owns the grid.
  grid->Subscribe();
  return grid;
}

MergeGrid::MergeGrid(std::string name, std::unique_ptr<Inventory> inventory,
                     std::unique_ptr<ItemQueue> itemQueue, IMergeItemFactory& itemFactory,
                     EnergyManager& energyManager, SignalBus& signalBus)
    : name_(std::move(name)),
      inventory_(std::move(inventory)),
      itemQueue_(std::move(itemQueue)),
      signalBus_(&signalBus) {
  // Tests the members, as the parameters are already moved from, and runs before both are
  // dereferenced for the engine.
  if (!inventory_ || !itemQueue_)
    throw std::invalid_argument("MergeGrid '" + name_ + "' needs a board and a queue");
  engine_ =
      std::make_unique<hollin::MergeEngine>(*inventory_, itemFactory, *itemQueue_, energyManager, name_);
  inventoryInfo_ = std::make_unique<hollin::InventoryInfo>(*inventory_);
}

MergeGrid::~MergeGrid() {
  Dispose();
}

// Each hook added here needs its counterpart in Dispose, or the queue or the bus keeps a pointer
// to a dead grid.
void MergeGrid::Subscribe() {
  signalBus_->Subscribe(this, &MergeGrid::OnGridUpdated, InvokeTime::LateUpdate);
  itemQueue_->OnItemAdded.Add(
      platform::Delegate<void(const MergeItemPtr&)>::From(this, &MergeGrid::OnQueueItemAdded));
  itemQueue_->OnItemsRemoved.Add(platform::Delegate<void()>::From(this, &MergeGrid::OnQueueItemsRemoved));
  itemQueue_->OnItemPopped.Add(
      platform::Delegate<void(const MergeItemPtr&)>::From(this, &MergeGrid::OnQueueItemPopped));
}

void MergeGrid::SetBonusModules(std::unique_ptr<AbstractTriggerModule> bonus,
                                std::unique_ptr<AbstractTriggerModule> bubble,
                                std::unique_ptr<AbstractTriggerModule> specialBubble) {
  bonusTriggerModule_ = std::move(bonus);
  spawnBubbleItemModule_ = std::move(bubble);
  spawnSpecialBubbleItemModule_ = std::move(specialBubble);
}

void MergeGrid::KeepAside(const SerializableMergeItems& boardItems,
                          const SerializableMergeItems& queueItems) {
  // Calls accumulate, so handing over the same items twice would also save them twice.
  unknownBoardItems_.insert(unknownBoardItems_.end(), boardItems.begin(), boardItems.end());
  unknownQueueItems_.insert(unknownQueueItems_.end(), queueItems.begin(), queueItems.end());
}

SerializableInventory MergeGrid::PackInventory() const {
  SerializableInventory record = InventorySerialization::Pack(*inventory_);
  // Pack sees only the live board; without this step the next save would drop the items kept
  // aside.
  record.SetUnknownItems(unknownBoardItems_);
  return record;
}

SerializableItemQueue MergeGrid::PackItemQueue() const {
  SerializableItemQueue record = ItemQueueSerialization::Pack(*itemQueue_);
  record.SetUnknownItems(unknownQueueItems_);
  return record;
}

void MergeGrid::Dispose() {
  // The destructor runs this again after an explicit call, and the flag turns that second run into
  // a no-op.
  if (disposed_) return;
  disposed_ = true;
  itemQueue_->OnItemAdded.Remove(
      platform::Delegate<void(const MergeItemPtr&)>::From(this, &MergeGrid::OnQueueItemAdded));
  itemQueue_->OnItemsRemoved.Remove(platform::Delegate<void()>::From(this, &MergeGrid::OnQueueItemsRemoved));
  itemQueue_->OnItemPopped.Remove(
      platform::Delegate<void(const MergeItemPtr&)>::From(this, &MergeGrid::OnQueueItemPopped));
  inventoryInfo_->Dispose();
  signalBus_->Unsubscribe(this, &MergeGrid::OnGridUpdated, InvokeTime::LateUpdate);
}

void MergeGrid::OnGridUpdated(const MergeGridUpdatedSignal& signal) {
  // The bus carries the updates of all grids, so those of other grids are dropped here.
  if (signal.Grid.get() != this) return;
  // With three updates in frame 120, the first stores 120 and goes on, and the other two return
  // here. The frame is stored before firing, so a listener that signals this grid again can't
  // start a loop.
  if (lastGridUpdatedCumulativeSignalSentFrame_ == platform::Time::frameCount) return;
  lastGridUpdatedCumulativeSignalSentFrame_ = platform::Time::frameCount;
  // Refreshed before the signal goes out, so listeners that query the lookup see the new board.
  inventoryInfo_->RefreshLookup();
  signalBus_->Fire(MergeGridUpdatedCumulativeSignal{shared_from_this()});
}

void MergeGrid::OnQueueItemAdded(const MergeItemPtr& /*item*/) {
  FireQueueChanged();
}
void MergeGrid::OnQueueItemsRemoved() {
  FireQueueChanged();
}
void MergeGrid::OnQueueItemPopped(const MergeItemPtr& /*item*/) {
  FireQueueChanged();
}

void MergeGrid::FireQueueChanged() {
  // Not folded per frame: one add and one pop fire two signals.
  signalBus_->Fire(ItemQueueChangedSignal{shared_from_this()});
}

}  // namespace hollin
