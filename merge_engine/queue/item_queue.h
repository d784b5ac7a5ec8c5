#pragma once
// Items waiting to enter a board, first in first out (rewards and overflow land here and move onto the
// board when a slot is free).

#include <deque>
#include <functional>

#include "merge_engine/items/merge_item.h"
#include "platform/engine/event.h"

namespace hollin {

class IItemQueue {
 public:
  // Maps a queued item to its replacement, or to null to drop it.
  using ItemProcessor = std::function<MergeItemPtr(const MergeItemPtr&)>;

  virtual ~IItemQueue() = default;

  virtual int Count() const = 0;
  // The head, or null.
  virtual MergeItemPtr Peek() const = 0;
  // Removes and returns the head (null when empty); raises OnItemPopped.
  virtual MergeItemPtr Pop() = 0;
  // Appends; raises OnItemAdded. A null item is ignored.
  virtual void Add(MergeItemPtr item) = 0;
  // Replaces every item by the processor's result and drops the null results. Raises OnItemPopped with
  // the old head when the head changed, then OnItemsRemoved when the count changed.
  virtual void ProcessAll(const ItemProcessor& processor) = 0;

  platform::Event<const MergeItemPtr&> OnItemAdded;
  platform::Event<> OnItemsRemoved;
  platform::Event<const MergeItemPtr&> OnItemPopped;
};

class ItemQueue : public IItemQueue {
 public:
  ItemQueue() = default;
  explicit ItemQueue(std::deque<MergeItemPtr> items);

  int Count() const override { return static_cast<int>(queue_.size()); }
  MergeItemPtr Peek() const override;
  MergeItemPtr Pop() override;
  void Add(MergeItemPtr item) override;
  void ProcessAll(const ItemProcessor& processor) override;

  // The waiting items, in order.
  const std::deque<MergeItemPtr>& Queue() const { return queue_; }

 private:
  std::deque<MergeItemPtr> queue_;
};

}  // namespace hollin
