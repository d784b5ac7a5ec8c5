#pragma once
// Races and joins of tasks.

#include <cstddef>
#include <exception>
#include <utility>
#include <vector>

#include "platform/async/task.h"

namespace platform::async {

// Completes with the index of the first task to end, in any way (at once with the lowest index among
// tasks already ended). It observes none of them: await the winner to get its fault. The others keep
// running. Throws std::invalid_argument for an empty list.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

// Completes when every task has ended; then rethrows the first fault in list order, else the first
// cancellation.
Task<> WhenAll(std::vector<Task<>> tasks);

// The same over separate tasks of any value types: `co_await WhenAny(work, Delay(500ms))`. g++ 12
// miscompiles a braced list inside a co_await expression, so inside coroutines prefer these forms.
template <class... T>
requires(sizeof...(T) > 0) Task<std::size_t> WhenAny(Task<T>... tasks) {
  return WhenAny(std::vector<Task<>>{Task<>(tasks)...});
}
template <class... T>
requires(sizeof...(T) > 0) Task<> WhenAll(Task<T>... tasks) {
  return WhenAll(std::vector<Task<>>{Task<>(tasks)...});
}

template <class T>
Task<std::size_t> WhenAny(std::vector<Task<T>> tasks) {
  return WhenAny(std::vector<Task<>>(tasks.begin(), tasks.end()));
}

// The values in list order.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  co_await WhenAll(std::vector<Task<>>(tasks.begin(), tasks.end()));
  std::vector<T> values;
  values.reserve(tasks.size());
  for (const auto& task : tasks) values.push_back(task.GetResult());
  co_return values;
}

}  // namespace platform::async
