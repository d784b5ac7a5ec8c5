/*
 * Fades and slides a view in and out with three tweens: one for the fade, one for the slide and
 * one for the delay before input is allowed. The end of the fade drives what follows: after a show
 * it raises OnFadeInComplete and enables input, after a hide it runs FinishHide. A new show or
 * hide first stops all three, so two animations never compete for the same view.
 */
#include "frame/scenes/animated_scene_view.h"

#include "platform/canvas/canvas_group.h"
#include "platform/engine/transform.h"
#include "platform/tween/canvas_shortcuts.h"
#include "platform/tween/transform_shortcuts.h"

namespace hollin {

namespace tw = platform::tween;

void AnimatedSceneViewBase::StopAnimations() {
  // Killing runs no OnComplete, so an interrupted hide never deactivates a view that is showing again.
  fade_.Kill();
  slide_.Kill();
  interactivity_.Kill();
}

// The resting place is read once, before the first slide; a later reading could catch the root
// halfway through one. With rest y 0 and offset -50, a show slides from -50 to 0.
void AnimatedSceneViewBase::CaptureRest() {
  if (restCaptured_ || moveRoot == nullptr) return;
  rest_ = moveRoot->localPosition();
  restCaptured_ = true;
}

void AnimatedSceneViewBase::SetInteractable(bool value) {
  if (canvasGroup != nullptr) canvasGroup->interactable = value;
}

// Whether the view starts from hidden is worked out first, because the base call activates the
// object and shown_ is set right after.
void AnimatedSceneViewBase::ShowView() {
  // A show during a hide goes on from where the hide got to.
  const bool fromHidden = !shown_ || !gameObject().activeInHierarchy();
  StopAnimations();
  CaptureRest();
  SceneViewBase::ShowView();
  shown_ = true;
  SetInteractable(false);
  if (fromHidden && canvasGroup != nullptr) canvasGroup->alpha = 0;

  if (moveRoot != nullptr) {
    if (fromHidden) moveRoot->set_localPosition(rest_ + slideOffset);
    slide_ = tw::DOLocalMove(*moveRoot, rest_, fadeInDuration).SetEase(showEase).SetUpdate(true);
  }
  auto afterFadeIn = [this] {
    OnFadeInComplete.Invoke();
    if (interactivityDelay > 0) {
      interactivity_ = tw::DelayedCall(interactivityDelay, [this] { SetInteractable(true); }).SetTarget(this);
    } else {
      SetInteractable(true);
    }
  };
  if (canvasGroup != nullptr) {
    fade_ =
        tw::DOFade(*canvasGroup, 1, fadeInDuration).SetEase(showEase).SetUpdate(true).OnComplete(afterFadeIn);
  } else {
    fade_ = tw::DelayedCall(fadeInDuration, afterFadeIn).SetTarget(this);
  }
}

void AnimatedSceneViewBase::HideView() {
  StopAnimations();
  CaptureRest();
  SetInteractable(false);
  // Nothing is visible to animate here, so the hide completes within this call.
  if (!shown_ || !gameObject().activeInHierarchy()) {
    if (canvasGroup != nullptr) canvasGroup->alpha = 0;
    FinishHide();
    return;
  }
  if (moveRoot != nullptr) {
    slide_ =
        tw::DOLocalMove(*moveRoot, rest_ + slideOffset, fadeOutDuration).SetEase(hideEase).SetUpdate(true);
  }
  if (canvasGroup != nullptr) {
    fade_ = tw::DOFade(*canvasGroup, 0, fadeOutDuration).SetEase(hideEase).SetUpdate(true).OnComplete([this] {
      FinishHide();
    });
  } else {
    fade_ = tw::DelayedCall(fadeOutDuration, [this] { FinishHide(); }).SetTarget(this);
  }
}

// The slide is killed before the root goes back to rest, or a last slide step could move it away
// again. Until this runs shown_ stays true, which is how a show can tell that it interrupts a
// hide.
void AnimatedSceneViewBase::FinishHide() {
  slide_.Kill();
  if (moveRoot != nullptr && restCaptured_) moveRoot->set_localPosition(rest_);
  shown_ = false;
  SceneViewBase::HideView();
}

}  // namespace hollin
