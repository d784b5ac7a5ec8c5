/*
 * Turns a list of item components into a JSON array and back, with PolyRegistry converting the
 * single components. Both directions register the engine's types first, so a load or save works
 * even when it is the first thing to need them.
 */
#include "merge_engine/items/merge_item_component.h"

#include <string>

#include "frame/log/log.h"
#include "merge_engine/merge_engine_types.h"
#include "platform/engine/json.h"

namespace platform::json::detail {

void Adapter<hollin::MergeItemComponents>::Write(const hollin::MergeItemComponents& value, Value& out) {
  hollin::RegisterMergeEngineTypes();
  out = Value::array();
  const auto& registry = PolyRegistry<hollin::IMergeItemComponent>::Get();
  for (const auto& component : value) {
    // A null entry is left out, so the array can be shorter than the list.
    if (component) out.push_back(registry.ToValue(*component));
  }
}

void Adapter<hollin::MergeItemComponents>::Read(const Value& in, hollin::MergeItemComponents& target,
                                                const Path& path) {
  hollin::RegisterMergeEngineTypes();
  if (!in.is_array()) FailExpected(path, "array", in);
  const auto& registry = PolyRegistry<hollin::IMergeItemComponent>::Get();
  target.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Path element = path.Element(i);
    try {
      // When this throws, nothing is appended and later elements move up: with a bad second
      // element out of three, the third ends at index 1, while error paths keep the index from the
      // data.
      target.push_back(registry.FromValue(in[i], element));
    } catch (const JsonError& error) {
      hollin::Log::Error(std::string("Item component skipped: ") + error.what());
    }
  }
}

}  // namespace platform::json::detail
