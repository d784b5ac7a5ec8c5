// Resuming 100,000 suspended tasks in one frame phase: each run of Update resumes every task once,
// and each one waits for the next Update again.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/async/awaiters.h"
#include "platform/engine/player_loop.h"
#include "platform/engine/time.h"

namespace {

using platform::PlayerLoop;
using platform::Time;
using platform::Timing;
using platform::async::Task;

Task<> YieldForever(std::int64_t* resumed) {
  for (;;) {
    co_await platform::async::Yield(Timing::Update);
    ++*resumed;
  }
}

void BM_ResumeSuspendedTasksInOnePhase(benchmark::State& state) {
  PlayerLoop::Clear();
  Time::Reset();
  std::int64_t resumed = 0;
  std::vector<Task<>> tasks;
  tasks.reserve(static_cast<std::size_t>(state.range(0)));
  for (std::int64_t i = 0; i < state.range(0); ++i) tasks.push_back(YieldForever(&resumed));
  for (auto _ : state) {
    ++Time::frameCount;
    PlayerLoop::BeginFrame();
    PlayerLoop::Run(Timing::Update);
  }
  benchmark::DoNotOptimize(resumed);
  state.SetItemsProcessed(resumed);
  PlayerLoop::Clear();  // frees every suspended frame
}

BENCHMARK(BM_ResumeSuspendedTasksInOnePhase)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
