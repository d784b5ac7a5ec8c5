#pragma once
// A config of a tap generator.

#include <string>

namespace hollin {

class IGeneratorItemConfig {
 public:
  virtual ~IGeneratorItemConfig() = default;
  // The output sequence; empty when the item is no tap generator.
  virtual const std::string& SequenceDefinition() const = 0;
  // Draws after which the generator is used up; below 1 it never runs out.
  virtual int DrawAmount() const = 0;
  // The engine sub-module that parses SequenceDefinition.
  virtual const std::string& SequenceSubModuleId() const = 0;
};

}  // namespace hollin
