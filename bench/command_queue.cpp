// A batch of commands that finish at once, run through a command queue.
#include <benchmark/benchmark.h>

#include <memory>

#include "frame/commands/action_command.h"
#include "frame/commands/async_action_command.h"
#include "frame/commands/command_queue.h"

namespace {

using platform::async::CancellationToken;
using platform::async::Task;

// range(0): batch size; range(1): 1 for asynchronous commands that complete at once, 0 for synchronous.
void RunImmediateBatch(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const bool async = state.range(1) != 0;
  long long ran = 0;
  for (auto _ : state) {
    hollin::CommandQueue queue;
    for (int i = 0; i < count; ++i) {
      if (async) {
        queue.Add(std::make_shared<hollin::AsyncActionCommand>([&ran](CancellationToken) -> Task<> {
          ++ran;
          co_return;
        }));
      } else {
        queue.Add(std::make_shared<hollin::ActionCommand>([&ran] { ++ran; }));
      }
    }
    Task<> run = queue.Execute();
    benchmark::DoNotOptimize(run.IsCompleted());
  }
  benchmark::DoNotOptimize(ran);
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(RunImmediateBatch)->ArgNames({"commands", "async"})->Args({10'000, 0})->Args({10'000, 1});

}  // namespace
