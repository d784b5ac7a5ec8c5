#pragma once
// The headless front end (OpenTTD's null video driver): nothing is shown and nothing comes in. Every
// frame is one --step of game time; without --frames the frames keep pace with the wall clock, so that
// timers behave as in play, with --frames they run as fast as they can.

#include "app/command_line.h"
#include "app/front_end.h"
#include "platform/engine/clock.h"

namespace hollin::app {

class HeadlessFrontEnd final : public FrontEnd {
 public:
  explicit HeadlessFrontEnd(const CommandLine& options);

  FrontEndKind kind() const override { return FrontEndKind::Headless; }
  double BeginFrame(platform::Engine& engine) override;
  void EndFrame() override;
  void DrawFrame() override {}
  bool WriteScreenshot(const std::filesystem::path& file) override;

 private:
  double stepSeconds_;
  bool paced_;
  platform::SystemClock wall_;
  // When the next frame is due on the wall clock, while paced.
  double next_ = 0;
};

}  // namespace hollin::app
