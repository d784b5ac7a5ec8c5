// 1,000 ads SDK callbacks delivered from the SDK's worker thread into a relay (a locked queue, as the
// game's main-thread relay keeps one) and drained in one frame; the floor raises the same callbacks on
// the calling thread, so the difference is what the thread hop costs.
#include <benchmark/benchmark.h>

#include <functional>
#include <mutex>
#include <vector>

#include "platform/sdk/callback_worker.h"
#include "platform/sdk/sdk_event.h"

namespace {

constexpr int CALLBACKS = 1000;

class Relay {
 public:
  void Enqueue(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
  }
  // The per-frame update: runs what arrived, in order.
  void Drain() {
    std::vector<std::function<void()>> actions;
    {
      std::lock_guard lock(mutex_);
      actions.swap(queue_);
    }
    for (auto& action : actions) action();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

void Deliver(benchmark::State& state, bool fromWorker) {
  Relay relay;
  long long sum = 0;
  platform::sdk::SdkEvent<int> onCallback;
  onCallback += platform::sdk::SdkEvent<int>::Handler::FromLambda(
      [&](int value) { relay.Enqueue([&sum, value] { sum += value; }); });
  platform::sdk::CallbackWorker worker;
  for (auto _ : state) {
    for (int i = 0; i < CALLBACKS; ++i) {
      if (fromWorker) {
        worker.Post([&onCallback, i] { onCallback.Invoke(i); });
      } else {
        onCallback.Invoke(i);
      }
    }
    if (fromWorker) worker.Flush();
    relay.Drain();
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * CALLBACKS);
}

void ThousandCallbacksFromTheWorkerDrainedInOneFrame(benchmark::State& state) {
  Deliver(state, true);
}

void FloorThousandCallbacksOnTheCallingThread(benchmark::State& state) {
  Deliver(state, false);
}

BENCHMARK(ThousandCallbacksFromTheWorkerDrainedInOneFrame);
BENCHMARK(FloorThousandCallbacksOnTheCallingThread);

}  // namespace
