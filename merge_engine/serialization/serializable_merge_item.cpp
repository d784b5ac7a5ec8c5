/*
 * Reads and writes lists of item records so that components this build has no class for survive a
 * load and save. Reading takes such elements out, lets the general record reader handle the rest,
 * then puts them back by index as carriers of their own JSON; writing does the reverse. The list
 * adapter at the end applies this item by item, and the unknown items held in a record's extras
 * pass through the same adapter, so they are treated alike.
 */
#include "merge_engine/serialization/serializable_merge_item.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "frame/log/log.h"
#include "merge_engine/merge_engine_types.h"
#include "platform/engine/json.h"
#include "platform/engine/poly_registry.h"

namespace hollin {
namespace {

namespace json = platform::json;

// A saved component of a kind this build does not know: its saved form, unchanged, so that the
// item's next save writes it back. No module looks for it.
class UnknownKindComponent final : public AMergeItemComponent<UnknownKindComponent> {
 public:
  // The JSON is copied once and then shared as immutable data, so copies of the component need not
  // duplicate it.
  explicit UnknownKindComponent(const json::Value& saved) : saved_(std::make_shared<json::Value>(saved)) {}
  const json::Value& Saved() const { return *saved_; }

 private:
  std::shared_ptr<const json::Value> saved_;
};

// The kind named by a component element when this build has no class for it; empty otherwise (a
// malformed element is left to the component reader, which logs it).
std::string UnknownKind(const json::Value& element) {
  if (!element.is_object()) return {};
  auto type = element.find("$type");
  if (type == element.end() || !type->is_string()) return {};
  const auto& kind = type->get_ref<const std::string&>();
  // An instance is created only to learn whether the registry has the kind, and is discarded at
  // once.
  return platform::PolyRegistry<IMergeItemComponent>::Get().Create(kind) ? std::string() : kind;
}

// Reads one item element; components of unknown kinds come back in their places as
// UnknownKindComponent.
SerializableMergeItem ReadItem(const json::Value& element, const json::detail::Path& path,
                               std::set<std::string>& loggedKinds) {
  if (!element.is_object()) json::detail::FailExpected(path, "object", element);
  SerializableMergeItem item;
  std::vector<std::pair<std::size_t, std::shared_ptr<IMergeItemComponent>>> unknown;
  auto components = element.find("components");
  if (components != element.end() && components->is_array()) {
    for (std::size_t i = 0; i < components->size(); ++i) {
      std::string kind = UnknownKind((*components)[i]);
      if (kind.empty()) continue;
      // The index is the place in the full saved array, which both the removal and the reinsertion
      // below rely on.
      unknown.emplace_back(i, std::make_shared<UnknownKindComponent>((*components)[i]));
      if (loggedKinds.insert(kind).second) {
        Log::Error("Saved item component of unknown kind '{0}' ({1}) kept as saved", kind,
                   path.Member("components").Element(i).ToString());
      }
    }
  }
  if (unknown.empty()) {
    json::detail::ReadRecordMembers(element, item, path, {});
    return item;
  }
  // The element is const, so the unknown kinds are removed from a copy; the early return above
  // spares ordinary items that copy.
  json::Value known = element;
  json::Value& list = known["components"];
  // Erased from the back so the remaining indices stay right: with unknowns at 1 and 3, erasing 1
  // first would move the other to 2.
  for (auto it = unknown.rbegin(); it != unknown.rend(); ++it)
    list.erase(static_cast<json::Value::size_type>(it->first));
  json::detail::ReadRecordMembers(known, item, path, {});
  // In saved order; a known component that did not read shifts the later places.
  for (auto& [index, component] : unknown) {
    // Going upwards restores the places: known [A, B] with unknowns from 1 and 3 becomes [A, X,
    // B], then [A, X, B, Y]. Had B failed to read, index 3 would be cut to 2, the end of [A, X].
    const auto at = std::min(index, item.components.size());
    item.components.insert(item.components.begin() + static_cast<std::ptrdiff_t>(at), std::move(component));
  }
  return item;
}

const UnknownKindComponent* AsUnknownKind(const std::shared_ptr<IMergeItemComponent>& component) {
  // A null component also gives null, so it is left among those the record writer handles.
  return dynamic_cast<const UnknownKindComponent*>(component.get());
}

void WriteItem(const SerializableMergeItem& item, json::Value& out) {
  out = json::Value::object();
  if (std::none_of(item.components.begin(), item.components.end(), AsUnknownKind)) {
    json::detail::WriteRecordMembers(item, out);
    return;
  }
  // Only the copy's list is thinned; the components themselves are still shared with the item,
  // whose full list is needed for the indices below.
  SerializableMergeItem known = item;
  std::erase_if(known.components, AsUnknownKind);
  json::detail::WriteRecordMembers(known, out);
  json::Value& list = out["components"];
  for (std::size_t i = 0; i < item.components.size(); ++i) {
    if (const UnknownKindComponent* unknown = AsUnknownKind(item.components[i])) {
      // Everything that belongs before i has been written or inserted by now, so i is the right
      // place; the minimum keeps the insertion within a shorter list.
      const auto at = std::min(i, list.size());
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), unknown->Saved());
    }
  }
}

}  // namespace

