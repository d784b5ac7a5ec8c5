/*
 * A lock is held while its id is in the shared set; handles point to that set weakly, and each
 * real change runs onChanged.
 */
#include "ui/input/input_lock.h"

#include "ui/input/input_lock_set.h"

namespace hollin {

InputLock::InputLock(InputLock&& other) noexcept : set_(std::move(other.set_)), id_(other.id_) {
  other.set_.reset();
  other.id_ = 0;
}

InputLock& InputLock::operator=(InputLock&& other) noexcept {
  if (this != &other) {
    Release();
    set_ = std::move(other.set_);
    id_ = other.id_;
    other.set_.reset();
    other.id_ = 0;
  }
  return *this;
}

bool InputLock::IsHeld() const {
  const std::shared_ptr<InputLockSet> set = set_.lock();
  return set && set->Contains(id_);
}

void InputLock::Release() {
  const std::shared_ptr<InputLockSet> set = set_.lock();
  // Cleared before Remove runs the callback, so a repeated Release finds no set and does nothing.
  set_.reset();
  if (set) set->Remove(id_);
  id_ = 0;
}

uint64_t InputLockSet::Add(std::string holder, double now) {
  // Ids start at 1, so an empty handle's 0 never matches.
  const uint64_t id = nextId_++;
  entries_.emplace(id, Entry{std::move(holder), now, false});
  if (onChanged) onChanged();
  return id;
}

void InputLockSet::Remove(uint64_t id) {
  if (entries_.erase(id) == 0) return;
  if (onChanged) onChanged();
}

}  // namespace hollin
