#pragma once
// The daily missions' config asset classes, registered by name; called from the missions' registration.

namespace hollin {

// Idempotent.
void RegisterDailyMissionsTypes();

}  // namespace hollin
