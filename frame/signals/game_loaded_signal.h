#pragma once
// The end of loading: the boot fires it as the last step of its loading-complete batch, once per boot (a
// reload boots again and fires it again). Services whose work needs the loaded game start on it.

namespace hollin {

// Fired once per run, at the end of loading; services that need a loaded game start on it.
struct GameLoadedSignal {};

}  // namespace hollin
