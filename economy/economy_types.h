#pragma once
// The economy's config asset classes and the agent config kinds its assets name by "$type".

namespace hollin {

// Idempotent. Called before the config collection loads.
void RegisterEconomyTypes();

}  // namespace hollin
