#pragma once
// Where the faults of tasks that nobody awaits end up.

#include <exception>
#include <functional>

namespace platform::async {

// Receives the fault of a task dropped without an awaiter and without Forget, and Forget's errors when
// no callback was given. An empty function restores the default, Debug::LogException.
void SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler);

namespace detail {
// Calls the handler; an exception escaping it is logged, never thrown.
void ReportUnobserved(std::exception_ptr error) noexcept;
}  // namespace detail

}  // namespace platform::async
