#pragma once
// Registers the condition types: the matchers config files name with "$type", their names in the
// condition wire form, and the config assets that hold conditions. Safe to call more than once.

namespace hollin {

void RegisterConditionsTypes();

}  // namespace hollin
