#pragma once
// Base of the slot markers that grow in and shrink out: `root` (a child of the component, so that the
// binding's reset of the component's own transform does not cut the tween; the component itself when
// unset) scales between FromScale and ToScale over tweenDuration, with separate easings for the two ways.
// A marker is parked at FromScale, so an animated spawn grows from there; OnSpawn fixes the final scale.

#include "merge_board/slot_views/a_slot_view_component.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/ptr.h"
#include "platform/tween/tween.h"

namespace platform {
class Transform;
}

namespace hollin {

class ScalingBaseComponent : public ASlotUiViewComponent {
 public:
  static constexpr float DEFAULT_TWEEN_DURATION = 0.15f;

  platform::Ptr<platform::Transform> root;
  float tweenDuration = DEFAULT_TWEEN_DURATION;
  platform::tween::Ease tweenEasingIn = platform::tween::Ease::OutBack;
  platform::tween::Ease tweenEasingOut = platform::tween::Ease::InQuad;

  void OnSpawn() override;
  void OnDespawn() override;
  float OnFadeIn() override;
  float OnFadeOut() override;
  virtual platform::Vector3 FromScale() const { return {0, 0, 0}; }
  virtual platform::Vector3 ToScale() const { return {1, 1, 1}; }

  // The transform that is scaled.
  platform::Transform& ScaledRoot() const;

  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void OnDestroy() override;

 private:
  void ScaleTo(platform::Vector3 scale, platform::tween::Ease ease);

  platform::tween::Tween tween_;
};

}  // namespace hollin
