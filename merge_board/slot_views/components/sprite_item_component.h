#pragma once
// The item's picture on a slot, with its states (grey while a generator recharges, tinted while locked,
// a blocked stand-in picture), the merge-target outline and glow, and its short animations: punch,
// wobble, position punch, the nudge reminder and the directional punch of the item root.
//
// A reset (at every SetItem, SetBlocked and SetLocked) clears grey, outline, glow, nudge and the
// outline override, so the modules re-apply them at every refresh. Tweens run on scaled time and die
// with the component; a drag, a despawn and ForceDefault stop every animation.

#include <functional>
#include <string>

#include "merge_board/slot_views/a_slot_view_component.h"
#include "merge_board/slot_views/components/sprite_item_component_config.h"
#include "merge_board/slot_views/i_item_component.h"
#include "platform/engine/ptr.h"
#include "platform/tween/tween.h"

namespace platform {
class Transform;
}
namespace platform::tween {
class TweenAnimation;
}
namespace platform::ui {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace platform::ui

namespace hollin {

class SetTextureCoordinateValue;
class ThickOutline;

class SpriteItemComponent final : public ASlotUiViewComponent,
                                  public SpriteItemValues,
                                  public IItemComponent,
                                  public IDefaultStateSlotViewComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotSpriteItemComponent";

  // Wired by the template; the designer values come from SpriteItemValues.
  platform::Ptr<platform::ui::Image> itemImage;
  // Greys the picture: its amount is the picture's saturation.
  platform::Ptr<SetTextureCoordinateValue> saturationHelper;
  // The outline around the picture.
  platform::Ptr<ThickOutline> highlight;
  // The glow behind a drop target; its alpha is glowCanvasGroup's.
  platform::Ptr<platform::ui::RectTransform> glowContainer;
  platform::Ptr<platform::ui::CanvasGroup> glowCanvasGroup;
  platform::Ptr<platform::ui::RectTransform> animationsRoot;
  platform::Ptr<platform::tween::TweenAnimation> punchAnimation;
  platform::Ptr<platform::tween::TweenAnimation> wobbleAnimation;

  // IItemComponent
  const std::string& Sprite() const override;
  void SetItem(const MergeItem& item) override;
  void SetBlocked(const MergeItem& item) override;
  void SetLocked() override;
  void SetGrayscale(bool on) override;
  void SetDefaultHighlight(bool on) override;
  void EnableHighlightOverride(bool isDefault) override;
  void SetGlowHighlight(bool on, float distance) override;
  void PlayPunchScaleAnimation() override;
  void PlayPunchPositionAnimation() override;
  void PlayWobbleAnimation() override;
  void PlayNudgeAnimation(int count) override;
  void PlayPunchItemRoot(platform::Transform& itemRoot, platform::Vector3 origin,
                         std::function<void()> onStart) override;
  // Pauses punch and wobble, kills the nudge and the position punch, and puts the animated root at rest.
  void StopAnimations();

  // IDefaultStateSlotViewComponent
  void ForceDefault() override;

  void OnDespawn() override;
  void OnDragStarted() override;

  // What the picture shows, for the effects that draw it and for tests.
  float Saturation() const;
  bool IsGrayscale() const { return grayscale_; }
  bool IsHighlightShown() const;
  bool IsHighlightOverridden() const { return generatorOverriddenHighlightEnabled_; }
  bool IsGlowShown() const;
  float GlowAlpha() const;
  bool IsNudging() const { return nudgeSequence_.IsActive(); }

  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void OnDestroy() override;

 private:
  void ResetPicture();
  void ShowSprite(const std::string& sprite);
  void SetTint(platform::Color color);
  void ShowHighlight(bool on, platform::Color color);

  bool generatorOverriddenHighlightEnabled_ = false;
  bool grayscale_ = false;
  platform::tween::Tween nudgeSequence_;
  platform::tween::Tween punchItemRootTween_;
  platform::tween::Tween punchPositionTween_;
};

}  // namespace hollin
