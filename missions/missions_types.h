#pragma once
// The missions' config asset classes and the polymorphic kinds of their lists: objectives, rewards,
// custom properties and graph nodes, registered by name. Later features add their kinds to the same
// registries.

namespace hollin {

// Idempotent. The app calls it before the config collection first loads.
void RegisterMissionsTypes();

}  // namespace hollin
