/*
 * Fades and slides one canvas group between a visible and a hidden state. Show and Hide switch
 * input first, kill the running sequence, then either start a new one through Animate or set the
 * end values directly. Both branch on the old hidden flag and update it last. Awake applies the
 * flag's starting value without animation.
 */
#include "ui/states/ui_group.h"

#include "frame/utils/tween_extension_methods.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/tween/canvas_shortcuts.h"
#include "ui/game_ui_service.h"

namespace hollin {

namespace {

constexpr platform::Vector2 SHOWN_POSITION{0, 0};

}  // namespace

void UIGroup::Awake() {
  if (canvasGroup == nullptr) canvasGroup = &gameObject().GetOrAddComponent<platform::ui::CanvasGroup>();
  if (GameUIService* service = GameUIService::TryGet()) service->Register(*this);
  canvasGroup->alpha = hidden ? 0.0f : 1.0f;
  canvasGroup->interactable = !hidden;
  canvasGroup->blocksRaycasts = !hidden;
}

void UIGroup::OnDestroy() {
  TweenExtensionMethods::SafeKill(animationSequence);
  if (GameUIService* service = GameUIService::TryGet()) service->Unregister(*this);
}

bool UIGroup::Moves() const {
  return useMove && moveRoot != nullptr;
}

void UIGroup::Animate(float alpha, platform::Vector2 position, platform::tween::Ease fadeEasing,
                      platform::tween::Ease moveEasing) {
  animationSequence = platform::tween::NewSequence();
  // Both tweens are inserted at time 0, so they run side by side: with the default duration of 0.3
  // the sequence lasts 0.3 seconds, not 0.6.
  if (useAlphaFade)
    animationSequence.Insert(0, platform::tween::DOFade(*canvasGroup, alpha, duration).SetEase(fadeEasing));
  if (Moves())
    animationSequence.Insert(0,
                             platform::tween::DOAnchorPos(*moveRoot, position, duration).SetEase(moveEasing));
  // Without a fade the group still ends at its alpha, once its slide is over.
  if (!useAlphaFade) animationSequence.AppendCallback([group = canvasGroup, alpha] { group->alpha = alpha; });
}

void UIGroup::Show(bool animate) {
  canvasGroup->interactable = true;
  canvasGroup->blocksRaycasts = true;
  // The old sequence must end before any value is written, or its tweens and closing callback
  // would overwrite the new state.
  TweenExtensionMethods::SafeKill(animationSequence);
  if (hidden && animate) {
    // Without a fade the group is at full alpha from the start: nothing else would bring it there.
    canvasGroup->alpha = useAlphaFade ? 0.0f : 1.0f;
    gameObject().SetActive(true);
    if (useAlphaFade || Moves()) Animate(1, SHOWN_POSITION, showAlphaFadeEasing, showMoveEasing);
    show.Invoke();
  } else {
    // Also taken when the group is already visible: a repeated Show cuts a running show short at
    // its end values and raises no event.
    canvasGroup->alpha = 1;
    if (Moves()) moveRoot->set_anchoredPosition(SHOWN_POSITION);
  }
  // Set after the event, so handlers of show still read IsHidden() as true.
  hidden = false;
}

void UIGroup::Hide(bool animate) {
  canvasGroup->interactable = false;
  canvasGroup->blocksRaycasts = false;
  TweenExtensionMethods::SafeKill(animationSequence);
  if (hidden || !animate) {
    canvasGroup->alpha = 0;
    if (Moves()) moveRoot->set_anchoredPosition(moveHiddenShift);
  } else {
    // Without a fade or a slide nothing follows: transparent at once.
    canvasGroup->alpha = useAlphaFade || Moves() ? 1.0f : 0.0f;
    if (useAlphaFade || Moves()) Animate(0, moveHiddenShift, hideAlphaFadeEasing, hideMoveEasing);
    hide.Invoke();
  }
  hidden = true;
}

}  // namespace hollin
