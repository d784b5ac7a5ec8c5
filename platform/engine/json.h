#pragma once
// JSON records and free-form documents on nlohmann's ordered JSON. The only JSON header the game
// includes (headers include json_fwd.h and json_record.h).
//
// The writer stores a record's fields in declaration order: integers, floats and booleans as JSON
// numbers and true/false, strings as strings (an absent string as ""), enumerations as their
// integers, vectors as arrays, nested records as objects, std::optional as its value or null, a
// reference to a config asset as {"instanceID": n} (the asset's run-time instance id), name
// references as {"$prefab": name} and the like, polymorphic pointers as {"$type": name, ...}.
// Colours are written {"r","g","b","a"}, vectors [x, y(, z)].
//
// The readers check every type and throw JsonError naming the field path. They also accept
// enumeration member names (PLATFORM_ENUM), colours as "#RRGGBBAA", null for an empty string, and
// config references {"$asset": "Name"}. Overwrite reading: members present replace the fields,
// absent members keep them; nested records are overwritten member by member, arrays replaced whole.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/asset_refs.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/json_error.h"
#include "platform/engine/json_fwd.h"
#include "platform/engine/json_object.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/poly_registry.h"
#include "platform/engine/scriptable_object.h"

namespace platform::json {

// How many arrays and objects a document may nest. Reading refuses deeper text, so that copying,
// writing or walking a document read from a file recurses at most this many levels.
inline constexpr int MAX_NESTING_DEPTH = 512;

namespace detail {

// Where a value sits in its document. Built on the stack while reading; text only for errors.
struct Path {
  const Path* parent = nullptr;
  std::string_view key;
  std::size_t index = 0;
  bool isIndex = false;

  Path Member(std::string_view name) const { return Path{this, name, 0, false}; }
  Path Element(std::size_t i) const { return Path{this, {}, i, true}; }
  // "tiers[2].cost"; empty at the top level.
  std::string ToString() const;
};

[[noreturn]] void Fail(const Path& path, std::string_view message);
[[noreturn]] void FailExpected(const Path& path, std::string_view expected, const Value& got);

// The one way text becomes a document. Throws JsonError("malformed JSON: ...") for text that does
// not parse or nests deeper than MAX_NESTING_DEPTH.
Value ParseText(std::string_view text);
// The same without throwing: such text reads as a discarded value (is_discarded()).
Value ParseTextOrDiscarded(std::string_view text);
// The double that prints as the float's shortest text (0.1f is written 0.1, not 0.100000001...).
double FloatToDouble(float value);

void WriteNameReference(Value& out, std::string_view key, const std::string& name);
void ReadNameReference(const Value& in, std::string_view key, std::string& name, const Path& path);

// Assigns the asset when it has the field's type; returns false otherwise.
using AssignAsset = std::function<bool(ScriptableObject*)>;
// {"$asset": name}: resolved now through the configs collection or, inside a DeferredAssetReferences
// scope on this thread, when the scope resolves them.
void ResolveAssetReference(const std::string& name, const Path& path, std::type_index expected,
                           AssignAsset assign);
// {"instanceID": n}; 0 is null.
ScriptableObject* FindAssetById(std::int64_t id, const Path& path, std::type_index expected,
                                const AssignAsset& assign);
// The configs collection's asset of that name (defined with the collection).
ScriptableObject* FindConfigAssetByName(std::string_view name);

// Collects {"$asset": ...} references read on this thread while alive, so that assets may refer to
// assets loaded after them. References are assigned in place: read into objects that stay where
// they are until ResolveAll (overwrite reading into heap objects, not FromValue's returned copy).
class DeferredAssetReferences {
 public:
  DeferredAssetReferences();
  ~DeferredAssetReferences();
  DeferredAssetReferences(const DeferredAssetReferences&) = delete;
  DeferredAssetReferences& operator=(const DeferredAssetReferences&) = delete;

  // The file named in errors for the references read from now on.
  void SetFile(std::string file) { file_ = std::move(file); }
  void Add(const std::string& name, const Path& path, std::type_index expected, AssignAsset assign);
  // Throws JsonError naming the file and field of the first reference that fails.
  void ResolveAll(const std::function<ScriptableObject*(std::string_view)>& find);

