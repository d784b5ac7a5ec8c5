/*
 * Starts and stops SDL's subsystems under one mutex, with sdlUsers and fontUsers deciding when
 * SDL_Quit and TTF_Quit run.
 */
#include "platform/desktop/sdl/sdl_library.h"

#include <SDL_ttf.h>

#include <mutex>
#include <stdexcept>
#include <string>

namespace platform::desktop {
namespace {

std::mutex mutex;
int sdlUsers = 0;
int fontUsers = 0;

}  // namespace

void RetainSdl(Uint32 subsystems, bool fonts) {
  std::lock_guard lock(mutex);
  if (SDL_InitSubSystem(subsystems) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
  if (fonts && fontUsers == 0 && TTF_Init() != 0) {
    // Undoes the subsystem start; neither count has moved yet, so a failed call must not be paired
    // with ReleaseSdl.
    SDL_QuitSubSystem(subsystems);
    if (sdlUsers == 0) SDL_Quit();
    throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
  }
  if (fonts) ++fontUsers;
  ++sdlUsers;
}

// Takes the same arguments as the matching RetainSdl, or the counts drift.
void ReleaseSdl(Uint32 subsystems, bool fonts) {
  std::lock_guard lock(mutex);
  SDL_QuitSubSystem(subsystems);
  if (fonts && --fontUsers == 0) TTF_Quit();
  if (--sdlUsers == 0) SDL_Quit();
}

}  // namespace platform::desktop
