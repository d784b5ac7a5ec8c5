#include "merge_engine/serialization/serializable_merge_item.h"

#include <string>

#include "frame/log/log.h"
#include "platform/engine/json.h"

namespace platform::json::detail {

void Adapter<hollin::SerializableMergeItems>::Write(const hollin::SerializableMergeItems& value, Value& out) {
  out = Value::array();
  for (const auto& item : value) {
    Value element = Value::object();
    WriteRecordMembers(item, element);
    out.push_back(std::move(element));
  }
}

void Adapter<hollin::SerializableMergeItems>::Read(const Value& in, hollin::SerializableMergeItems& target,
                                                   const Path& path) {
  if (!in.is_array()) FailExpected(path, "array", in);
  target.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Path element = path.Element(i);
    try {
      if (!in[i].is_object()) FailExpected(element, "object", in[i]);
      hollin::SerializableMergeItem item;
      ReadRecordMembers(in[i], item, element, {});
      target.push_back(std::move(item));
    } catch (const JsonError& error) {
      hollin::Log::Error(std::string("Item record skipped: ") + error.what());
    }
  }
}

}  // namespace platform::json::detail
