#pragma once
// SDL keeps global state: the windows and the sound device count their users, and the last one to go
// quits SDL (and SDL_ttf, which only windows use).

#include <SDL.h>

namespace platform::desktop {

// Throws std::runtime_error with SDL's reason.
void RetainSdl(Uint32 subsystems, bool fonts);
void ReleaseSdl(Uint32 subsystems, bool fonts);

}  // namespace platform::desktop
