#pragma once
// One group of HUD elements that shows or hides with the UI state. It registers itself with the UI
// service when it is created (if the service exists) and unregisters when it is destroyed; the service
// refuses a group whose groupName is empty or "None".
//
// An animated show or hide fades the canvas group and slides moveRoot, as far as the flags ask; either
// way the group ends fully visible after a show and fully transparent after a hide.

#include <string>

#include "platform/engine/event.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scene_component.h"
#include "platform/tween/ease.h"
#include "platform/tween/sequence.h"

namespace platform::ui {
class CanvasGroup;
class RectTransform;
}  // namespace platform::ui

namespace hollin {

class UIGroup : public platform::SceneComponent {
 public:
  // Wired by the scene builder.
  std::string groupName;  // a UIGroupName member's name
  float duration = 0.3f;
  bool useAlphaFade = true;
  platform::tween::Ease showAlphaFadeEasing = platform::tween::Ease::InOutSine;
  platform::tween::Ease hideAlphaFadeEasing = platform::tween::Ease::InOutSine;
  bool useMove = false;
  platform::ui::RectTransform* moveRoot = nullptr;
  platform::Vector2 moveHiddenShift{0, 0};
  platform::tween::Ease showMoveEasing = platform::tween::Ease::OutBack;
  platform::tween::Ease hideMoveEasing = platform::tween::Ease::InBack;
  // Raised when an animated show or hide starts.
  platform::Event<> show;
  platform::Event<> hide;
  // The state at creation, then the current one.
  bool hidden = false;
  // The group's own canvas group unless the builder sets another.
  platform::ui::CanvasGroup* canvasGroup = nullptr;

  void Show(bool animate);
  void Hide(bool animate);
  bool IsHidden() const { return hidden; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool Moves() const;
  // The fade and the slide towards `alpha` and `position`, together.
  void Animate(float alpha, platform::Vector2 position, platform::tween::Ease fadeEasing,
               platform::tween::Ease moveEasing);

  platform::tween::Sequence animationSequence;
};

}  // namespace hollin
