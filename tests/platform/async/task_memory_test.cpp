// Task frames and waits live in blocks packed on slabs. A block given back on any thread, at any time
// (static destruction included), is taken again, and no two live blocks ever share memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/async/awaiters.h"
#include "platform/async/block_pool.h"
#include "platform/async/task_completion_source.h"
#include "tests/platform/async/frame_driver.h"

namespace platform::async {
namespace {

using detail::BlockPool;
using test::FrameDriver;

constexpr std::size_t BLOCK = 2 * BlockPool::LINE;
// More blocks than three slabs hold.
constexpr std::size_t MANY = 3 * BlockPool::SLAB_BYTES / BLOCK + 7;

std::vector<char*> TakeMany(BlockPool& pool, std::size_t count) {
  std::vector<char*> blocks;
  for (std::size_t i = 0; i < count; ++i) blocks.push_back(static_cast<char*>(pool.Take()));
  return blocks;
}

// The tests' pools are static, as the real ones are, so their slabs stay reachable at exit.
TEST(TaskMemoryTest, BlocksOverManySlabsStartOnALineNeverOverlapAndComeBackWhenGiven) {
  static BlockPool pool{BLOCK};
  std::vector<char*> blocks = TakeMany(pool, MANY);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i]) % BlockPool::LINE, 0u);
    std::memset(blocks[i], static_cast<int>(i % 251), BLOCK);
  }
  // A block that overlapped another would have had part of it written over by now.
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    ASSERT_EQ(blocks[i][0], static_cast<char>(i % 251)) << "block " << i;
    ASSERT_EQ(blocks[i][BLOCK - 1], static_cast<char>(i % 251)) << "block " << i;
  }
  for (char* block : blocks) pool.Give(block);
  std::vector<char*> again = TakeMany(pool, MANY);
  std::sort(blocks.begin(), blocks.end());
  std::sort(again.begin(), again.end());
  EXPECT_EQ(again, blocks);
  for (char* block : again) EXPECT_EQ(&BlockPool::OwnerOf(block), &pool);
}

TEST(TaskMemoryTest, BlocksGivenBackOnOtherThreadsAtOnceAreAllTakenAgainOnce) {
  static BlockPool pool{BLOCK};
  constexpr std::size_t THREADS = 4;
  std::vector<char*> blocks = TakeMany(pool, THREADS * 500);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < THREADS; ++t) {
    threads.emplace_back([&blocks, t] {
      for (std::size_t i = t; i < blocks.size(); i += THREADS) pool.Give(blocks[i]);
    });
  }
  for (auto& thread : threads) thread.join();
  // The main thread's own list is empty, so these are the blocks the other threads gave back.
  std::vector<char*> again = TakeMany(pool, blocks.size());
  std::sort(blocks.begin(), blocks.end());
  std::sort(again.begin(), again.end());
  EXPECT_EQ(again, blocks);
}

Task<> WaitThenRecord(std::vector<int>* order, int index) {
  co_await NextFrame();
  order->push_back(index);
  co_await Yield(Timing::LateUpdate);
  order->push_back(index);
}

TEST(TaskMemoryTest, ManyWaitsAliveAtOnceEndInTheOrderTheyWereMade) {
  FrameDriver frames;
  constexpr int COUNT = static_cast<int>(MANY);
  std::vector<int> order;
  std::vector<Task<>> tasks;
  for (int i = 0; i < COUNT; ++i) tasks.push_back(WaitThenRecord(&order, i));
  frames.Step();
  ASSERT_EQ(order.size(), 2u * COUNT);
  for (int i = 0; i < COUNT; ++i) {
    ASSERT_EQ(order[i], i);
    ASSERT_EQ(order[COUNT + i], i);
  }
  for (const auto& task : tasks) EXPECT_TRUE(task.IsCompleted());
}

TEST(TaskMemoryTest, WaitsDroppedLastOnAnotherThreadLeaveBlocksTheNextWaitsUse) {
  FrameDriver frames;
  for (int round = 0; round < 3; ++round) {
    std::vector<Task<>> ended;
    std::vector<Task<>> pending;
    for (int i = 0; i < 200; ++i) {
      ended.push_back(NextFrame());
      pending.push_back(Delay(std::chrono::hours(1)));
    }
    frames.Step();
    for (const auto& task : ended) ASSERT_TRUE(task.IsCompleted());
    // The ended waits' last references go on the thread; the pending ones' stay with the loop.
    std::thread([ended = std::move(ended), pending = std::move(pending)]() mutable {
      ended.clear();
      pending.clear();
    }).join();
    PlayerLoop::Clear();
  }
}

Task<> AwaitOn(Task<> task, int* ran) {
  co_await task;
  ++*ran;
}

// Frames made on one thread and freed on the other, both ways, then made again from the blocks given back.
TEST(TaskMemoryTest, FramesMadeAndFreedOnDifferentThreadsAreMadeAgain) {
  FrameDriver frames;
  for (int round = 0; round < 3; ++round) {
    int endedMadeOnMain = 0;
    int endedMadeOnThread = 0;
    TaskCompletionSource<> fromThread;
    TaskCompletionSource<> fromMain;
    std::vector<Task<>> made;
    for (int i = 0; i < 300; ++i) made.push_back(AwaitOn(fromThread.task(), &endedMadeOnMain));
    // The thread makes frames that the main thread frees, and frees the ones the main thread made.
    std::thread([&] {
      for (int i = 0; i < 300; ++i) made.push_back(AwaitOn(fromMain.task(), &endedMadeOnThread));
      fromThread.TrySetResult();
    }).join();
    EXPECT_EQ(endedMadeOnMain, 300);
    fromMain.TrySetResult();
    EXPECT_EQ(endedMadeOnThread, 300);
    for (const auto& task : made) EXPECT_TRUE(task.IsCompleted());
  }
}

// Dropped by a static destructor after the test has ended: half on the main thread, half on a thread
// that destructor starts. A block used after it was given back, or a slab lost, fails the program at exit.
struct DroppedAtExit {
  std::vector<Task<>> onMainThread;
  std::vector<Task<>> onAnotherThread;
  ~DroppedAtExit() {
    onMainThread.clear();
    std::thread([tasks = std::move(onAnotherThread)]() mutable { tasks.clear(); }).join();
  }
};

TEST(TaskMemoryTest, WaitsDroppedDuringShutdownGiveTheirBlocksBack) {
  static DroppedAtExit kept;
  FrameDriver frames;
  for (int i = 0; i < 100; ++i) {
    kept.onMainThread.push_back(NextFrame());
    kept.onAnotherThread.push_back(NextFrame());
    kept.onMainThread.push_back(Delay(std::chrono::hours(1)));
    kept.onAnotherThread.push_back(Delay(std::chrono::hours(1)));
  }
  frames.Step();
  EXPECT_TRUE(kept.onMainThread.front().IsCompleted());
  EXPECT_FALSE(kept.onMainThread.back().IsCompleted());
}

}  // namespace
}  // namespace platform::async
