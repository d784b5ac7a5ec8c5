#pragma once
// The first scene, "Start": picks the quality level from the device memory, then loads the error scene
// and the boot scene additively.

#include <string_view>

#include "platform/engine/scene_component.h"

namespace hollin {

class StartScene final : public platform::SceneComponent {
 public:
  static constexpr int LOW_QUALITY_BELOW_MB = 1537;
  static constexpr std::string_view LOW_QUALITY = "Low";
  static constexpr std::string_view HIGH_QUALITY = "Ultra";

  // The quality level's name for a device with that much memory.
  static std::string_view QualityFor(int systemMemoryMB);

 protected:
  void Awake() override;
};

}  // namespace hollin
