/*
 * Hands out a fixed step from BeginFrame and, when paced, sleeps in EndFrame until the due time
 * that next_ carries from frame to frame.
 */
#include "app/headless_front_end.h"

#include <chrono>
#include <thread>

#include "platform/engine/debug.h"

namespace hollin::app {

HeadlessFrontEnd::HeadlessFrontEnd(const CommandLine& options)
    : stepSeconds_(options.stepSeconds), paced_(!options.frames), next_(wall_.RealtimeSeconds()) {}

double HeadlessFrontEnd::BeginFrame(platform::Engine&) {
  return stepSeconds_;
}

void HeadlessFrontEnd::EndFrame() {
  if (!paced_) return;
  // Counted from the previous due time, not from now, so a late frame shortens or skips the
  // following waits until the schedule is met again.
  next_ += stepSeconds_;
  double wait = next_ - wall_.RealtimeSeconds();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

bool HeadlessFrontEnd::WriteScreenshot(const std::filesystem::path& file) {
  platform::Debug::LogError("Cannot write the screenshot " + file.string() +
                            ": a headless run draws nothing");
  return false;
}

}  // namespace hollin::app
