#pragma once
// The draw amount of an item config made at run time: one pass of its tap sequence, as decimal text.

#include <string>

namespace hollin {

// Empty for an empty sequence, and (logged, naming the item) for one that does not parse.
std::string OnePassDrawAmount(const std::string& itemId, const std::string& sequenceDefinition);

}  // namespace hollin
