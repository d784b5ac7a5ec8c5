// One signal fired to 1,000 subscribers, then the fixed and late phases that deliver the deferred ones.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "frame/signals/signal_bus.h"
#include "platform/engine/player_loop.h"

namespace {

// Times a SignalBus delivering one signal type to receivers that each add its value to a sum. The
// three arguments share the subscribers out among the delivery times, and both loop phases run in
// every iteration whatever the split. The player loop is static, so it is cleared before the bus
// is made and after it is gone.
struct MeasuredSignal {
  int value = 0;
  int padding[7] = {};
};

struct Receiver {
  long long sum = 0;
  void OnSignal(const MeasuredSignal& signal) { sum += signal.value; }
};

constexpr int SUBSCRIBERS = 1000;

// range(0..2): how many of every three subscribers use Immediate, LateUpdate, FixedUpdate.
void FireToThousandSubscribers(benchmark::State& state) {
  const int split[3] = {static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                        static_cast<int>(state.range(2))};
  platform::PlayerLoop::Clear();
  {
    hollin::SignalBus bus;
    std::vector<Receiver> receivers(SUBSCRIBERS);
    const int period = split[0] + split[1] + split[2];
    for (int i = 0; i < SUBSCRIBERS; ++i) {
      // With arguments 1, 1, 1 the period is 3: slot 0 is Immediate, 1 LateUpdate and 2
      // FixedUpdate, giving 334, 333 and 333 subscribers. The arguments must not all be zero, or
      // this divides by zero.
      int slot = i % period;
      auto time = slot < split[0]              ? hollin::InvokeTime::Immediate
                  : slot < split[0] + split[1] ? hollin::InvokeTime::LateUpdate
                                               : hollin::InvokeTime::FixedUpdate;
      bus.Subscribe(&receivers[i], &Receiver::OnSignal, time);
    }
    MeasuredSignal signal;
    for (auto _ : state) {
      ++signal.value;
      bus.Fire(signal);
      platform::PlayerLoop::Run(platform::Timing::FixedUpdate);
      platform::PlayerLoop::Run(platform::Timing::LateUpdate);
    }
    benchmark::DoNotOptimize(receivers.front().sum);
    state.SetItemsProcessed(state.iterations() * SUBSCRIBERS);
  }
  platform::PlayerLoop::Clear();
}

BENCHMARK(FireToThousandSubscribers)
    ->ArgNames({"immediate", "late", "fixed"})
    ->Args({1, 0, 0})
    ->Args({0, 1, 0})
    ->Args({0, 0, 1})
    ->Args({1, 1, 1});

}  // namespace
