#pragma once
// The condition wire form: one JSON text, without indentation, keys in this order:
//   {"EvaluationType": 0 or 1, "Matchers": [{"MatcherType": "<assembly-qualified name>",
//                                             "MatcherData": "<the member's own JSON, as a string>"}]}
// A nested group's data is its own group record, as a string inside the string. Remote values
// "matcher_" + group id and vendor data travel in it; config files hold matchers as objects instead.
//
// Reading builds members only from the closed set of registered condition types: an unknown name is
// skipped with a warning, a registered type that is not a condition fails the read (MatcherTypeError, to
// the caller). Groups nest at most MAX_GROUP_DEPTH levels; a deeper group reads as no members.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "conditions/reactive_matchers_group.h"
#include "frame/features/i_reactive_matcher.h"
#include "platform/engine/json_fwd.h"

namespace hollin {

// A wire text names a registered type that is not a condition.
class MatcherTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct MatcherSerializationData {
  std::string MatcherType;
  std::string MatcherData;
};

class MatcherSerializationGroupData {
 public:
  static constexpr int MAX_GROUP_DEPTH = 16;
  using Members = std::vector<std::shared_ptr<IReactiveMatcher>>;

  struct Read {
    Members matchers;
    MatcherEvaluationType evaluationType = MatcherEvaluationType::Any;
  };

  // The wire text of a set; throws what a member's Serialize throws (GroupSOMatcher).
  static std::string Serialize(const Members& matchers, MatcherEvaluationType evaluationType);
  // Parses a group record; throws platform::json::JsonError for a text that is not one.
  static std::vector<MatcherSerializationData> ParseRecord(std::string_view text,
                                                           MatcherEvaluationType& type);
  // The members of a parsed record, for a group `depth` levels deep.
  static Members Deserialize(const std::vector<MatcherSerializationData>& records, int depth);
};

}  // namespace hollin
