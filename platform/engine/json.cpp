/*
 * Writes JSON text, parses it with a depth limit, and converts names, ids, colours and vectors to
 * and from JSON values. TextAppender writes straight into a string, tracked by used_ and limit_,
 * and leaves the harder cases to nlohmann. On the reading side a Path is passed down with the
 * values so that a JsonError can name the field. References to config assets are looked up at
 * once, or collected while a DeferredAssetReferences is alive and assigned by its ResolveAll.
 */
#include "platform/engine/json.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace platform::json {

Extras::Extras() = default;
Extras::Extras(const Extras& other)
    : value_(other.value_ ? std::make_unique<Value>(*other.value_) : nullptr) {}
Extras::Extras(Extras&& other) noexcept = default;
Extras& Extras::operator=(const Extras& other) {
  if (this != &other) value_ = other.value_ ? std::make_unique<Value>(*other.value_) : nullptr;
  return *this;
}
Extras& Extras::operator=(Extras&& other) noexcept = default;
Extras::~Extras() = default;

bool Extras::empty() const {
  // A missing value and a created but empty object count the same, so calling value() alone does
  // not make this false.
  return !value_ || value_->empty();
}

Value& Extras::value() {
  if (!value_) value_ = std::make_unique<Value>(Value::object());
  return *value_;
}

// used_ is the end of the written text; out_ may be longer, the rest being room to write in.
// limit_ starts equal to used_, so the first string or number goes through Grow.
TextAppender::TextAppender(std::string& out, bool asciiOnly)
    : out_(out),
      used_(out.size()),
      limit_(out.size()),
      asciiOnly_(asciiOnly),
      serializer_(nlohmann::detail::output_adapter<char, std::string>(dumped_), ' ',
                  Value::error_handler_t::replace) {}

TextAppender::TextAppender(std::string& out, bool asciiOnly, Overwrite, TextListener* listener)
    : TextAppender(out, asciiOnly) {
  // Text already in the string is written over from the start, its length serving as room. With a
  // listener, limit_ is also capped so that Grow runs when a report is due.
  used_ = 0;
  listener_ = listener;
  if (listener_ != nullptr) limit_ = std::min(limit_, nextReport_);
}

// Makes room for count more bytes after used_. On return limit_ - used_ is at least count, which
// the callers rely on when they write through a raw pointer.
void TextAppender::Grow(std::size_t count) {
  if (listener_ != nullptr && used_ >= nextReport_) {
    listener_->Finished(std::string_view(out_.data(), used_));
    nextReport_ = used_ + REPORT_EVERY;
  }
  if (out_.size() - used_ < count) {
    // Room already allocated is used before the string doubles.
    const std::size_t size = std::max({out_.capacity(), out_.size() * 2, used_ + count, std::size_t{256}});
    // Past its capacity the string reallocates, so the listener is told before the views it was
    // given stop being valid.
    if (listener_ != nullptr && size > out_.capacity()) listener_->Moving();
    out_.resize(size);
  }
  // Stopping at nextReport_ brings a later write back here for a report even while room is left;
  // used_ + count wins when larger, so that the current write fits.
  limit_ = listener_ == nullptr ? out_.size() : std::min(out_.size(), std::max(nextReport_, used_ + count));
}

void TextAppender::DumpThroughNlohmann(const Value& value) {
  dumped_.clear();
  serializer_.dump(value, false, asciiOnly_, 0);
  AppendRaw(std::string_view(dumped_));
}

