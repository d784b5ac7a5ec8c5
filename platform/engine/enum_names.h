#pragma once
// Enumerations with member names, declared at namespace scope:
//
//   PLATFORM_ENUM(CurrencyType, int, Coins = 0, Gems = 1, Energy)
//
// declares `enum class CurrencyType : int { Coins = 0, Gems = 1, Energy };` and its name table:
// EnumName(CurrencyType::Gems) == "Gems", EnumParse<CurrencyType>("Gems"), EnumValues<CurrencyType>()
// in declaration order. Config assets may name members instead of numbers.

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/for_each_macro.h"

namespace platform {
namespace detail {

// `(EnumValueCapture<E>)Member = 3` evaluates to Member: the initialiser is dropped.
template <class E>
struct EnumValueCapture {
  E value;
  constexpr EnumValueCapture(E v) : value(v) {}
  template <class U>
  constexpr EnumValueCapture& operator=(const U&) {
    return *this;
  }
  constexpr operator E() const { return value; }
};

// "Member = 3" or "Member" -> "Member".
constexpr std::string_view EnumEntryName(std::string_view entry) {
  std::size_t begin = entry.find_first_not_of(" \t\n");
  if (begin == std::string_view::npos) return {};
  std::size_t end = entry.find_first_of(" \t\n=", begin);
  return entry.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

template <class E>
struct EnumTable {
  std::string_view typeName;
  std::vector<std::string_view> names;
  std::vector<E> values;

  EnumTable(std::string_view type, std::initializer_list<std::string_view> entries,
            std::initializer_list<E> members)
      : typeName(type), values(members) {
    names.reserve(entries.size());
    for (std::string_view entry : entries) names.push_back(EnumEntryName(entry));
  }
};

}  // namespace detail

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires(E value) {
  PlatformEnumTable(value);
};

namespace detail {
template <ReflectedEnum E>
const EnumTable<E>& EnumTableOf() {
  return PlatformEnumTable(E{});
}
}  // namespace detail

// The member's name; empty for a value that is no member. Aliases give the first name declared.
template <ReflectedEnum E>
std::string_view EnumName(E value) {
  const auto& table = detail::EnumTableOf<E>();
  for (std::size_t i = 0; i < table.values.size(); ++i) {
    if (table.values[i] == value) return table.names[i];
  }
  return {};
}

// Exact, case-sensitive member name.
template <ReflectedEnum E>
std::optional<E> EnumParse(std::string_view name) {
  const auto& table = detail::EnumTableOf<E>();
  for (std::size_t i = 0; i < table.names.size(); ++i) {
    if (table.names[i] == name) return table.values[i];
  }
  return std::nullopt;
}

template <ReflectedEnum E>
const std::vector<E>& EnumValues() {
  return detail::EnumTableOf<E>().values;
}

}  // namespace platform

#define PLATFORM_ENUM(Name, Underlying, ...)                                                   \
  enum class Name : Underlying { __VA_ARGS__ };                                                \
  [[maybe_unused]] inline const ::platform::detail::EnumTable<Name>& PlatformEnumTable(Name) { \
    using enum Name;                                                                           \
    static const ::platform::detail::EnumTable<Name> platformEnumTable_(                       \
        #Name, {PLATFORM_FOR_EACH(PLATFORM_ENUM_NAME_, Name, __VA_ARGS__)},                    \
        {PLATFORM_FOR_EACH(PLATFORM_ENUM_VALUE_, Name, __VA_ARGS__)});                         \
    return platformEnumTable_;                                                                 \
  }

#define PLATFORM_ENUM_NAME_(Name, entry) #entry,
#define PLATFORM_ENUM_VALUE_(Name, entry) ((::platform::detail::EnumValueCapture<Name>)entry),
