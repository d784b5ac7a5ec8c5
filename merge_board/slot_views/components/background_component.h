#pragma once
// The slot's background, tinted by the state of what lies on it (default, blocked, locked, a charged
// generator, a completable mission item, a custom colour), with optional stripes and a shine.
//
// It holds a target state (main colour, stripes with their colour, shine) that survives a drag: while
// the slot's item is dragged the background shows its default colour and ignores tweened state calls;
// forced ones (SetLocked, ForceDefault) still apply. At the drag's end it tweens back to the target and
// shows the shine again if it was on. Colour tweens run on scaled time and die with the component.

#include "merge_board/slot_views/a_slot_view_component.h"
#include "merge_board/slot_views/components/background_component_config.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/tween/tween.h"

namespace platform::ui {
class Image;
class RectTransform;
}  // namespace platform::ui

namespace hollin {

class BackgroundComponent final : public ASlotUiViewComponent,
                                  public BackgroundValues,
                                  public IDefaultStateSlotViewComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotBackgroundComponent";

  // Wired by the template; the designer values come from BackgroundValues.
  platform::Ptr<platform::ui::Image> background;
  platform::Ptr<platform::ui::Image> stripes;
  // The shine's object (by its transform).
  platform::Ptr<platform::ui::RectTransform> shine;

  void SetDefault();
  void SetBlocked();
  void SetLocked();
  void SetActiveGenerator();
  void SetPassiveGenerator();
  void SetActiveAndPassiveGenerator();
  void SetCompletable();
  void SetCustomColor(platform::Color color);
  void SetShine(bool enabled);
  // Jumps to the target state's main colour without a tween.
  void ForceTargetState();

  // IDefaultStateSlotViewComponent
  void ForceDefault() override;

  void OnSpawn() override;
  void OnDespawn() override;
  float OnFadeOut() override;
  void OnDragStarted() override;
  void OnDragEnded() override;

  platform::Color MainTargetColor() const { return mainTargetColor_; }
  platform::Color StripesTargetColor() const { return stripesTargetColor_; }
  bool StripesEnabled() const { return stripesEnabled_; }
  bool ShineEnabled() const { return shineEnabled_; }
  bool IsDragged() const { return isDragged_; }
  // The colour drawn now (mid-tween while one runs).
  platform::Color CurrentColor() const;
  bool IsShineShown() const;
  bool AreStripesShown() const;

  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void OnDestroy() override;

 private:
  void Reset();
  void TweenMain(platform::Color color);
  void TweenTo(platform::Color color, bool asTargetState);
  void TweenTo(platform::Color main, platform::Color stripesColor, bool asTargetState);
  void Force(platform::Color color);
  void ShowShine(bool on);
  void ShowStripes(bool on, platform::Color color);

  platform::tween::Tween tweenMain_;
  bool isDragged_ = false;
  bool shineEnabled_ = false;
  bool stripesEnabled_ = false;
  platform::Color mainTargetColor_ = platform::Color::white();
  platform::Color stripesTargetColor_ = platform::Color::white();
};

}  // namespace hollin
