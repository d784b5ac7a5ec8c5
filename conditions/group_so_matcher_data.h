#pragma once
// A named condition set kept as a config asset. The remote value "matcher_" + groupMatcherId, when
// present, replaces it for the GroupSOMatcher that points at it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "conditions/reactive_matchers_group.h"
#include "frame/features/i_reactive_matcher.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class GroupSOMatcherData : public platform::ScriptableObject {
 public:
  using Members = std::vector<std::shared_ptr<IReactiveMatcher>>;

  std::string groupMatcherId;
  MatcherEvaluationType evaluationType = MatcherEvaluationType::Any;
  Members matchers;
  PLATFORM_RECORD(GroupSOMatcherData, groupMatcherId, evaluationType, matchers)

  const std::string& GroupMatcherId() const { return groupMatcherId; }
  MatcherEvaluationType EvaluationType() const { return evaluationType; }
  const Members& Matchers() const { return matchers; }
  void SetEvaluationType(MatcherEvaluationType type) { evaluationType = type; }

  // A set read from a wire text; null, without a warning, when the text is not a group record. A member
  // type that is not a condition throws MatcherTypeError.
  static std::unique_ptr<GroupSOMatcherData> FromJson(std::string_view json);
};

}  // namespace hollin
