#pragma once
// Plays sounds that follow `root`, when scene content asks; nothing without the audio service or a root.

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/transform.h"
#include "ui/audio/sound.h"

namespace hollin {

class FollowTransformSoundTrigger : public platform::SceneComponent {
 public:
  platform::Ptr<platform::Transform> root;

  void PlaySound(Sound sound);
};

}  // namespace hollin
