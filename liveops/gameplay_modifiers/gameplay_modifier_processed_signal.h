#pragma once
// Fired after a gameplay modifier was registered or removed.

#include <string>

namespace hollin {

struct GameplayModifierProcessedSignal {
  // The modifier's type name, e.g. "GeneratorSequenceModifier" or "GeneratorBonusPropertyModifier".
  std::string ModifierType;
};

inline constexpr const char* GENERATOR_SEQUENCE_MODIFIER_TYPE = "GeneratorSequenceModifier";
inline constexpr const char* GENERATOR_BONUS_PROPERTY_MODIFIER_TYPE = "GeneratorBonusPropertyModifier";

}  // namespace hollin
