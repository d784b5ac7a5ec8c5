#pragma once
// Marks the object the player hears from; a scene keeps one active. The voices do not pan: the
// listener's position only sets how far a positioned voice is, for its distance roll-off.

#include <vector>

#include "platform/engine/scene_component.h"

namespace platform::audio {

class AudioListener final : public SceneComponent {
 public:
  // The listener enabled last that is still enabled; null when there is none.
  static AudioListener* Current();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline std::vector<AudioListener*> enabled_;
};

}  // namespace platform::audio
