/*
 * Wraps std::optional so that the empty case has to be dealt with: Value throws on it, while
 * ValueOr, TryGetValue and Match give the caller another path. Select, Where and ForEach run their
 * callable only on a present value, so calls can be chained without a check between them.
 */
#pragma once
// A value that may be absent. Callers unpack it explicitly; reading an empty option is a programming
// error and throws.

#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace hollin {

inline constexpr const char* OPTION_EMPTY_MESSAGE = "The option does not have a value";

template <class T>
class Option {
 public:
  using value_type = T;

  Option() = default;
  static Option None() { return Option(); }
  static Option Some(T value) {
    Option option;
    option.value_.emplace(std::move(value));
    return option;
  }

  bool IsSome() const { return value_.has_value(); }
  bool IsNone() const { return !value_.has_value(); }

  const T& Value() const {
    if (!value_) throw std::logic_error(OPTION_EMPTY_MESSAGE);
    return *value_;
  }
  T& Value() {
    if (!value_) throw std::logic_error(OPTION_EMPTY_MESSAGE);
    return *value_;
  }

  // A present value is returned as a copy; the fallback argument is constructed by the caller in
  // either case.
  T ValueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }

  // When the option is empty, out keeps its previous content.
  bool TryGetValue(T& out) const {
    if (!value_) return false;
    out = *value_;
    return true;
  }

  // Calls `some(value)` or `none()`; both must return the same type.
  template <class Some, class None>
  auto Match(Some&& some, None&& none) const {
    if (value_) return std::forward<Some>(some)(*value_);
    return std::forward<None>(none)();
  }

  // The mapped type is decayed, so a map that returns a const reference still yields an option
  // owning its own copy.
  template <class F>
  auto Select(F&& map) const -> Option<std::decay_t<std::invoke_result_t<F, const T&>>> {
    using U = std::decay_t<std::invoke_result_t<F, const T&>>;
    if (!value_) return Option<U>::None();
    return Option<U>::Some(std::forward<F>(map)(*value_));
  }

  template <class Predicate>
  Option Where(Predicate&& predicate) const {
    if (value_ && std::forward<Predicate>(predicate)(*value_)) return *this;
    return None();
  }

  template <class F>
  void ForEach(F&& action) const {
    if (value_) std::forward<F>(action)(*value_);
  }

  // Two empty options are equal; an empty and a filled one are not.
  friend bool operator==(const Option& a, const Option& b) { return a.value_ == b.value_; }

 private:
  std::optional<T> value_;
};

template <class T>
Option<std::decay_t<T>> Some(T&& value) {
  return Option<std::decay_t<T>>::Some(std::forward<T>(value));
}

}  // namespace hollin
