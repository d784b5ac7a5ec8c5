#pragma once
// Drives the template's legacy animation from code and template events: Play plays its default clip,
// Stop stops it, Blend moves the named clip towards weight 1 over the duration. Without an animation it
// logs an error naming its object and does nothing.

#include <string_view>

#include "platform/anim/legacy_animation.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace hollin {

class AnimationController final : public platform::SceneComponent {
 public:
  platform::Ptr<platform::anim::LegacyAnimation> animation;

  void Play();
  void Stop();
  void Blend(std::string_view animationName, float duration);

  void CopyStateFrom(const platform::Component& original) override;

 private:
  platform::anim::LegacyAnimation* Animation(std::string_view operation) const;
};

}  // namespace hollin
