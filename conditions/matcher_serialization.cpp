/*
 * Turns a set of conditions into one JSON text and back. Writing stores each non-null member's own
 * text as a string beside its registered type name. Reading takes two steps: ParseRecord checks
 * the shape of the record and yields name and data pairs without building a matcher, then
 * Deserialize creates the members through the registry and hands them their data. A malformed
 * record therefore fails before a matcher of that group exists.
 */
#include "conditions/matcher_serialization.h"

#include <typeindex>

#include "conditions/group_matcher.h"
#include "frame/log/log.h"
#include "platform/engine/json.h"
#include "platform/engine/type_registry.h"

namespace hollin {

namespace json = platform::json;

std::string MatcherSerializationGroupData::Serialize(const Members& matchers,
                                                     MatcherEvaluationType evaluationType) {
  json::Value record = json::Value::object();
  record["EvaluationType"] = static_cast<int>(evaluationType);
  json::Value members = json::Value::array();
  for (const auto& matcher : matchers) {
    // A null member is left out, so the written list can be shorter than the set.
    if (matcher == nullptr) continue;
    const platform::TypeInfo* info = platform::TypeRegistry::Find(std::type_index(typeid(*matcher)));
    json::Value member = json::Value::object();
    member["MatcherType"] = info != nullptr ? info->assemblyQualifiedName : std::string();
    member["MatcherData"] = matcher->Serialize();
    members.push_back(std::move(member));
  }
  record["Matchers"] = std::move(members);
  // Bytes that are not valid UTF-8 are written as the replacement character; the strict handler
  // would throw instead.
  return record.dump(-1, ' ', false, json::Value::error_handler_t::replace);
}

std::vector<MatcherSerializationData> MatcherSerializationGroupData::ParseRecord(
    std::string_view text, MatcherEvaluationType& type) {
  const json::Value record = json::detail::ParseText(text);
  const json::detail::Path root;
  if (!record.is_object()) json::detail::FailExpected(root, "group record object", record);
  type = MatcherEvaluationType::Any;
  // A missing key means Any, but a key that is present must hold the integer 0 or 1: null, true
  // and 2 all fail. The check comes before the cast, so no other value reaches the enum.
  if (auto found = record.find("EvaluationType"); found != record.end()) {
    if (!found->is_number_integer() || (found->get<int64_t>() != 0 && found->get<int64_t>() != 1)) {
      json::detail::FailExpected(root.Member("EvaluationType"), "0 (Any) or 1 (All)", *found);
    }
    type = static_cast<MatcherEvaluationType>(found->get<int64_t>());
  }
  std::vector<MatcherSerializationData> members;
  auto list = record.find("Matchers");
  if (list == record.end() || list->is_null()) return members;
  const json::detail::Path listPath = root.Member("Matchers");
  if (!list->is_array()) json::detail::FailExpected(listPath, "array", *list);
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json::Value& element = (*list)[i];
    const json::detail::Path path = listPath.Element(i);
    if (!element.is_object()) json::detail::FailExpected(path, "member record object", element);
    MatcherSerializationData data;
    for (auto [key, field] :
         {std::pair{"MatcherType", &data.MatcherType}, std::pair{"MatcherData", &data.MatcherData}}) {
      auto value = element.find(key);
      // An absent or null field stays an empty string.
      if (value == element.end() || value->is_null()) continue;
      if (!value->is_string()) json::detail::FailExpected(path.Member(key), "string", *value);
      *field = value->get<std::string>();
    }
    members.push_back(std::move(data));
  }
  return members;
}

MatcherSerializationGroupData::Members MatcherSerializationGroupData::Deserialize(
    const std::vector<MatcherSerializationData>& records, int depth) {
  Members members;
  auto& registry = platform::PolyRegistry<IReactiveMatcher>::Get();
  for (const MatcherSerializationData& record : records) {
    // Only names the type registry knows: a remote value never picks a class by the config files' names.
    const platform::TypeInfo* info = platform::TypeRegistry::Find(record.MatcherType);
    if (info == nullptr) {
      Log::Warning("Remote matcher config has type declaration " + record.MatcherType +
                   " that was not found in the project. Skipping this matcher");
      continue;
    }
    std::shared_ptr<IReactiveMatcher> matcher = registry.Create(info->fullName);
    // Throwing here also drops the members already built, whereas an unknown name costs only its
    // own entry.
    if (matcher == nullptr) {
      throw MatcherTypeError("Remote matcher config type " + record.MatcherType + " is not a matcher");
    }
    // A group is read through its own method because the plain Deserialize takes no depth. The
    // depth is only passed on here: for a group at depth 2, a member group reads its data at 3.
    // With empty data a member stays as the registry created it.
    if (auto* group = dynamic_cast<GroupMatcher*>(matcher.get())) {
      if (!record.MatcherData.empty()) group->DeserializeAtDepth(record.MatcherData, depth + 1);
    } else if (!record.MatcherData.empty()) {
      matcher->Deserialize(record.MatcherData);
    }
    members.push_back(std::move(matcher));
  }
  return members;
}

}  // namespace hollin
