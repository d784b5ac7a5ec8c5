#pragma once
// The base of the game's conditions whose settings are exactly their record (PLATFORM_RECORD of T):
// they travel in the wire form and are written and read as that record. T's source file includes
// matcher_record_json.h and instantiates `template class AGameMatcher<T>;`.

#include <string>
#include <string_view>

#include "conditions/a_reactive_matcher.h"

namespace hollin {

template <class T>
class AGameMatcher : public AReactiveMatcher {
 public:
  bool Serializable() const override { return true; }
  std::string Serialize() const override;
  void Deserialize(std::string_view json) override;
};

}  // namespace hollin
