#pragma once
// A mission's marker over the town, on its own world-space canvas. Three looks: the single-step look
// (complete or incomplete icon), the multi-step look of a mission in a group (a ring filled to the
// mission's place in the group, the pin larger for longer groups) and the time-progress look (a
// countdown, with a wider tap area). While interactable a tap raises OnClick. With
// scaleWithTargetDistance the pin grows with its distance to the look-at target, within scaleRange.
// The town places the pins and turns them to its camera.

#include <string>
#include <vector>

#include "frame/time/countdown_label_config.h"
#include "platform/anim/animation_curve.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/event.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/ptr.h"
#include "ui/clickables/a_clickable.h"

namespace platform {
class Transform;
}
namespace platform::ui {
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace hollin {

class CountdownText;
class IMission;
class MissionPinProperties;
class SetPointerEvents;

class MissionPinView final : public AClickable {
 public:
  static constexpr const char* PREFAB = "MissionPin";

  platform::Ptr<platform::ui::Canvas> canvas;
  platform::Ptr<SetPointerEvents> pointerEvents;
  platform::Ptr<platform::Transform> root;
  platform::Ptr<platform::GameObject> completeTransform;
  platform::Ptr<platform::GameObject> incompleteTransform;
  platform::Ptr<platform::GameObject> completeMultiStepsTransform;
  platform::Ptr<platform::GameObject> incompleteMultiStepsTransform;
  platform::Ptr<platform::GameObject> timeProgressTransform;
  std::vector<platform::Ptr<platform::ui::Image>> progressFills;
  platform::Ptr<platform::ui::Text> label;
  platform::Ptr<CountdownText> countdownLabel;
  platform::Ptr<platform::ui::RectTransform> clickInputTransform;
  float timeProgressInputWidth = 18;
  bool scaleWithTargetDistance = false;
  platform::Ptr<platform::Transform> scaleTransform;
  platform::Vector2 scaleRange{0, 1};
  float maxDistance = 50;
  platform::anim::AnimationCurve scaleCurve = DefaultScaleCurve();
  float fadeInOutDuration = 0.5f;
  platform::Event<> punch;
  std::string regularSortingLayerName;
  std::string completedSortingLayerName;
  std::vector<platform::Ptr<platform::ui::Image>> incompleteIcons;
  std::vector<platform::Ptr<platform::ui::Image>> completeIcons;
  platform::Color incompleteIconColor{1, 1, 1, 1};
  platform::Color completeIconColor{1, 1, 1, 1};
  platform::SpriteReference incompleteSingleIcon;
  platform::SpriteReference completeSingleIcon;
  platform::SpriteReference incompleteMultiIcon;
  platform::SpriteReference completeMultiIcon;
  std::vector<platform::Ptr<platform::ui::Image>> singleIcons;
  std::vector<platform::Ptr<platform::ui::Image>> multiStepIcons;
  bool interactable = true;

  // Ease-in-out from (1, 1) to (10, 1.5): a longer group, a larger pin.
  static platform::anim::AnimationCurve DefaultScaleCurve();

  // The look-at target; the mission is not used.
  void Setup(platform::Transform* target, const IMission* mission);
  // The single-step look.
  void SetState(bool completable);
  // The multi-step look.
  void SetState(bool completable, int currentStep, int totalStepCount);
  // The time-progress look; the root's scale and the sorting layer stay.
  void SetState(const CountdownLabelConfig& countdown);
  // An empty text hides the label.
  void SetLabel(const std::string& text);
  // Null: the pin's own colours.
  void SetColors(const MissionPinProperties* properties);
  void SetIcons(bool completable, const MissionPinProperties* properties);
  void Enable() override;
  void Disable() override;
  // Drops every tap listener.
  void ResetClick();
  void Punch() { punch.Invoke(); }
  void FadeIn();
  void FadeOut();
  // Completes and stops the fades.
  void KillTweens();

  void AddOnClick(ClickHandler handler) override;
  void RemoveOnClick(const ClickHandler& handler) override;

  platform::ui::CanvasGroup* CanvasGroup() const { return canvasGroup_.get(); }
  platform::Transform* Target() const { return target_.get(); }
  // The canvas's sorting layer by the look's completability.
  const std::string& SortingLayerName() const { return sortingLayer_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnPointerClick();
  void ShowParts(bool single, bool multi, bool completable, bool time);

  platform::Ptr<platform::ui::CanvasGroup> canvasGroup_;
  platform::Ptr<platform::Transform> target_;
  std::string sortingLayer_;
  std::vector<ClickHandler> onClick_;
};

}  // namespace hollin
