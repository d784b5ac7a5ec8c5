#pragma once
// Declares the serialised fields of a record, in declaration order, for the JSON writer and readers
// (platform/engine/json.h):
//
//   struct Tier {
//     int cost = 0;
//     std::string id;
//     PLATFORM_RECORD(Tier, cost, id)
//   };
//
// The JSON key is the field's name; PLATFORM_RECORD_KEYS gives explicit keys instead:
//   PLATFORM_RECORD_KEYS(SaveDocument, (description, "Description"), (gamedata, "Gamedata"))
//
// A derived record lists its base's fields first. The macro may stand in any access section.
// A field of type json::Extras collects the members the reader did not know; the writer puts them
// back after the known ones, so a save keeps what a newer or older build wrote.

#include <memory>
#include <string_view>
#include <tuple>

#include "platform/engine/for_each_macro.h"
#include "platform/engine/json_fwd.h"

namespace platform::json {

template <class C, class M>
struct Field {
  std::string_view key;
  M C::*member;
};

// A JSON object of unknown members; empty until the reader meets one.
class Extras {
 public:
  Extras();
  Extras(const Extras& other);
  Extras(Extras&& other) noexcept;
  Extras& operator=(const Extras& other);
  Extras& operator=(Extras&& other) noexcept;
  ~Extras();

  bool empty() const;
  // The object itself, created on first use.
  Value& value();
  // Null while empty.
  const Value* get() const { return value_.get(); }

 private:
  std::unique_ptr<Value> value_;
};

namespace detail {

struct FieldsBegin {};

template <class C, class M>
constexpr Field<C, M> MakeField(std::string_view key, M C::*member) {
  return {key, member};
}

template <class... F>
constexpr std::tuple<F...> MakeFields(FieldsBegin, F... fields) {
  return {fields...};
}

// Found by argument-dependent lookup: the hidden friend PLATFORM_RECORD defines.
template <class T>
concept IsRecord = requires(const T* record) {
  PlatformRecordFields(record);
};

template <class T>
constexpr auto RecordFields() {
  return PlatformRecordFields(static_cast<const T*>(nullptr));
}

}  // namespace detail
}  // namespace platform::json

#define PLATFORM_RECORD(Type, ...)                                                                          \
  friend constexpr auto PlatformRecordFields(const Type*) {                                                 \
    return ::platform::json::detail::MakeFields(::platform::json::detail::FieldsBegin {} PLATFORM_FOR_EACH( \
        PLATFORM_RECORD_FIELD_, Type, __VA_ARGS__));                                                        \
  }

#define PLATFORM_RECORD_KEYS(Type, ...)                                                                     \
  friend constexpr auto PlatformRecordFields(const Type*) {                                                 \
    return ::platform::json::detail::MakeFields(::platform::json::detail::FieldsBegin {} PLATFORM_FOR_EACH( \
        PLATFORM_RECORD_KEYED_FIELD_, Type, __VA_ARGS__));                                                  \
  }

#define PLATFORM_RECORD_FIELD_(Type, field) , ::platform::json::detail::MakeField(#field, &Type::field)
#define PLATFORM_RECORD_KEYED_FIELD_(Type, pair) \
  PLATFORM_RECORD_KEYED_APPLY_(Type, PLATFORM_RECORD_UNPAREN_ pair)
#define PLATFORM_RECORD_UNPAREN_(...) __VA_ARGS__
#define PLATFORM_RECORD_KEYED_APPLY_(...) PLATFORM_RECORD_KEYED_(__VA_ARGS__)
#define PLATFORM_RECORD_KEYED_(Type, field, key) , ::platform::json::detail::MakeField(key, &Type::field)
