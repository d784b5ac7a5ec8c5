#pragma once
// Animates one value every frame while enabled (the alpha of a canvas group or an image, or one axis of
// the target's local position, rotation or scale) along a curve over [0, 1], looping or ping-ponging
// over animationDuration. The phase follows the scaled game time plus animationDelay, so two copies with
// different delays pulse out of step. The target's transform and alphas are captured when the component
// starts; a non-positive duration or an unknown type animates nothing.

#include "platform/anim/animation_curve.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/tween/ease.h"

namespace platform {
class Transform;
}
namespace platform::ui {
class CanvasGroup;
class Image;
}  // namespace platform::ui

namespace hollin {

class LoopingAnimation : public platform::SceneComponent {
 public:
  enum class AnimationCurveType { Custom = 0, Predefined = 1 };
  enum class AnimationType {
    CanvasGroupOpacity = 0,
    ImageOpacity = 1,
    TranslateX = 2,
    TranslateY = 3,
    TranslateZ = 4,
    RotateX = 5,
    RotateY = 6,
    RotateZ = 7,
    ScaleX = 8,
    ScaleY = 9,
    ScaleZ = 10,
    Scale = 11,
  };
  enum class LoopType { Simple = 0, Yoyo = 1 };

  AnimationCurveType animationCurveType = AnimationCurveType::Custom;
  platform::anim::AnimationCurve customAnimationCurve;
  platform::tween::Ease predefinedAnimationCurve = platform::tween::Ease::Linear;
  AnimationType animationType = AnimationType::CanvasGroupOpacity;
  LoopType loopType = LoopType::Simple;
  float animationDuration = 1;
  float multiplier = 1;
  platform::Ptr<platform::ui::CanvasGroup> canvasGroup;
  platform::Ptr<platform::ui::Image> image;
  platform::Ptr<platform::Transform> animationTarget;
  platform::Vector3 startPosition;
  platform::Vector3 startRotation;
  platform::Vector3 startScale;
  float startCanvasGroupAlpha = 1;
  float startImageAlpha = 1;
  float animationDelay = 0;

  void Setup(float delay) { animationDelay = delay; }

  // Where in its loop the animation is at `gameTime` seconds, 0 to 1.
  float Phase(float gameTime) const;
  // The curve's value at that phase, times multiplier.
  float Value(float phase) const;
  // Captures the start state; runs by itself when the component starts.
  void Capture();

  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Apply(float value);
  // References into the copied template point at the clone's own objects once it starts.
  void RemapCopiedReferences();

  platform::Ptr<platform::Component> copiedFrom_;
};

}  // namespace hollin