// nlohmann's writer decodes every byte of every string as UTF-8 to decide what to escape, and writes
// character by character through a virtual call: most of a save's time went there. Here strings of
// plain printable ASCII (nearly all of a save's) are copied whole; any other string, and the rare value
// kinds, still go through nlohmann, so the text is the same.
void TextAppender::Append(const Value& value) {
  switch (value.type()) {
    case Value::value_t::object: {
      AppendRaw('{');
      bool first = true;
      for (const auto& [key, member] : *value.get_ptr<const Value::object_t*>()) {
        if (!first) AppendRaw(',');
        first = false;
        AppendKey(key);
        Append(member);
      }
      AppendRaw('}');
      return;
    }
    case Value::value_t::array: {
      AppendRaw('[');
      bool first = true;
      for (const Value& element : *value.get_ptr<const Value::array_t*>()) {
        if (!first) AppendRaw(',');
        first = false;
        Append(element);
      }
      AppendRaw(']');
      return;
    }
    case Value::value_t::string:
      AppendString(*value.get_ptr<const std::string*>(), &value);
      return;
    case Value::value_t::boolean:
      AppendRaw(std::string_view(*value.get_ptr<const bool*>() ? "true" : "false"));
      return;
    case Value::value_t::null:
      AppendRaw(std::string_view("null"));
      return;
    case Value::value_t::number_integer:
      AppendNumber(*value.get_ptr<const std::int64_t*>());
      return;
    // Kept apart from signed numbers so that values above 9223372036854775807 do not turn
    // negative.
    case Value::value_t::number_unsigned:
      AppendNumber(*value.get_ptr<const std::uint64_t*>());
      return;
    default:
      // Floats (nlohmann's shortest round-trip form), binary and discarded values.
      DumpThroughNlohmann(value);
      return;
  }
}

void TextAppender::AppendKey(std::string_view key) {
  // A key has no Value of its own; AppendString makes one only if the key is not plain text.
  AppendString(key, nullptr);
  AppendRaw(':');
}

namespace {

// True when nlohmann writes the text between quotes as it is: printable ASCII without '"' or '\\'.
// Eight bytes at a time; a word that may hold another byte is looked at byte by byte.
bool IsPlainText(std::string_view text) {
  constexpr std::uint64_t ONES = 0x0101010101010101u;
  constexpr std::uint64_t HIGH = 0x8080808080808080u;
  // Taking 1 from a zero byte borrows and sets its high bit (0x00 to 0xFF), while & ~word drops
  // bytes whose high bit was set before. A borrow can also mark the byte above, but only next to a
  // real hit.
  auto hasZeroByte = [](std::uint64_t word) { return (word - ONES) & ~word & HIGH; };
  const char* p = text.data();
  const char* const end = p + text.size();
  for (; end - p >= 8; p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    // Bytes >= 0x80, 0x7F (it carries into the high bit), < 0x20, '"' and '\\'.
    const std::uint64_t special = (word & HIGH) | ((word + ONES) & HIGH) |
                                  ((word - 0x20 * ONES) & ~word & HIGH) | hasZeroByte(word ^ ('"' * ONES)) |
                                  hasZeroByte(word ^ ('\\' * ONES));
    // The byte loop below takes over at this word and gives the answer; it also handles a tail
    // shorter than eight bytes.
    if (special != 0) break;
  }
  for (; p < end; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    if (byte < 0x20 || byte >= 0x7F || byte == '"' || byte == '\\') return false;
  }
  return true;
}

}  // namespace

void TextAppender::AppendString(std::string_view text, const Value* value) {
  if (!IsPlainText(text)) {
    // Escapes, and the UTF-8 checks and replacements: nlohmann's own rules.
    DumpThroughNlohmann(value != nullptr ? *value : Value(text));
    return;
  }
  if (limit_ - used_ < text.size() + 2) Grow(text.size() + 2);
  // Taken after Grow, which may move the buffer. The two extra bytes are for the quotes: abc takes
  // 5.
  char* at = out_.data() + used_;
  *at++ = '"';
  text.copy(at, text.size());
  at[text.size()] = '"';
  used_ += text.size() + 2;
}

template <class Integer>
void TextAppender::AppendNumber(Integer number) {
  // The longest outputs, -9223372036854775808 and 18446744073709551615, have 20 characters, so
  // to_chars has enough room in 24.
  if (limit_ - used_ < 24) Grow(24);
  char* at = out_.data() + used_;
  used_ += static_cast<std::size_t>(std::to_chars(at, at + 24, number).ptr - at);
}

