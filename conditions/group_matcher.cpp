/*
 * Stores a condition group's own members and reads or writes them as wire text. Parsing and type
 * checks are left to MatcherSerializationGroupData, and new members are swapped in only once the
 * whole text has been read.
 */
#include "conditions/group_matcher.h"

#include <exception>

#include "conditions/matcher_serialization.h"
#include "frame/log/log.h"

namespace hollin {

GroupMatcher::~GroupMatcher() {
  ReleaseWatching();
}

std::string GroupMatcher::Serialize() const {
  return MatcherSerializationGroupData::Serialize(matchers, evaluationType);
}

void GroupMatcher::Deserialize(std::string_view json) {
  DeserializeAtDepth(json, 1);
}

void GroupMatcher::DeserializeAtDepth(std::string_view json, int depth) {
  // Exceeding the depth empties the group but keeps its evaluation type, whereas unreadable text
  // changes neither.
  if (depth > MatcherSerializationGroupData::MAX_GROUP_DEPTH) {
    Log::Warning("Group matcher nesting deeper than 16 levels; skipping");
    matchers.clear();
    return;
  }
  // Parsed into a local so that a failed read cannot leave a new evaluation type beside old
  // members.
  MatcherEvaluationType type = MatcherEvaluationType::Any;
  std::vector<MatcherSerializationData> records;
  try {
    records = MatcherSerializationGroupData::ParseRecord(json, type);
  } catch (const std::exception& error) {
    Log::Warning(std::string("Group matcher deserialization error: ") + error.what());
    return;
  }
  // A member type that is not a condition passes to the caller, and the set stays as it was.
  Members read = MatcherSerializationGroupData::Deserialize(records, depth);
  matchers = std::move(read);
  evaluationType = type;
}

}  // namespace hollin
