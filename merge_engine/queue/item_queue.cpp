/*
 * Keeps waiting items in a deque that never holds null, so a null from Peek or Pop means the queue
 * is empty. Changes are made before the events are raised, so listeners see the new state.
 */
#include "merge_engine/queue/item_queue.h"

#include <utility>

namespace hollin {

ItemQueue::ItemQueue(std::deque<MergeItemPtr> items) {
  for (auto& item : items) {
    if (item) queue_.push_back(std::move(item));
  }
}

MergeItemPtr ItemQueue::Peek() const {
  return queue_.empty() ? nullptr : queue_.front();
}

MergeItemPtr ItemQueue::Pop() {
  if (queue_.empty()) return nullptr;
  MergeItemPtr head = std::move(queue_.front());
  queue_.pop_front();
  OnItemPopped.Invoke(head);
  return head;
}

void ItemQueue::Add(MergeItemPtr item) {
  if (!item) return;
  queue_.push_back(item);
  OnItemAdded.Invoke(item);
}

// The processor must not add to or pop from this queue, because the loop is walking it and its
// contents are replaced afterwards.
void ItemQueue::ProcessAll(const ItemProcessor& processor) {
  const MergeItemPtr oldHead = Peek();
  const std::size_t oldCount = queue_.size();
  std::deque<MergeItemPtr> processed;
  for (const auto& item : queue_) {
    if (MergeItemPtr result = processor(item)) processed.push_back(std::move(result));
  }
  queue_ = std::move(processed);
  // Pointers are compared, so swapping the head for a new item raises this too, even with the
  // count unchanged.
  if (oldHead && Peek() != oldHead) OnItemPopped.Invoke(oldHead);
  if (queue_.size() != oldCount) OnItemsRemoved.Invoke();
}

}  // namespace hollin
