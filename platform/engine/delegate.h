#pragma once
// A callable with an identity, so a subscriber can unsubscribe by building the same handler again.
//   From(obj, &T::Method)  identity = receiver pointer + member-function pointer
//   From(&freeFunction)    identity = function pointer
//   FromLambda(f)          identity = this copy of f: copies of the Delegate compare equal, but a second
//                          FromLambda of the same lambda is a different handler (it cannot be unsubscribed
//                          unless the Delegate itself was kept).
// Calling an empty Delegate throws std::bad_function_call.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

namespace delegate_detail {

// What two delegates compare by; each kind of target compares only with its own kind.
struct Identity {
  virtual ~Identity() = default;
  virtual bool Equals(const Identity& other) const = 0;
};

template <class Key>
struct KeyIdentity final : Identity {
  explicit KeyIdentity(Key k) : key(k) {}
  bool Equals(const Identity& other) const override {
    const auto* same = dynamic_cast<const KeyIdentity*>(&other);
    return same != nullptr && same->key == key;
  }
  Key key;
};

template <class T, class M>
struct MemberKey {
  T* receiver;
  M method;
  friend bool operator==(const MemberKey& a, const MemberKey& b) {
    return a.receiver == b.receiver && a.method == b.method;
  }
};

// A lambda's identity is the object itself: equal only to itself (and so to copies sharing it).
struct UniqueIdentity final : Identity {
  bool Equals(const Identity& other) const override { return this == &other; }
};

}  // namespace delegate_detail

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
 public:
  Delegate() = default;

  template <class T, class U>
  requires std::is_base_of_v<U, T>
  static Delegate From(T* receiver, R (U::*method)(A...)) {
    U* target = receiver;
    return Delegate(
        [target, method](A... args) -> R { return (target->*method)(std::forward<A>(args)...); },
        std::make_shared<const delegate_detail::KeyIdentity<delegate_detail::MemberKey<U, R (U::*)(A...)>>>(
            delegate_detail::MemberKey<U, R (U::*)(A...)>{target, method}));
  }

  template <class T, class U>
  requires std::is_base_of_v<U, T>
  static Delegate From(const T* receiver, R (U::*method)(A...) const) {
    const U* target = receiver;
    using Key = delegate_detail::MemberKey<const U, R (U::*)(A...) const>;
    return Delegate([target, method](A... args) -> R { return (target->*method)(std::forward<A>(args)...); },
                    std::make_shared<const delegate_detail::KeyIdentity<Key>>(Key{target, method}));
  }

  static Delegate From(R (*function)(A...)) {
    return Delegate(function, std::make_shared<const delegate_detail::KeyIdentity<R (*)(A...)>>(function));
  }

  template <class F>
  static Delegate FromLambda(F&& f) {
    return Delegate(std::function<R(A...)>(std::forward<F>(f)),
                    std::make_shared<const delegate_detail::UniqueIdentity>());
  }

  R operator()(A... args) const { return call_(std::forward<A>(args)...); }
  explicit operator bool() const { return static_cast<bool>(call_); }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    if (!a.identity_ || !b.identity_) return !a.identity_ && !b.identity_;
    return a.identity_->Equals(*b.identity_);
  }

 private:
  Delegate(std::function<R(A...)> call, std::shared_ptr<const delegate_detail::Identity> identity)
      : call_(std::move(call)), identity_(std::move(identity)) {}

  std::function<R(A...)> call_;
  std::shared_ptr<const delegate_detail::Identity> identity_;
};

}  // namespace platform
