#pragma once
// The UI folder's config and record types, registered by name with the configs collection. Idempotent;
// the app calls it before the collection first loads.

namespace hollin {

void RegisterUiTypes();

}  // namespace hollin
