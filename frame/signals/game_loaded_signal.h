#pragma once

namespace hollin {

// Fired once per run, at the end of loading; services that need a loaded game start on it.
struct GameLoadedSignal {};

}  // namespace hollin