 private:
  struct Pending {
    std::string file;
    std::string name;
    std::string path;
    std::type_index expected;
    AssignAsset assign;
  };
  std::vector<Pending> pending_;
  std::string file_;
  DeferredAssetReferences* previous_;
};

template <class T>
struct Adapter;  // Write(const T&, Value&) and Read(const Value&, T&, const Path&)

// Sets `to` (a newly made value) to what writing `from` and reading it back would give. Adapters that
// can say so directly have Copy(const T&, T&, const Path&); any other value makes the round trip.
template <class T>
void CopyValue(const T& from, T& to, const Path& path);

template <class T>
inline constexpr bool IsExtras = std::is_same_v<T, Extras>;

template <class T, class Field>
void WriteField(const T& record, const Field& field, Value::object_t& members, const Extras*& extras) {
  using M = std::remove_cvref_t<decltype(record.*field.member)>;
  if constexpr (IsExtras<M>) {
    extras = &(record.*field.member);
  } else {
    Adapter<M>::Write(record.*field.member, members.emplace_back(field.key, Value()).second);
  }
}

template <class T>
bool IsFieldKey(std::string_view key) {
  return std::apply(
      [&](const auto&... field) {
        return ((!IsExtras<std::remove_cvref_t<decltype(std::declval<const T&>().*field.member)>> &&
                 field.key == key) ||
                ...);
      },
      RecordFields<T>());
}

// Appends the record's fields (then its extras) to an object.
template <class T>
void WriteRecordMembers(const T& record, Value& object) {
  static_assert(IsRecord<T>, "declare the fields with PLATFORM_RECORD");
  auto& members = object.get_ref<Value::object_t&>();
  constexpr std::size_t fieldCount = std::tuple_size_v<decltype(RecordFields<T>())>;
  const Extras* extras = nullptr;
  members.reserve(members.size() + fieldCount);
  std::apply([&](const auto&... field) { (WriteField(record, field, members, extras), ...); },
             RecordFields<T>());
  if (extras == nullptr || extras->empty()) return;
  for (const auto& [key, value] : extras->get()->items()) members.emplace(key, value);
}

// Puts the members of `object` that are none of T's fields (nor `skipKey`) into `extras`, in order.
template <class T>
void KeepUnknownMembers(const Value::object_t& members, Extras& extras, std::string_view skipKey) {
  for (const auto& [key, value] : members) {
    if (key != skipKey && !IsFieldKey<T>(key)) extras.value()[key] = value;
  }
}

// Overwrites the fields whose members are present; unknown members go to the record's extras.
template <class T>
void ReadRecordMembers(const Value& object, T& record, const Path& path, std::string_view skipKey) {
  static_assert(IsRecord<T>, "declare the fields with PLATFORM_RECORD");
  const auto& members = object.get_ref<const Value::object_t&>();
  // Documents usually list members in field order: look at the next one first.
  auto cursor = members.begin();
  auto find = [&](std::string_view key) -> const Value* {
    if (cursor != members.end() && cursor->first == key) return &(cursor++)->second;
    for (auto it = members.begin(); it != members.end(); ++it) {
      if (it->first == key) {
        cursor = std::next(it);
        return &it->second;
      }
    }
    return nullptr;
  };
  Extras* extras = nullptr;
  auto readField = [&](const auto& field) {
    using M = std::remove_cvref_t<decltype(record.*field.member)>;
    if constexpr (IsExtras<M>) {
      extras = &(record.*field.member);
    } else if (const Value* member = find(field.key)) {
      Adapter<M>::Read(*member, record.*field.member, path.Member(field.key));
    }
  };
  std::apply([&](const auto&... field) { (readField(field), ...); }, RecordFields<T>());
  if (extras != nullptr) KeepUnknownMembers<T>(members, *extras, skipKey);
}

// Field by field, with the extras the reader would keep: what a write and a read give, without the
// document between them.
template <class T>
void CopyRecordMembers(const T& from, T& to, const Path& path) {
  auto copyField = [&](const auto& field) {
    using M = std::remove_cvref_t<decltype(from.*field.member)>;
    if constexpr (IsExtras<M>) {
      if (const Value* extras = (from.*field.member).get()) {
        KeepUnknownMembers<T>(extras->get_ref<const Value::object_t&>(), to.*field.member, {});
      }
    } else {
      CopyValue(from.*field.member, to.*field.member, path.Member(field.key));
    }
  };
  std::apply([&](const auto&... field) { (copyField(field), ...); }, RecordFields<T>());
}

template <class T>
requires IsRecord<T>
struct Adapter<T> {
  static void Write(const T& value, Value& out) {
    out = Value::object();
    WriteRecordMembers(value, out);
  }
  static void Read(const Value& in, T& target, const Path& path) {
    if (!in.is_object()) FailExpected(path, "object", in);
    ReadRecordMembers(in, target, path, {});
  }
  static void Copy(const T& from, T& to, const Path& path) { CopyRecordMembers(from, to, path); }
};

template <>
struct Adapter<bool> {
  static void Write(bool value, Value& out) { out = value; }
  static void Read(const Value& in, bool& target, const Path& path) {
    if (!in.is_boolean()) FailExpected(path, "boolean", in);
    target = in.get<bool>();
  }
  static void Copy(bool from, bool& to, const Path&) { to = from; }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Adapter<T> {
  static void Write(T value, Value& out) {
    if constexpr (std::is_signed_v<T>) {
      out = static_cast<std::int64_t>(value);
    } else {
      out = static_cast<std::uint64_t>(value);
    }
  }
  static void Read(const Value& in, T& target, const Path& path) {
    using Limits = std::numeric_limits<T>;
    if (in.is_number_unsigned()) {
      auto number = in.get<std::uint64_t>();
      if (number <= static_cast<std::uint64_t>(Limits::max())) {
        target = static_cast<T>(number);
        return;
      }
    } else if (in.is_number_integer()) {
      auto number = in.get<std::int64_t>();
      if (number >= static_cast<std::int64_t>(Limits::min()) &&
          (number < 0 || static_cast<std::uint64_t>(number) <= static_cast<std::uint64_t>(Limits::max()))) {
        target = static_cast<T>(number);
        return;
      }
    } else if (in.is_number_float()) {
      double number = in.get<double>();
      // Whole numbers written with a fraction part ("5.0") are accepted.
      if (number == std::trunc(number) && number >= static_cast<double>(Limits::min()) &&
          number < std::ldexp(1.0, Limits::digits)) {
        target = static_cast<T>(number);
        return;
      }
    } else {
      FailExpected(path, "integer", in);
    }
    FailExpected(path, "integer in range", in);
  }
  static void Copy(T from, T& to, const Path&) { to = from; }
};

template <class T>
requires std::is_floating_point_v<T>
struct Adapter<T> {
  static void Write(T value, Value& out) {
    if constexpr (std::is_same_v<T, float>) {
      out = FloatToDouble(value);
    } else {
      out = static_cast<double>(value);
    }
  }
  static void Read(const Value& in, T& target, const Path& path) {
    if (!in.is_number()) FailExpected(path, "number", in);
    target = static_cast<T>(in.get<double>());
  }
  static void Copy(T from, T& to, const Path&) {
    if constexpr (std::is_same_v<T, float>) {
      to = static_cast<float>(FloatToDouble(from));  // the written double, read back
    } else {
      to = from;
    }
  }
};

template <>
struct Adapter<std::string> {
  static void Write(const std::string& value, Value& out) { out = value; }
  static void Read(const Value& in, std::string& target, const Path& path) {
    if (in.is_null()) {
      target.clear();
      return;
    }
    if (!in.is_string()) FailExpected(path, "string", in);
    target = in.get_ref<const std::string&>();
  }
  static void Copy(const std::string& from, std::string& to, const Path&) { to = from; }
};

template <class E>
requires std::is_enum_v<E>
struct Adapter<E> {
  using Underlying = std::underlying_type_t<E>;
  static void Write(E value, Value& out) { Adapter<Underlying>::Write(static_cast<Underlying>(value), out); }
  static void Read(const Value& in, E& target, const Path& path) {
    if constexpr (ReflectedEnum<E>) {
      if (in.is_string()) {
        if (auto member = EnumParse<E>(in.get_ref<const std::string&>())) {
          target = *member;
          return;
        }
        FailExpected(path, std::string(::platform::detail::EnumTableOf<E>().typeName) + " member name", in);
      }
      if (!in.is_number()) FailExpected(path, "number or member name", in);
    }
    Underlying number{};
    Adapter<Underlying>::Read(in, number, path);
    target = static_cast<E>(number);
  }
  static void Copy(E from, E& to, const Path&) { to = from; }
};

template <class T>
struct Adapter<std::vector<T>> {
  static void Write(const std::vector<T>& value, Value& out) {
    out = Value::array();
    auto& elements = out.get_ref<Value::array_t&>();
    elements.resize(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      if constexpr (std::is_same_v<T, bool>) {
        elements[i] = static_cast<bool>(value[i]);
      } else {
        Adapter<T>::Write(value[i], elements[i]);
      }
    }
  }
  static void Read(const Value& in, std::vector<T>& target, const Path& path) {
    if (!in.is_array()) FailExpected(path, "array", in);
    const auto& elements = in.get_ref<const Value::array_t&>();
    // Sized first and read in place: deferred asset references keep the element addresses.
    target.clear();
    target.resize(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
      if constexpr (std::is_same_v<T, bool>) {
        bool element = false;
        Adapter<bool>::Read(elements[i], element, path.Element(i));
        target[i] = element;
      } else {
        Adapter<T>::Read(elements[i], target[i], path.Element(i));
      }
    }
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const Path& path) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, float>) {
      to = from;
    } else {
      // Fresh elements, as the reader makes them.
      to.clear();
      to.resize(from.size());
      for (std::size_t i = 0; i < from.size(); ++i) CopyValue<T>(from[i], to[i], path.Element(i));
    }
  }
};

template <class T>
struct Adapter<std::optional<T>> {
  static void Write(const std::optional<T>& value, Value& out) {
    if (value) {
      Adapter<T>::Write(*value, out);
    } else {
      out = nullptr;
    }
  }
  static void Read(const Value& in, std::optional<T>& target, const Path& path) {
    if (in.is_null()) {
      target.reset();
      return;
    }
    if (!target) target.emplace();
    Adapter<T>::Read(in, *target, path);
  }
  static void Copy(const std::optional<T>& from, std::optional<T>& to, const Path& path) requires(
      std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
      (IsRecord<T> &&
       requires(const T& value, T& target, const Path& at) { Adapter<T>::Copy(value, target, at); })) {
    if (!from) {
      to.reset();
      return;
    }
    if (!to) to.emplace();
    CopyValue(*from, *to, path);
  }
};

template <>
struct Adapter<Value> {
  static void Write(const Value& value, Value& out) { out = value; }
  static void Read(const Value& in, Value& target, const Path&) { target = in; }
  static void Copy(const Value& from, Value& to, const Path&) { to = from; }
};

// A reference to a config asset.
template <class T>
requires std::is_base_of_v<ScriptableObject, std::remove_const_t<T>>
struct Adapter<T*> {
  static void Write(T* value, Value& out) {
    out = Value::object();
    out["instanceID"] = value ? value->GetInstanceID() : 0;
  }
  static void Read(const Value& in, T*& target, const Path& path) {
    if (in.is_null()) {
      target = nullptr;
      return;
    }
    if (!in.is_object()) FailExpected(path, "config asset reference", in);
    T** slot = &target;
    AssignAsset assign = [slot](ScriptableObject* asset) {
      auto* typed = dynamic_cast<T*>(asset);
      if (asset && !typed) return false;
      *slot = typed;
      return true;
    };
    if (auto name = in.find("$asset"); name != in.end()) {
      if (!name->is_string()) FailExpected(path.Member("$asset"), "string", *name);
      ResolveAssetReference(name->get_ref<const std::string&>(), path, typeid(std::remove_const_t<T>),
                            std::move(assign));
      return;
    }
    if (auto id = in.find("instanceID"); id != in.end()) {
      std::int64_t number = 0;
      Adapter<std::int64_t>::Read(*id, number, path.Member("instanceID"));
      FindAssetById(number, path, typeid(std::remove_const_t<T>), assign);
      return;
    }
    FailExpected(path, "{\"$asset\": name} or {\"instanceID\": n}", in);
  }
  // A live asset's id finds that same asset.
  static void Copy(T* from, T*& to, const Path&) { to = from; }
};

// Polymorphic elements: {"$type": name, ...fields} through PolyRegistry<B>::Get().
template <class B>
requires std::is_polymorphic_v<B>
struct Adapter<std::unique_ptr<B>> {
  static void Write(const std::unique_ptr<B>& value, Value& out) {
    if (value) {
      out = PolyRegistry<B>::Get().ToValue(*value);
    } else {
      out = nullptr;
    }
  }
  static void Read(const Value& in, std::unique_ptr<B>& target, const Path& path) {
    target = in.is_null() ? nullptr : PolyRegistry<B>::Get().FromValue(in, path);
  }
};

template <class B>
requires std::is_polymorphic_v<B>
struct Adapter<std::shared_ptr<B>> {
  static void Write(const std::shared_ptr<B>& value, Value& out) {
    if (value) {
      out = PolyRegistry<B>::Get().ToValue(*value);
    } else {
      out = nullptr;
    }
  }
  static void Read(const Value& in, std::shared_ptr<B>& target, const Path& path) {
    if (in.is_null()) {
      target = nullptr;
    } else {
      target = PolyRegistry<B>::Get().FromValue(in, path);
    }
  }
};

#define PLATFORM_JSON_NAME_REFERENCE_(Type, member, key)                                             \
  template <>                                                                                        \
  struct Adapter<Type> {                                                                             \
    static void Write(const Type& value, Value& out) { WriteNameReference(out, key, value.member); } \
    static void Read(const Value& in, Type& target, const Path& path) {                              \
      ReadNameReference(in, key, target.member, path);                                               \
    }                                                                                                \
    static void Copy(const Type& from, Type& to, const Path&) { to.member = from.member; }           \
  };
PLATFORM_JSON_NAME_REFERENCE_(PrefabReference, name, "$prefab")
PLATFORM_JSON_NAME_REFERENCE_(SpriteReference, name, "$sprite")
PLATFORM_JSON_NAME_REFERENCE_(MeshReference, name, "$mesh")
PLATFORM_JSON_NAME_REFERENCE_(MaterialReference, name, "$material")
PLATFORM_JSON_NAME_REFERENCE_(TextureReference, name, "$texture")
PLATFORM_JSON_NAME_REFERENCE_(AssetReference, address, "$address")
#undef PLATFORM_JSON_NAME_REFERENCE_

template <>
struct Adapter<Color> {
  static void Write(const Color& value, Value& out);
  static void Read(const Value& in, Color& target, const Path& path);
};

template <>
struct Adapter<Vector2> {
  static void Write(const Vector2& value, Value& out);
  static void Read(const Value& in, Vector2& target, const Path& path);
};

template <>
struct Adapter<Vector3> {
  static void Write(const Vector3& value, Value& out);
  static void Read(const Value& in, Vector3& target, const Path& path);
};

template <>
struct Adapter<Vector4> {
  static void Write(const Vector4& value, Value& out);
  static void Read(const Value& in, Vector4& target, const Path& path);
};

template <class T>
void CopyValue(const T& from, T& to, const Path& path) {
  if constexpr (requires { Adapter<T>::Copy(from, to, path); }) {
    Adapter<T>::Copy(from, to, path);
  } else {
    Value value;
    Adapter<T>::Write(from, value);
    Adapter<T>::Read(value, to, path);
  }
}

}  // namespace detail

