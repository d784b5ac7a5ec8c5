// Resuming 100,000 suspended tasks in one frame phase (and 1,000 and 10,000, which stay in the cache,
// to tell the instructions from the memory): each run of Update resumes every task once, and each one
// waits for the next Update again. The floor resumes as many plain coroutine handles parked in one list
// the same way: what a resume costs with no task state, poller or wait behind it.

#include <benchmark/benchmark.h>

#include <coroutine>
#include <cstdint>
#include <exception>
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

// Seconds per resume, shown in ns by the reporter's prefixes.
void ReportResumes(benchmark::State& state, std::int64_t resumed) {
  state.SetItemsProcessed(resumed);
  state.counters["per_resume"] = benchmark::Counter(
      static_cast<double>(resumed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ResumeSuspendedTasksInOnePhase(benchmark::State& state) {
  PlayerLoop::Clear();
  Time::Reset();
  std::int64_t resumed = 0;
  std::vector<Task<>> tasks;
  tasks.reserve(static_cast<std::size_t>(state.range(0)));
  for (std::int64_t i = 0; i < state.range(0); ++i) tasks.push_back(YieldForever(&resumed));
  resumed = 0;
  for (auto _ : state) {
    ++Time::frameCount;
    PlayerLoop::BeginFrame();
    PlayerLoop::Run(Timing::Update);
  }
  benchmark::DoNotOptimize(resumed);
  ReportResumes(state, resumed);
  PlayerLoop::Clear();  // frees every suspended frame
}

// The floor: a bare coroutine that parks its handle in a list, resumed from a copy of that list.
struct Bare {
  struct promise_type {
    Bare get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() { std::terminate(); }
  };
  std::coroutine_handle<promise_type> handle;
};

struct Park {
  std::vector<std::coroutine_handle<>>* list;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) const { list->push_back(handle); }
  void await_resume() const noexcept {}
};

Bare ParkForever(std::vector<std::coroutine_handle<>>* list, std::int64_t* resumed) {
  for (;;) {
    co_await Park{list};
    ++*resumed;
  }
}

void BM_ResumeSuspendedTasksInOnePhaseFloor(benchmark::State& state) {
  std::int64_t resumed = 0;
  std::vector<std::coroutine_handle<>> parked;
  std::vector<std::coroutine_handle<>> running;
  std::vector<Bare> frames;
  for (std::int64_t i = 0; i < state.range(0); ++i) frames.push_back(ParkForever(&parked, &resumed));
  for (auto _ : state) {
    running.swap(parked);
    parked.clear();
    for (auto handle : running) handle.resume();
  }
  benchmark::DoNotOptimize(resumed);
  ReportResumes(state, resumed);
  for (auto& frame : frames) frame.handle.destroy();
}

BENCHMARK(BM_ResumeSuspendedTasksInOnePhase)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResumeSuspendedTasksInOnePhaseFloor)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
