#pragma once
// What a live-ops activity takes off the boards when it starts or ends. An ItemRemovalDefinitionsConfig
// lists removal rules; each rule names single items and whole families, with the template each one
// turns into on a board slot and in an item queue (empty: removed). ItemRemovalFromMergeBoardCommand
// applies them.
//
// A rule applies while its condition group does not match (no group, or one without members, always
// applies). A group in content that cannot be read keeps its rule from applying: nothing is removed on a
// guess.

#include <memory>
#include <string>
#include <vector>

#include "frame/configs/i_disposable_config.h"
#include "platform/engine/json_fwd.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class BaseGroupMatcher;

struct ItemRemovalConfigData {
  std::string itemToRemove;
  std::string transformsInto;
  bool specialItemQueueTransformInto = false;
  std::string itemQueueTransformsInto;
  PLATFORM_RECORD(ItemRemovalConfigData, itemToRemove, transformsInto, specialItemQueueTransformInto,
                  itemQueueTransformsInto)

  const std::string& ItemQueueTransformsInto() const {
    return specialItemQueueTransformInto ? itemQueueTransformsInto : transformsInto;
  }
};

struct FamilyRemovalConfigData {
  std::string familyToRemove;
  std::string transformsInto;
  bool specialItemQueueTransformInto = false;
  std::string itemQueueTransformsInto;
  PLATFORM_RECORD(FamilyRemovalConfigData, familyToRemove, transformsInto, specialItemQueueTransformInto,
                  itemQueueTransformsInto)

  const std::string& ItemQueueTransformsInto() const {
    return specialItemQueueTransformInto ? itemQueueTransformsInto : transformsInto;
  }
};

// A rule's condition group as content gives it: {"$type": "GroupMatcher", ...} or null. A value that
// does not read as a group keeps the reader's message instead of failing the whole asset.
struct RemovalGroupMatcher {
  std::shared_ptr<BaseGroupMatcher> group;
  std::string readError;
};

class ItemRemovalConfig : public platform::ScriptableObject, public IDisposableConfig {
 public:
  std::string removalConfigId;
  RemovalGroupMatcher groupMatcher;
  std::vector<ItemRemovalConfigData> itemsToRemove;
  std::vector<FamilyRemovalConfigData> familiesToRemove;
  PLATFORM_RECORD(ItemRemovalConfig, removalConfigId, groupMatcher, itemsToRemove, familiesToRemove)

  // No group, a group without members, or a group that does not match. An unreadable group: false, logged
  // with the rule's id.
  bool RemovalConditionsMet() const;
  void Dispose() override;
};

class ItemRemovalDefinitionsConfig : public platform::ScriptableObject, public IDisposableConfig {
 public:
  std::vector<ItemRemovalConfig*> itemRemovalConfigs;
  PLATFORM_RECORD(ItemRemovalDefinitionsConfig, itemRemovalConfigs)

  void Dispose() override;
};

}  // namespace hollin

namespace platform::json::detail {

template <class T>
struct Adapter;

template <>
struct Adapter<hollin::RemovalGroupMatcher> {
  static void Write(const hollin::RemovalGroupMatcher& value, Value& out);
  static void Read(const Value& in, hollin::RemovalGroupMatcher& target, const Path& path);
};

}  // namespace platform::json::detail