// Told of a TextAppender's text while it is made, so that it can be written out and hashed meanwhile.
class TextListener {
 public:
  virtual ~TextListener() = default;
  // The text from the string's start to where it is finished, each time about
  // TextAppender::REPORT_EVERY more characters are.
  virtual void Finished(std::string_view text) = 0;
  // The string is about to move to a larger buffer: the views Finished gave go stale.
  virtual void Moving() = 0;
};

// Appends compact JSON text to one string, byte for byte as Value::dump(-1, ' ', asciiOnly, replace)
// writes it, so that a document can be written part by part without first being gathered into one value.
// The string holds the text once Finish ran (the destructor runs it too); until then it may hold spare room.
class TextAppender {
 public:
  static constexpr std::size_t REPORT_EVERY = 256 * 1024;

  TextAppender(std::string& out, bool asciiOnly);
  // Writes from the string's start instead: what it holds is room, so a text no longer than the last
  // one written there is neither allocated nor cleared again (a save reuses its buffer this way).
  struct Overwrite {};
  TextAppender(std::string& out, bool asciiOnly, Overwrite, TextListener* listener = nullptr);
  ~TextAppender() { Finish(); }
  TextAppender(const TextAppender&) = delete;
  TextAppender& operator=(const TextAppender&) = delete;

