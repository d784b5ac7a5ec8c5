#pragma once
// Tweens one shader property of a renderer. With usePropertyBlock a number f runs from 0 to 1 along
// `easing` and is written through the component's own block (a Float property is f itself, a Color
// the colour from resetColor to color at f), so the shared material stays untouched; without it the
// renderer's own material instance is tweened to `value` or `color`. ResetTween drops the block's
// overrides, or sets the instance back to resetValue or resetColor.
//
// The renderer is targetRenderer when useTargetRenderer, else the one on its object (found once). A
// missing renderer logs an error and tweens nothing.

#include <string>

#include "platform/anim/animation_curve.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/render/material_property_block.h"
#include "platform/tween/tween.h"

namespace platform::render {
class Renderer;
}

namespace hollin {

PLATFORM_ENUM(TweenRendererPropertyType, int32_t, Float = 0, Color = 1)

class TweenRendererProperty : public platform::SceneComponent {
 public:
  using Types = TweenRendererPropertyType;

  bool useTargetRenderer = false;
  bool usePropertyBlock = false;
  platform::Ptr<platform::render::Renderer> targetRenderer;
  float duration = 0.3f;
  platform::anim::AnimationCurve easing = platform::anim::AnimationCurve::Linear(0, 0, 1, 1);
  Types type = Types::Color;
  float value = 1;
  platform::Color color = platform::Color::white();
  float resetValue = 0;
  platform::Color resetColor = platform::Color::black();
  std::string propertyName = "_Color";

  void InvokeTween(bool resetBeforeInvoke = false);
  void ResetTween();
  bool isTweening() const { return tween_.IsActive(); }

  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void OnDestroy() override;

 private:
  platform::render::Renderer* FindRenderer();

  platform::Ptr<platform::render::Renderer> cachedRenderer_;
  platform::tween::Tween tween_;
  platform::render::MaterialPropertyBlock block_;
};

}  // namespace hollin
