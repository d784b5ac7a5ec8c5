#pragma once
// A config of a generator that produces by itself.

#include <string>

namespace hollin {

class IAutoGeneratorItemConfig {
 public:
  virtual ~IAutoGeneratorItemConfig() = default;
  // Empty when the item is no automatic generator.
  virtual const std::string& AutoGeneratorSequenceDefinition() const = 0;
  virtual int AutoGeneratorDrawAmount() const = 0;
  virtual const std::string& AutoGeneratorSequenceSubModuleId() const = 0;
};

}  // namespace hollin
