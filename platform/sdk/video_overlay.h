#pragma once
// What a player sees while a simulated video plays: a dark full-screen panel on a top canvas (sort
// order 32767) that catches all input, with the placement name, a countdown to the scripted close and
// two buttons, "Close" (ends the video now, without the reward when it has not come) and "Fail" (a
// show failure). Built from ordinary canvas objects, so the window draws it and the event system hits
// its buttons like any other. Made by the ads SDK when a video opens and destroyed when it ends.

#include <optional>
#include <string>

#include "platform/engine/scene_component.h"

namespace platform::ui {
class Text;
}

namespace platform::sdk {

class VideoOverlay : public SceneComponent {
 public:
  static constexpr int SORTING_ORDER = 32767;
  static constexpr const char* OBJECT_NAME = "SimulatedVideoOverlay";

  // A new overlay on an object of its own that survives scene loads.
  static VideoOverlay& Create(const std::string& placement);
  // Seconds until the scripted close; none shows no countdown.
  void SetRemaining(std::optional<double> seconds);

 protected:
  void OnDestroy() override;

 private:
  ui::Text* countdown_ = nullptr;
  int shownSeconds_ = -1;
};

}  // namespace platform::sdk
