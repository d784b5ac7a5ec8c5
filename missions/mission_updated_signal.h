#pragma once
// Fired by the missions when a mission's state changed.

namespace hollin {

struct MissionUpdatedSignal {};

}  // namespace hollin
