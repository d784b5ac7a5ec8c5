#pragma once
// A held input lock. While any lock is held the UI event system is off, so no control reacts to
// touches. The lock is released when its handle is released, destroyed, or overwritten by a move, so a
// flow that ends early (an exception, a cancelled wait) cannot leave the game's UI dead. A handle that
// outlives the input service releases nothing.

#include <cstdint>
#include <memory>
#include <utility>

namespace hollin {

class InputLockSet;

class InputLock {
 public:
  InputLock() = default;
  InputLock(InputLock&& other) noexcept;
  InputLock& operator=(InputLock&& other) noexcept;
  InputLock(const InputLock&) = delete;
  InputLock& operator=(const InputLock&) = delete;
  ~InputLock() { Release(); }

  bool IsHeld() const;
  void Release();

 private:
  friend class InputService;
  InputLock(std::weak_ptr<InputLockSet> set, uint64_t id) : set_(std::move(set)), id_(id) {}

  std::weak_ptr<InputLockSet> set_;
  uint64_t id_ = 0;
};

}  // namespace hollin