  void Append(const Value& value);
  // "key": (the member's name, escaped as a string value would be).
  void AppendKey(std::string_view key);
  void AppendRaw(char c) {
    if (used_ == limit_) Grow(1);
    out_[used_++] = c;
  }
  void Finish() { out_.resize(used_); }

 private:
  void AppendRaw(std::string_view text) {
    if (limit_ - used_ < text.size()) Grow(text.size());
    text.copy(out_.data() + used_, text.size());
    used_ += text.size();
  }
  // Room for `count` more characters after the used ones; tells the listener what is finished.
  void Grow(std::size_t count);
  // `value` is the string's own value when there is one (saves a copy where nlohmann must write it).
  void AppendString(std::string_view text, const Value* value);
  template <class Integer>
  void AppendNumber(Integer number);
  // nlohmann's own writer, for what is not written here.
  void DumpThroughNlohmann(const Value& value);

  std::string& out_;
  // Characters of out_ written so far; the rest is room to write into.
  std::size_t used_;
  // Where the writers stop and call Grow: the string's end, or earlier where the listener is told next.
  std::size_t limit_;
  bool asciiOnly_;
  TextListener* listener_ = nullptr;
  std::size_t nextReport_ = REPORT_EVERY;
  // What nlohmann writes, before it is appended (writing into out_ could move it under the listener).
  std::string dumped_;
  nlohmann::detail::serializer<Value> serializer_;
};

