#pragma once
// A scene view that fades its canvas group and slides its move root in and out. The durations, the
// slide offset and the easings are designer values. A view hidden before it was ever shown (hide on
// awake) hides at once.

#include "frame/scenes/scene_view.h"
#include "platform/engine/event.h"
#include "platform/engine/math/vector3.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace platform {
class Transform;
}
namespace platform::ui {
class CanvasGroup;
}

namespace hollin {

class AnimatedSceneViewBase : public SceneViewBase {
 public:
  // Wired by the scene builder; either may be absent.
  platform::ui::CanvasGroup* canvasGroup = nullptr;
  platform::Transform* moveRoot = nullptr;

  float fadeInDuration = 0.2f;
  float fadeOutDuration = 0.1f;
  // Where the move root starts a show and ends a hide, relative to its resting place.
  platform::Vector3 slideOffset{0, -50, 0};
  platform::tween::Ease showEase = platform::tween::Ease::OutQuad;
  platform::tween::Ease hideEase = platform::tween::Ease::InQuad;
  // Seconds after the fade-in before the view takes input; <= 0: at once. Set by the generic popup.
  float interactivityDelay = 0;

  // After a show's fade-in.
  platform::Event<> OnFadeInComplete;

  void ShowView() override;
  void HideView() override;

 private:
  void StopAnimations();
  void CaptureRest();
  void SetInteractable(bool value);
  void FinishHide();

  platform::tween::Tween fade_;
  platform::tween::Tween slide_;
  platform::tween::Tween interactivity_;
  platform::Vector3 rest_{};
  bool restCaptured_ = false;
  bool shown_ = false;
};

template <class TView, class TController>
using AnimatedSceneView = ASceneView<TView, TController, AnimatedSceneViewBase>;

}  // namespace hollin
