#pragma once
// The plain group with its own members; in config files
// {"$type": "GroupMatcher", "evaluationType": 0 or 1, "matchers": [{"$type": ...}, ...]}. Serialize and
// Deserialize use the condition wire form (matcher_serialization.h) instead of those fields.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "conditions/base_group_matcher.h"
#include "platform/engine/json_record.h"

namespace hollin {

class GroupMatcher final : public BaseGroupMatcher {
 public:
  GroupMatcher() = default;
  GroupMatcher(MatcherEvaluationType type, Members members)
      : evaluationType(type), matchers(std::move(members)) {}
  ~GroupMatcher() override;

  MatcherEvaluationType evaluationType = MatcherEvaluationType::Any;
  Members matchers;
  PLATFORM_RECORD(GroupMatcher, evaluationType, matchers)

  Members& Matchers() override { return matchers; }
  MatcherEvaluationType EvaluationType() override { return evaluationType; }
  void SetEvaluationType(MatcherEvaluationType type) override { evaluationType = type; }

  bool Serializable() const override { return true; }
  std::string Serialize() const override;
  void Deserialize(std::string_view json) override;
  // Deserialize for a group read `depth` levels deep (the outermost is 1).
  void DeserializeAtDepth(std::string_view json, int depth);

 protected:
  const Members* ConstMatchers() const override { return &matchers; }
  MatcherEvaluationType ConstEvaluationType() const override { return evaluationType; }
};

}  // namespace hollin
