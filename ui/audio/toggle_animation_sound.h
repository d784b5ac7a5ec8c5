#pragma once
// A toggle animation step that starts all its sounds at once on the toggled object, following it. The
// extra delay of the step is not used. Nothing plays without the audio service.

#include <vector>

#include "missions/toggles/toggle_animation_base.h"
#include "platform/engine/json_record.h"
#include "ui/audio/sound.h"

namespace hollin {

class ToggleAnimation_Sound : public ToggleAnimationBase {
 public:
  std::vector<Sound> soundIds;

  void Execute(platform::Transform& root, float extraDelay) override;

  PLATFORM_RECORD(ToggleAnimation_Sound, soundIds)
};

}  // namespace hollin
