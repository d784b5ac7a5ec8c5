#pragma once
// What the hollin executable does once its flags are read: make the engine, load the first scene (the
// demo scene until the game's own exists) and run headless, in the window, or for one screenshot.

#include "app/command_line.h"

namespace hollin::app {

// The scene the game boots into once it is registered.
inline constexpr const char* FIRST_SCENE = "Start";

// Returns the process exit code; problems are printed to stderr. `scene` overrides the first scene
// (tests show the demo scene even when the game's own is registered).
int RunApp(const CommandLine& options, const char* scene = nullptr);
// RunApp for the executable: once the quit has saved everything and the backend's workers are done,
// the process ends with the exit code without freeing what it made (the system takes it back at once).
[[noreturn]] void RunAppAndExit(const CommandLine& options);

}  // namespace hollin::app
