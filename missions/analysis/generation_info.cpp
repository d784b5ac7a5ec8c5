/*
 * Answers questions about a sequence's yields per energy and renders them as rich text for the
 * log.
 */
#include "missions/analysis/generation_info.h"

#include "platform/engine/text/format.h"

namespace hollin {

float GenerationInfo::GetValue(const std::string& family) const {
  auto found = familyGeneration.find(family);
  return found == familyGeneration.end() ? 0.0f : found->second;
}

// The map's size would not do, since an entry of 0 is no output: yields of 2, 0 and 0.5 count as
// 2.
int GenerationInfo::ProducedFamiliesCount() const {
  int count = 0;
  for (const auto& [family, value] : familyGeneration) {
    if (value > 0) ++count;
  }
  return count;
}

std::string GenerationInfo::ToString() const {
  std::string text = "1 energy:";
  for (const auto& [family, value] : familyGeneration) {
    text += platform::Format(" <color=#00FFFF>{0}</color>=>{1}", family, value);
  }
  return text;
}

}  // namespace hollin