namespace detail {
namespace {

// The innermost open DeferredAssetReferences on this thread; null means references are looked up
// at once.
thread_local DeferredAssetReferences* currentDeferred = nullptr;

// "string \"ten\"", "number 3.5", "object", ...: enough of the value to find it in the file.
std::string Describe(const Value& value) {
  switch (value.type()) {
    case Value::value_t::null:
      return "null";
    case Value::value_t::object:
      return "object";
    case Value::value_t::array:
      return "array";
    case Value::value_t::boolean:
      return "boolean " + value.dump();
    case Value::value_t::string: {
      std::string text = value.dump(-1, ' ', false, Value::error_handler_t::replace);
      // The size includes the quotes: 42 characters stay whole, while 100 become the first 40 and
      // three dots.
      if (text.size() > 42) text = text.substr(0, 40) + "...";
      return "string " + text;
    }
    default:
      return "number " + value.dump();
  }
}

std::string Where(const Path& path) {
  std::string text = path.ToString();
  return text.empty() ? "top level" : "field '" + text + "'";
}

std::string TypeLabel(std::type_index type) {
  const auto* registered = ::platform::detail::FindScriptableObjectType(type);
  return registered ? registered->name : std::string("the field's type");
}

std::string TypeLabel(const ScriptableObject& asset) {
  std::string_view name = asset.typeName();
  return name.empty() ? std::string("another type") : std::string(name);
}

// The offset of the first bracket nested deeper than MAX_NESTING_DEPTH, or npos. Brackets inside
// strings do not count. One pass before the parser costs a few percent of the parse (measured in
// bench/json_record.cpp); nlohmann's parse callback would cost a quarter. Where the text is
// malformed the parser stops at the same place or earlier, so the count is exact for all it reads.
std::size_t TooDeepAt(std::string_view text) {
  // Signed, because stray closing brackets take it below zero; an unsigned count would wrap and
  // look too deep.
  std::ptrdiff_t depth = 0;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  for (const char* p = begin; p < end;) {
    switch (*p++) {
      case '"':
        // To the closing quote: one preceded by an even run of backslashes.
        for (;;) {
          const auto* quote =
              static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
          if (quote == nullptr) return text.npos;
          const char* run = quote;
          while (run > p && run[-1] == '\\') --run;
          p = quote + 1;
          // One backslash before the quote escapes it, so the search goes on; two are an escaped
          // backslash, and the quote closes the string.
          if ((quote - run) % 2 == 0) break;
        }
        break;
      case '[':
      case '{':
        if (++depth > MAX_NESTING_DEPTH) return static_cast<std::size_t>(p - 1 - begin);
        break;
      case ']':
      case '}':
        --depth;
        break;
      default:
        break;
    }
  }
  return text.npos;
}

[[noreturn]] void FailTooDeep(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, offset);
  const std::size_t lineStart = before.rfind('\n');
  const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t column = lineStart == before.npos ? offset + 1 : offset - lineStart;
  throw JsonError("malformed JSON: nested deeper than " + std::to_string(MAX_NESTING_DEPTH) +
                  " levels at line " + std::to_string(line) + ", column " + std::to_string(column));
}

}  // namespace

std::string Path::ToString() const {
  std::vector<const Path*> chain;
  // The chain runs from the leaf up, and the root, which has no parent, adds nothing. Read
  // backwards it gives text such as items[2].name.
  for (const Path* p = this; p && p->parent; p = p->parent) chain.push_back(p);
  std::string text;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Path& step = **it;
    if (step.isIndex) {
      text += '[' + std::to_string(step.index) + ']';
    } else {
      if (!text.empty()) text += '.';
      text += step.key;
    }
  }
  return text;
}

void Fail(const Path& path, std::string_view message) {
  throw JsonError(Where(path) + ": " + std::string(message));
}

void FailExpected(const Path& path, std::string_view expected, const Value& got) {
  Fail(path, "expected " + std::string(expected) + ", got " + Describe(got));
}

