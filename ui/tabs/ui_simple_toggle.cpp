/*
 * Flips a flag and its sprite on button clicks, listening only between OnEnable and OnDisable.
 */
#include "ui/tabs/ui_simple_toggle.h"

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"

namespace hollin {

void UISimpleToggle::OnEnable() {
  if (button) button->onClick += platform::Delegate<void()>::From(this, &UISimpleToggle::OnClicked);
}

void UISimpleToggle::OnDisable() {
  // Matches the handler added in OnEnable; left in place, re-enabling would make one click flip
  // twice.
  if (button) button->onClick -= platform::Delegate<void()>::From(this, &UISimpleToggle::OnClicked);
}

void UISimpleToggle::OnClicked() {
  isToggle = !isToggle;
  if (image) image->set_sprite(isToggle ? pressedSprite : defaultSprite);
}

}  // namespace hollin
