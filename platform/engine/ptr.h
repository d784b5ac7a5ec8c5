#pragma once
// Weak handle to an engine object. It reads as empty once the object is destroyed, so a destroyed
// object counts as absent; reaching through an empty handle throws instead of crashing.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "platform/engine/object.h"

namespace platform {

template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(std::nullptr_t) {}
  Ptr(T* object) : object_(object) {
    if (object) life_ = static_cast<const Object*>(object)->life();
  }
  Ptr(T& object) : Ptr(&object) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ptr(const Ptr<U>& other)
      : life_(other.life_), object_(other.object_) {}

  T* get() const { return life_ && life_->alive ? object_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  void reset() {
    life_.reset();
    object_ = nullptr;
  }

  template <class U>
  bool operator==(const Ptr<U>& other) const {
    return get() == other.get();
  }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  template <class U>
  friend class Ptr;

  T& Checked() const {
    T* object = get();
    if (!object) throw std::logic_error("Access to a destroyed or missing object through an empty handle");
    return *object;
  }

  std::shared_ptr<ObjectLife> life_;
  T* object_ = nullptr;
};

}  // namespace platform
