#pragma once
// Cancellation requests shared between a source and its tokens.
//
// A token reads its source's shared state, so it keeps working after the source object is gone.
// Tokens and sources are used on the main thread; CancelAfter is measured on real time
// (Time::realtimeSinceStartup) and checked once per frame in the Initialization phase.

#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>

namespace platform::async {

// Thrown at an await whose token was cancelled; a coroutine that lets it escape ends canceled, not faulted.
struct OperationCanceledException : std::exception {
  const char* what() const noexcept override;
};

namespace detail {
class CancellationState;
}

// Unregisters its callback when destroyed or disposed; discarding it unregisters at once.
class [[nodiscard]] Registration {
 public:
  Registration() = default;
  Registration(Registration&& other) noexcept;
  Registration& operator=(Registration&& other) noexcept;
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;
  ~Registration();

  void Dispose();

 private:
  friend class CancellationToken;
  Registration(std::weak_ptr<detail::CancellationState> state, std::size_t id);

  std::weak_ptr<detail::CancellationState> state_;
  std::size_t id_ = 0;
};

class CancellationToken {
 public:
  // The token that is never cancelled.
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const { return state_ != nullptr && StateCanceled(); }
  bool CanBeCanceled() const { return state_ != nullptr; }
  // Throws OperationCanceledException when cancellation was requested.
  void ThrowIfCancellationRequested() const;

  // The callback runs inside Cancel, in registration order; at once when already cancelled.
  Registration Register(std::function<void()> callback) const;

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state);
  bool StateCanceled() const;

  std::shared_ptr<detail::CancellationState> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource();
  CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
  CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
  ~CancellationTokenSource();

  CancellationToken Token() const;
  bool IsCancellationRequested() const;

  // Marks every token cancelled, then runs the registered callbacks (an exception in one is logged).
  void Cancel();
  // Cancels once `delay` of real time has passed; a later call replaces the deadline. Zero or less
  // cancels at once.
  void CancelAfter(std::chrono::milliseconds delay);

  // A source that is also cancelled as soon as any of `tokens` is.
  static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> tokens);

 private:
  std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace platform::async
