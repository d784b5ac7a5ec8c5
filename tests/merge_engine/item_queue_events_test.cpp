// The item queue: first in first out, and which events a change raises.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "merge_engine/queue/item_queue.h"
#include "merge_engine_fixtures.h"

namespace hollin {
namespace {

// Checks the order in which the queue hands items out and the events it raises on the way. Items
// are told apart by their template id; QueueLog turns each event into a short text, and Ids joins
// the ids from head to tail. The table runs ProcessAll on a queue of a, b and c, with a scripted
// answer for each item, then compares both the remaining queue and the events.
MergeItemPtr Item(const std::string& id) {
  return std::make_shared<MergeItem>(testing::MakeConfig(id, "f", 0));
}

// The handlers capture this object, so it must stay where it is and outlive the last event the
// queue raises.
struct QueueLog {
  explicit QueueLog(IItemQueue& queue) {
    queue.OnItemAdded += platform::Delegate<void(const MergeItemPtr&)>::FromLambda(
        [this](const MergeItemPtr& item) { events.push_back("added " + item->TemplateId()); });
    queue.OnItemPopped += platform::Delegate<void(const MergeItemPtr&)>::FromLambda(
        [this](const MergeItemPtr& item) { events.push_back("popped " + item->TemplateId()); });
    queue.OnItemsRemoved += platform::Delegate<void()>::FromLambda([this] { events.push_back("removed"); });
  }
  std::vector<std::string> events;
};

std::string Ids(const ItemQueue& queue) {
  std::string ids;
  for (const auto& item : queue.Queue()) ids += item->TemplateId();
  return ids;
}

TEST(ItemQueueOrder, FirstInFirstOut) {
  ItemQueue queue;
  QueueLog log(queue);
  EXPECT_EQ(queue.Pop(), nullptr);
  EXPECT_EQ(queue.Peek(), nullptr);
  queue.Add(Item("a"));
  queue.Add(Item("b"));
  // A null item is ignored: the count stays at 2 and no added event is logged.
  queue.Add(nullptr);
  EXPECT_EQ(queue.Count(), 2);
  EXPECT_EQ(queue.Peek()->TemplateId(), "a");
  EXPECT_EQ(queue.Pop()->TemplateId(), "a");
  EXPECT_EQ(queue.Count(), 1);
  EXPECT_EQ(log.events, (std::vector<std::string>{"added a", "added b", "popped a"}));
}

struct ProcessCase {
  std::string name;
  // Per queued id: what the processor returns ("" drops it, "=" keeps the same item, else a new id).
  std::vector<std::string> results;
  std::string after;
  std::vector<std::string> events;
};

void PrintTo(const ProcessCase& c, std::ostream* os) {
  *os << c.name;
}

class ItemQueueProcessAll : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(ItemQueueProcessAll, RaisesPoppedForAChangedHeadAndRemovedForAChangedCount) {
  const ProcessCase& c = GetParam();
  ItemQueue queue;
  for (const char* id : {"a", "b", "c"}) queue.Add(Item(id));
  // Attached after the three adds, so the log holds only what ProcessAll raises.
  QueueLog log(queue);
  std::size_t next = 0;
  queue.ProcessAll([&](const MergeItemPtr& item) -> MergeItemPtr {
    // Relies on one call per item, from head to tail; the results are matched to items by position
    // alone.
    const std::string& result = c.results[next++];
    if (result.empty()) return nullptr;
    if (result == "=") return item;
    return Item(result);
  });
  EXPECT_EQ(Ids(queue), c.after);
  EXPECT_EQ(log.events, c.events);
}

// Popped carries the old head and is raised once when the head becomes another item. Removed is
// raised once when the count falls, however many items went. HeadReplaced turns a into x: the
// count stays 3, so there is a popped event but no removed one, and x raises no added event.
INSTANTIATE_TEST_SUITE_P(
    Table, ItemQueueProcessAll,
    ::testing::Values(ProcessCase{"NothingChanges", {"=", "=", "="}, "abc", {}},
                      ProcessCase{"TailDropped", {"=", "", "="}, "ac", {"removed"}},
                      ProcessCase{"HeadDropped", {"", "=", "="}, "bc", {"popped a", "removed"}},
                      ProcessCase{"HeadReplaced", {"x", "=", "="}, "xbc", {"popped a"}},
                      ProcessCase{"AllDropped", {"", "", ""}, "", {"popped a", "removed"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace hollin
