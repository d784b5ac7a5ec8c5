#pragma once
// What the hollin executable shows its frames on, as OpenTTD's video drivers: a headless front end
// (nothing shown) and the desktop one (an SDL window, or an offscreen surface for screenshots) behind
// one interface, picked in one place (front_end.cpp) and driven by one frame loop (RunFrameLoop).

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/command_line.h"

namespace platform {
class Engine;
class FakeClock;
}  // namespace platform

namespace hollin::app {

enum class FrontEndKind {
  Headless,   // nothing drawn; fixed steps, paced to the wall clock unless --frames is given
  Window,     // the desktop window; steps of the real time that passed, paced to the target frame rate
  Offscreen,  // the desktop renderer into a surface, for --screenshot; fixed steps, no input
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  virtual FrontEndKind kind() const = 0;
  // Before a frame: takes in what the player did since the last one. Returns the game seconds the
  // frame moves the clock by.
  virtual double BeginFrame(platform::Engine& engine) = 0;
  // After the frame stepped: shows it if this front end shows frames, then waits until the next is due.
  virtual void EndFrame() = 0;
  // Draws the last frame's draw list onto this front end's picture (nothing headless).
  virtual void DrawFrame() = 0;
  // Draws the last frame and writes it as a PNG. False, with the reason logged, when there is no picture
  // or it cannot be written.
  virtual bool WriteScreenshot(const std::filesystem::path& file) = 0;
};

// The frame loop of every front end: frames until quitting is asked for or `frames` frames ran. It
// leaves the engine running (the caller quits it).
void RunFrameLoop(FrontEnd& frontEnd, platform::Engine& engine, platform::FakeClock& clock,
                  std::optional<int> frames);

// The front end the flags ask for, cut down to what this build has (saying so on stderr). Empty when
// the run cannot go ahead at all (--screenshot in a build without a renderer). Chosen before the engine
// exists, since the engine is told whether it runs headless.
std::optional<FrontEndKind> ChooseFrontEnd(const CommandLine& options);

// Whether the engine runs headless under that front end.
inline bool RunsHeadless(FrontEndKind kind) {
  return kind != FrontEndKind::Window;
}

// Makes the chosen front end once the engine exists (the screen's size comes from its device profile);
// its frames start when this returns. A window that cannot open gives the headless front end, with a
// note on stderr; an offscreen surface that cannot be made gives null, with the reason logged.
std::unique_ptr<FrontEnd> MakeFrontEnd(FrontEndKind kind, const CommandLine& options);

// What the run does when the window's display goes away in the middle of a frame: `end` saves what it
// can, and the process then ends with exit code 1. Nothing in a build without a window.
void OnDisplayLost(std::function<void()> end);

}  // namespace hollin::app
