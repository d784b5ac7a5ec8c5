#pragma once
// Development builds: a small on-screen read-out of the frame time, smoothed over recent frames.

#include <string>

#include "platform/engine/scene_component.h"

namespace platform::ui {
class Text;
}

namespace hollin {

class FpsDisplay final : public platform::SceneComponent {
 public:
  static constexpr const char* OBJECT_NAME = "FpsDisplay";
  // Weight of the newest frame in the running average.
  static constexpr float SMOOTHING = 0.1f;

  // Wired when made; the read-out also works without a label (tests read Text()).
  platform::ui::Text* label = nullptr;

  // Shows the display (making it on first use) or hides it. Outside development builds it does nothing.
  static void Toggle();
  static FpsDisplay* Instance();

  const std::string& Text() const { return text_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  float averageMs_ = 0;
  std::string text_;
};

}  // namespace hollin
