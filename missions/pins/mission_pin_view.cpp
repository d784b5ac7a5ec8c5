/*
 * Switches a pin between its looks, passes taps to listeners and runs its fades and distance
 * scaling. Each SetState overload goes through ShowParts, which sets all five parts at once, so no
 * part of the former look stays visible. Awake has to run before fading or raycast blocking has an
 * effect, since it finds the canvas group both rely on. The sorting layer name is only stored
 * here, for others to read through SortingLayerName.
 */
#include "missions/pins/mission_pin_view.h"

#include <algorithm>
#include <utility>

#include "frame/time/time_provider_static.h"
#include "missions/info/countdown_text.h"
#include "missions/pins/mission_pin_properties.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/transform.h"
#include "platform/tween/canvas_shortcuts.h"
#include "platform/tween/tween.h"
#include "ui/relays/set_pointer_events.h"

namespace hollin {

namespace {

void Show(const platform::Ptr<platform::GameObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

void Paint(const std::vector<platform::Ptr<platform::ui::Image>>& images, platform::Color color) {
  for (const auto& image : images) {
    if (image) image->set_color(color);
  }
}

void Draw(const std::vector<platform::Ptr<platform::ui::Image>>& images,
          const platform::SpriteReference& sprite) {
  for (const auto& image : images) {
    if (image) image->set_sprite(sprite.name);
  }
}

}  // namespace

// Both keys have flat tangents, so the growth is slow at either end and fastest in the middle,
// where the value is 1.25.
platform::anim::AnimationCurve MissionPinView::DefaultScaleCurve() {
  return platform::anim::AnimationCurve({{1, 1, 0, 0}, {10, 1.5f, 0, 0}});
}

void MissionPinView::Awake() {
  if (canvas) {
    canvasGroup_ = canvas->gameObject().GetComponent<platform::ui::CanvasGroup>();
    canvas->overrideSorting = true;
  }
  // The relay keeps a raw pointer to this view, so it must not call after the view is gone; in the
  // built prefab it sits on a child of the view's object.
  if (pointerEvents) pointerEvents->onPointerClick = [this] { OnPointerClick(); };
}

void MissionPinView::OnPointerClick() {
  // Checked here as well as through the canvas group's raycast blocking, because a canvas without
  // a group has no such blocking.
  if (!interactable) return;
  // A listener may reset the clicks while they run.
  const std::vector<ClickHandler> listeners = onClick_;
  for (const ClickHandler& handler : listeners) handler(*this);
}

void MissionPinView::AddOnClick(ClickHandler handler) {
  onClick_.push_back(std::move(handler));
}

void MissionPinView::RemoveOnClick(const ClickHandler& handler) {
  // Removes every equal entry: a handler added twice would be called twice per tap, and one
  // removal drops both.
  std::erase(onClick_, handler);
}

void MissionPinView::ResetClick() {
  onClick_.clear();
}

void MissionPinView::Setup(platform::Transform* target, const IMission* /*mission*/) {
  target_ = target;
}

// Completability matters only to the single and multi looks; with both of those false, as for the
// countdown, the flag has no effect.
void MissionPinView::ShowParts(bool single, bool multi, bool completable, bool time) {
  Show(completeTransform, single && completable);
  Show(incompleteTransform, single && !completable);
  Show(completeMultiStepsTransform, multi && completable);
  Show(incompleteMultiStepsTransform, multi && !completable);
  Show(timeProgressTransform, time);
}

void MissionPinView::SetState(bool completable) {
  // Undoes the enlargement that an earlier multi-step look may have left on the root.
  if (root) root->set_localScale({1, 1, 1});
  ShowParts(true, false, completable, false);
  sortingLayer_ = completable ? completedSortingLayerName : regularSortingLayerName;
}

void MissionPinView::SetState(bool completable, int currentStep, int totalStepCount) {
  // The scale depends on the length of the group, not on progress: with the default curve a group
  // of 10 gives 1.5 at every step.
  const float scale = scaleCurve.Evaluate(static_cast<float>(totalStepCount));
  if (root) root->set_localScale({scale, scale, scale});
  // Dividing as floats keeps the fraction, so step 1 of 4 gives 0.25 where integers would give 0.
  // A total of zero or less yields an empty ring and no division.
  const float fill =
      totalStepCount > 0 ? static_cast<float>(currentStep) / static_cast<float>(totalStepCount) : 0.0f;
  for (const auto& image : progressFills) {
    if (image) image->set_fillAmount(fill);
  }
  ShowParts(false, true, completable, false);
  sortingLayer_ = completable ? completedSortingLayerName : regularSortingLayerName;
}

void MissionPinView::SetState(const CountdownLabelConfig& countdown) {
  ShowParts(false, false, false, true);
  if (countdownLabel) {
    if (const ITimeProvider* clock = TimeProviderStatic::TryGet()) countdownLabel->Setup(countdown, *clock);
  }
  if (clickInputTransform) {
    // Read, change and write back, so that only the width is replaced and the height stays as
    // built.
    platform::Vector2 size = clickInputTransform->sizeDelta();
    size.x = timeProgressInputWidth;
    clickInputTransform->set_sizeDelta(size);
  }
}

void MissionPinView::SetLabel(const std::string& text) {
  if (!label) return;
  label->gameObject().SetActive(!text.empty());
  label->set_text(text);
}

// Paints the complete and incomplete icons in one call, so null also removes the colours an
// earlier mission's properties left behind.
void MissionPinView::SetColors(const MissionPinProperties* properties) {
  Paint(incompleteIcons, properties != nullptr ? properties->IncompleteIconColor() : incompleteIconColor);
  Paint(completeIcons, properties != nullptr ? properties->CompleteIconColor() : completeIconColor);
}

// The chosen sprite goes to every image of a list, including the one hidden by ShowParts, so the
// flag must agree with the one given to SetState.
void MissionPinView::SetIcons(bool completable, const MissionPinProperties* properties) {
  if (properties != nullptr) {
    Draw(multiStepIcons, completable ? properties->CompleteMultiIcon() : properties->IncompleteMultiIcon());
    Draw(singleIcons, completable ? properties->CompleteSingleIcon() : properties->IncompleteSingleIcon());
  } else {
    Draw(multiStepIcons, completable ? completeMultiIcon : incompleteMultiIcon);
    Draw(singleIcons, completable ? completeSingleIcon : incompleteSingleIcon);
  }
}

void MissionPinView::Enable() {
  interactable = true;
  if (canvasGroup_) canvasGroup_->blocksRaycasts = true;
}

// Clears both the flag that OnPointerClick checks and the raycast blocking, so that taps can reach
// what lies behind the pin.
void MissionPinView::Disable() {
  interactable = false;
  if (canvasGroup_) canvasGroup_->blocksRaycasts = false;
}

void MissionPinView::FadeIn() {
  if (!canvasGroup_) return;
  // The pin accepts taps through this call only once the fade has completed, so a half-visible pin
  // is not enabled early.
  platform::tween::DOFade(*canvasGroup_, 1, fadeInOutDuration).OnComplete([this] { Enable(); });
}

void MissionPinView::FadeOut() {
  if (!canvasGroup_) return;
  // Comes before the fade, so the pin stops taking taps at once and not after fadeInOutDuration.
  Disable();
  platform::tween::DOFade(*canvasGroup_, 0, fadeInOutDuration);
}

void MissionPinView::KillTweens() {
  // The true argument carries the fades to their end value, so the alpha does not stop halfway.
  if (canvasGroup_) platform::tween::Kill(canvasGroup_.get(), true);
}

void MissionPinView::Update() {
  if (!scaleWithTargetDistance || !target_ || !scaleTransform) return;
  const float distance = platform::Vector3::Distance(target_->position(), scaleTransform->position());
  // Past maxDistance the pin stops growing. A maxDistance of zero or less gives the full scale and
  // avoids the division.
  const float t = maxDistance > 0 ? std::clamp(distance / maxDistance, 0.0f, 1.0f) : 1.0f;
  // With a range of 0.6 to 1, a target 25 away and a maxDistance of 50, t is 0.5 and the scale
  // 0.8.
  const float scale = scaleRange.x + (scaleRange.y - scaleRange.x) * t;
  scaleTransform->set_localScale({scale, scale, scale});
}

}  // namespace hollin
