#pragma once
// A tab of a TabGroup, lockable by the tutorial like any button: it announces itself to the tutorial
// when it starts and takes itself back when destroyed. A click while interactable runs animateClick,
// then raises OnClick with the tab. SetFocus slides the tab to its focused (or resting) height, tweens
// its colour and sets its icon's colour at once; the animation values are scene content.

#include "platform/canvas/event_interfaces.h"
#include "platform/engine/event.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "ui/clickables/a_clickable.h"

namespace platform::ui {
class Image;
class RectTransform;
}  // namespace platform::ui

namespace hollin {

class Tab : public AClickable, public platform::ui::IPointerClickHandler {
 public:
  // Move animation: the local height of moveTransform is moveOffset when focused, 0 when not.
  platform::Ptr<platform::ui::RectTransform> moveTransform;
  float moveOffset = 0;
  float moveDuration = 0.2f;
  platform::tween::Ease moveEasing = platform::tween::Ease::OutQuad;
  // Colour animation.
  platform::Ptr<platform::ui::Image> colorImage;
  platform::Color colorFocus{1, 1, 1, 1};
  platform::Color colorDefault{0.8f, 0.8f, 0.8f, 1};
  float colorDuration = 0.2f;
  platform::tween::Ease colorEasing = platform::tween::Ease::OutQuad;
  // Set without animation.
  platform::Ptr<platform::ui::Image> icon;
  platform::Color iconFocus{1, 1, 1, 1};
  platform::Color iconDefault{0.8f, 0.8f, 0.8f, 1};

  platform::Event<bool> focusChanged;
  platform::Event<> animateClick;

  bool Interactable = true;

  void AddOnClick(ClickHandler handler) override { OnClick += std::move(handler); }
  void RemoveOnClick(const ClickHandler& handler) override { OnClick -= handler; }
  void Enable() override { Interactable = true; }
  void Disable() override { Interactable = false; }
  void SetActive(bool active);
  void SetFocus(bool focused);

  void OnPointerClick(platform::ui::PointerEventData& eventData) override;

  platform::Event<IClickable&> OnClick;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::tween::Tween move_;
  platform::tween::Tween color_;
};

}  // namespace hollin