Value ParseText(std::string_view text) {
  // Checked before parsing, which also bounds how deep Append recurses on the parsed value.
  if (const std::size_t deep = TooDeepAt(text); deep != text.npos) FailTooDeep(text, deep);
  try {
    return Value::parse(text.begin(), text.end());
  } catch (const Value::exception& error) {
    // Parse errors and out-of-range numbers alike ("1e999"). Drop nlohmann's
    // "[json.exception.parse_error.101] " tag; keep line, column and reason.
    std::string_view reason = error.what();
    if (std::size_t tag = reason.find("] "); !reason.empty() && reason.front() == '[' && tag != reason.npos) {
      reason.remove_prefix(tag + 2);
    }
    throw JsonError("malformed JSON: " + std::string(reason));
  }
}

Value ParseTextOrDiscarded(std::string_view text) {
  // Both failures give a discarded value instead of an exception, so the caller must test
  // is_discarded().
  if (TooDeepAt(text) != text.npos) return Value(Value::value_t::discarded);
  return Value::parse(text.begin(), text.end(), nullptr, false);
}

// Goes through the shortest text that identifies the float, so 0.1f is written as 0.1; a plain
// cast would give 0.10000000149011612. If from_chars fails, result keeps the plain cast.
double FloatToDouble(float value) {
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

void WriteNameReference(Value& out, std::string_view key, const std::string& name) {
  out = Value::object();
  out[std::string(key)] = name;
}

void ReadNameReference(const Value& in, std::string_view key, std::string& name, const Path& path) {
  // A JSON null means no reference and is kept as an empty name.
  if (in.is_null()) {
    name.clear();
    return;
  }
  auto member = in.is_object() ? in.find(key) : in.end();
  if (!in.is_object() || member == in.end()) {
    FailExpected(path, "{\"" + std::string(key) + "\": name}", in);
  }
  Adapter<std::string>::Read(*member, name, path.Member(key));
}

void ResolveAssetReference(const std::string& name, const Path& path, std::type_index expected,
                           AssignAsset assign) {
  // Inside a deferred scope nothing is looked up yet, so the named asset may be created later and
  // a wrong name shows only in ResolveAll.
  if (currentDeferred) {
    currentDeferred->Add(name, path, expected, std::move(assign));
    return;
  }
  ScriptableObject* asset = FindConfigAssetByName(name);
  if (!asset) Fail(path, "no config asset named '" + name + "'");
  if (!assign(asset)) {
    Fail(path, "config asset '" + name + "' is a " + TypeLabel(*asset) + ", not a " + TypeLabel(expected));
  }
}

ScriptableObject* FindAssetById(std::int64_t id, const Path& path, std::type_index expected,
                                const AssignAsset& assign) {
  // Id 0 means no asset: assign is given null and its result is not looked at.
  if (id == 0) {
    assign(nullptr);
    return nullptr;
  }
  // The range is tested before narrowing, as 4294967297 would otherwise turn into 1 and could find
  // an unrelated asset.
  ScriptableObject* asset = id >= std::numeric_limits<int>::min() && id <= std::numeric_limits<int>::max()
                                ? ScriptableObject::FindByInstanceId(static_cast<int>(id))
                                : nullptr;
  if (!asset) Fail(path, "no config asset with instance id " + std::to_string(id));
  if (!assign(asset)) {
    Fail(path, "config asset with instance id " + std::to_string(id) + " is a " + TypeLabel(*asset) +
                   ", not a " + TypeLabel(expected));
  }
  return asset;
}

DeferredAssetReferences::DeferredAssetReferences() : previous_(currentDeferred) {
  // The previous scope is remembered, so scopes may nest but must end in reverse order on the
  // thread that opened them.
  currentDeferred = this;
}

DeferredAssetReferences::~DeferredAssetReferences() {
  // References not yet resolved are dropped with this object, so ResolveAll has to run first.
  currentDeferred = previous_;
}

void DeferredAssetReferences::Add(const std::string& name, const Path& path, std::type_index expected,
                                  AssignAsset assign) {
  // The path is stored as text because a Path points to its parents, which may be gone by the time
  // of ResolveAll.
  pending_.push_back(Pending{file_, name, path.ToString(), expected, std::move(assign)});
}

void DeferredAssetReferences::ResolveAll(const std::function<ScriptableObject*(std::string_view)>& find) {
  // Assets are assigned in the order collected. The first failure throws, leaving earlier fields
  // assigned and pending_ uncleared.
  for (const Pending& reference : pending_) {
    std::string where =
        reference.file + ": " + (reference.path.empty() ? "top level" : "field '" + reference.path + "'");
    ScriptableObject* asset = find(reference.name);
    if (!asset) throw JsonError(where + ": no config asset named '" + reference.name + "'");
    if (!reference.assign(asset)) {
      throw JsonError(where + ": config asset '" + reference.name + "' is a " + TypeLabel(*asset) +
                      ", not a " + TypeLabel(reference.expected));
    }
  }
  pending_.clear();
}

// Maths types.

void Adapter<Color>::Write(const Color& value, Value& out) {
  out = Value::object();
  out["r"] = FloatToDouble(value.r);
  out["g"] = FloatToDouble(value.g);
  out["b"] = FloatToDouble(value.b);
  out["a"] = FloatToDouble(value.a);
}

// An object may name only some channels: {"a": 0.5} changes alpha and keeps the target's other
// values. A string that FromHtml refuses falls through to the error at the end.
void Adapter<Color>::Read(const Value& in, Color& target, const Path& path) {
  if (in.is_string()) {
    if (auto color = Color::FromHtml(in.get_ref<const std::string&>())) {
      target = *color;
      return;
    }
  } else if (in.is_object()) {
    const std::pair<const char*, float Color::*> channels[] = {
        {"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}};
    for (const auto& [key, channel] : channels) {
      if (auto member = in.find(key); member != in.end()) {
        Adapter<float>::Read(*member, target.*channel, path.Member(key));
      }
    }
    return;
  }
  FailExpected(path, "colour \"#RRGGBBAA\" or {\"r\", \"g\", \"b\", \"a\"}", in);
}

namespace {

template <std::size_t N>
void ReadNumbers(const Value& in, float* (&targets)[N], const Path& path, const char* shape) {
  // The length must match exactly, so [1, 2] is refused for a Vector3 before any component is
  // written. A bad element later in the array leaves the earlier ones already stored.
  if (!in.is_array() || in.size() != N) FailExpected(path, shape, in);
  for (std::size_t i = 0; i < N; ++i) Adapter<float>::Read(in[i], *targets[i], path.Element(i));
}

}  // namespace

void Adapter<Vector2>::Write(const Vector2& value, Value& out) {
  out = Value::array({FloatToDouble(value.x), FloatToDouble(value.y)});
}

void Adapter<Vector2>::Read(const Value& in, Vector2& target, const Path& path) {
  float* targets[] = {&target.x, &target.y};
  ReadNumbers(in, targets, path, "[x, y]");
}

void Adapter<Vector3>::Write(const Vector3& value, Value& out) {
  out = Value::array({FloatToDouble(value.x), FloatToDouble(value.y), FloatToDouble(value.z)});
}

void Adapter<Vector3>::Read(const Value& in, Vector3& target, const Path& path) {
  float* targets[] = {&target.x, &target.y, &target.z};
  ReadNumbers(in, targets, path, "[x, y, z]");
}

void Adapter<Vector4>::Write(const Vector4& value, Value& out) {
  out = Value::array(
      {FloatToDouble(value.x), FloatToDouble(value.y), FloatToDouble(value.z), FloatToDouble(value.w)});
}

void Adapter<Vector4>::Read(const Value& in, Vector4& target, const Path& path) {
  // This order must match Write above, or a saved vector would come back with its components
  // swapped.
  float* targets[] = {&target.x, &target.y, &target.z, &target.w};
  ReadNumbers(in, targets, path, "[x, y, z, w]");
}

}  // namespace detail
}  // namespace platform::json