template <class T>
Value ToValue(const T& value) {
  Value out;
  detail::Adapter<T>::Write(value, out);
  return out;
}

template <class T>
std::string ToJson(const T& value, bool pretty) {
  return ToValue(value).dump(pretty ? 2 : -1, ' ', false, Value::error_handler_t::replace);
}

template <class T>
void FromValueOverwrite(const Value& value, T& target) {
  detail::Adapter<T>::Read(value, target, detail::Path{});
}

template <class T>
void CopyThroughFields(const T& from, T& to) {
  detail::CopyValue(from, to, detail::Path{});
}

template <class T>
T FromValue(const Value& value) {
  T target{};
  FromValueOverwrite(value, target);
  return target;
}

template <class T>
void FromJsonOverwrite(std::string_view text, T& target) {
  FromValueOverwrite(detail::ParseText(text), target);
}

template <class T>
T FromJson(std::string_view text) {
  return FromValue<T>(detail::ParseText(text));
}

}  // namespace platform::json

namespace platform {

template <class Base>
json::Value PolyRegistry<Base>::ToValue(const Base& object) const {
  const Entry* entry = Find(std::type_index(typeid(object)));
  if (entry == nullptr) {
    throw std::logic_error(std::string("Class is not registered with its PolyRegistry: ") +
                           typeid(object).name());
  }
  json::Value out = json::Value::object();
  out["$type"] = entry->name;
  entry->write(object, out);
  return out;
}

template <class Base>
std::unique_ptr<Base> PolyRegistry<Base>::FromValue(const json::Value& element) const {
  return FromValue(element, json::detail::Path{});
}

template <class Base>
std::unique_ptr<Base> PolyRegistry<Base>::FromValue(const json::Value& element,
                                                    const json::detail::Path& path) const {
  if (!element.is_object()) json::detail::FailExpected(path, "object with \"$type\"", element);
  auto type = element.find("$type");
  if (type == element.end()) json::detail::Fail(path, "missing \"$type\"");
  if (!type->is_string()) json::detail::FailExpected(path.Member("$type"), "string", *type);
  const Entry* entry = Find(type->template get_ref<const std::string&>());
  if (entry == nullptr) {
    json::detail::Fail(path.Member("$type"), "unknown type '" + type->template get<std::string>() + "'");
  }
  std::unique_ptr<Base> object = entry->create();
  entry->read(element, *object, path);
  return object;
}

}  // namespace platform
