#pragma once
// What the item services ask of the gameplay modifiers: the generators that the current combined
// generator sequence modifier and generator bonus property modifier change. Reached through
// Hook<IGeneratorModifiersHook>; the gameplay modifiers service installs itself when it starts. Until
// then no generator is overridden.

#include <string>
#include <vector>

namespace hollin {

class IGeneratorModifiersHook {
 public:
  virtual ~IGeneratorModifiersHook() = default;
  // Template ids of the generators the modifier changes; empty without one.
  virtual std::vector<std::string> GeneratorSequenceModifierOverriddenGenerators() const { return {}; }
  virtual std::vector<std::string> GeneratorBonusPropertyModifierOverriddenGenerators() const { return {}; }
};

}  // namespace hollin