SerializableMergeItems ReadUnknownItems(const json::Extras& extras) {
  const json::Value* members = extras.get();
  if (members == nullptr) return {};
  auto found = members->find(UNKNOWN_ITEMS_KEY);
  if (found == members->end()) return {};
  SerializableMergeItems items;
  try {
    // Bad single items are skipped inside the adapter, so the catch below serves a member that is
    // not an array at all.
    json::detail::Adapter<SerializableMergeItems>::Read(*found, items,
                                                        json::detail::Path{}.Member(UNKNOWN_ITEMS_KEY));
  } catch (const json::JsonError& error) {
    Log::Error("Board record member '{0}' does not read ({1}); it is read as empty", UNKNOWN_ITEMS_KEY,
               std::string(error.what()));
    return {};
  }
  return items;
}

void WriteUnknownItems(json::Extras& extras, const SerializableMergeItems& items) {
  if (items.empty()) {
    // Tested first so that clearing does not call value() on extras that hold nothing.
    if (extras.get() != nullptr) extras.value().erase(UNKNOWN_ITEMS_KEY);
    return;
  }
  // Write starts with a fresh array, so an earlier list under the key is replaced rather than
  // extended.
  json::detail::Adapter<SerializableMergeItems>::Write(items, extras.value()[UNKNOWN_ITEMS_KEY]);
}

}  // namespace hollin

namespace platform::json::detail {

void Adapter<hollin::SerializableMergeItems>::Write(const hollin::SerializableMergeItems& value, Value& out) {
  out = Value::array();
  for (const auto& item : value) {
    Value element;
    hollin::WriteItem(item, element);
    out.push_back(std::move(element));
  }
}

void Adapter<hollin::SerializableMergeItems>::Read(const Value& in, hollin::SerializableMergeItems& target,
                                                   const Path& path) {
  // Must come before any item is read, because UnknownKind takes a kind the registry cannot create
  // for an unknown one.
  hollin::RegisterMergeEngineTypes();
  if (!in.is_array()) FailExpected(path, "array", in);
  // Cleared only after the array check, so a value of the wrong type leaves the target as it was.
  target.clear();
  std::set<std::string> loggedKinds;
  for (std::size_t i = 0; i < in.size(); ++i) {
    // The try sits inside the loop so that a bad record costs only itself: if the second of three
    // fails, the first and third are still returned.
    try {
      target.push_back(hollin::ReadItem(in[i], path.Element(i), loggedKinds));
    } catch (const JsonError& error) {
      hollin::Log::Error(std::string("Item record skipped: ") + error.what());
    }
  }
}

}  // namespace platform::json::detail
