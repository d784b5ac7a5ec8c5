#pragma once
// A helper an engine builds from a definition text (an output sequence, a cooldown) and shares among
// every item whose config names the same text.

#include <string>

namespace hollin {

class IEngineSubModule {
 public:
  virtual ~IEngineSubModule() = default;
  // Parses the definition; a malformed one throws with a message naming the text.
  virtual void Initialize(const std::string& definition) = 0;
};

}  // namespace hollin
