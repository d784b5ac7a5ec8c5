/*
 * Passes clicks on to listeners and animates the tab between its focused and resting look. A click
 * does not change the focus here; that comes from outside through SetFocus.
 */
#include "ui/tabs/tab.h"

#include "frame/hooks/frame_hooks.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/tween/canvas_shortcuts.h"
#include "platform/tween/transform_shortcuts.h"

namespace hollin {

void Tab::Start() {
  Hook<ITutorialHook>::Get().RegisterButton(*this);
}

void Tab::OnDestroy() {
  move_.Kill();
  color_.Kill();
  Hook<ITutorialHook>::Get().UnRegisterButton(*this);
}

void Tab::SetActive(bool active) {
  gameObject().SetActive(active);
}

void Tab::OnPointerClick(platform::ui::PointerEventData& /*eventData*/) {
  // Locks clicks only: SetFocus still works on a tab that is not interactable.
  if (!Interactable) return;
  animateClick.Invoke();
  OnClick.Invoke(*this);
}

void Tab::SetFocus(bool focused) {
  focusChanged.Invoke(focused);
  // Two live tweens would both write the height, so the old one ends first; the new one starts
  // from wherever the tab stands.
  move_.Kill();
  if (moveTransform) {
    move_ = platform::tween::DOLocalMoveY(*moveTransform, focused ? moveOffset : 0, moveDuration)
                .SetEase(moveEasing);
  }
  color_.Kill();
  if (colorImage) {
    color_ = platform::tween::DOColor(*colorImage, focused ? colorFocus : colorDefault, colorDuration)
                 .SetEase(colorEasing);
  }
  if (icon) icon->set_color(focused ? iconFocus : iconDefault);
}

}  // namespace hollin
