#pragma once
// The JSON layer as headers see it. Sources that read or write JSON include platform/engine/json.h,
// which defines everything declared here.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform::json {

template <class Key, class T, class IgnoredLess, class IgnoredAllocator>
class OrderedObject;  // platform/engine/json_object.h

// A free-form document; objects keep their members in insertion order.
using Value = nlohmann::basic_json<OrderedObject>;

class JsonError;
class Extras;
class TextListener;

// A record's serialised fields as compact (or indented) JSON text.
template <class T>
std::string ToJson(const T& value, bool pretty = false);
// A fresh T with the members of the text; throws JsonError on malformed text or a wrong type.
template <class T>
T FromJson(std::string_view text);
// Members present in the text replace the fields; absent members keep their values.
template <class T>
void FromJsonOverwrite(std::string_view text, T& target);

template <class T>
Value ToValue(const T& value);
template <class T>
T FromValue(const Value& value);
template <class T>
void FromValueOverwrite(const Value& value, T& target);
// Sets a newly made `to` to what FromValueOverwrite(ToValue(from), to) would, mostly without the document.
template <class T>
void CopyThroughFields(const T& from, T& to);

namespace detail {
struct Path;
}

}  // namespace platform::json
