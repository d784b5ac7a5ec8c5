#pragma once
// Scrolls the scroll view on its object to centre a child, over a given time; any finger going down
// stops the scroll where it is. The scroll view is looked up at every use; without one it does nothing.

#include "platform/engine/math/vector2.h"
#include "platform/engine/scene_component.h"
#include "platform/tween/sequence.h"

namespace platform::touch {
class Finger;
}
namespace platform::ui {
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace hollin {

class ScrollRectHelper : public platform::SceneComponent {
 public:
  platform::ui::RectTransform* Content() const;

  void ScrollTo(const platform::ui::RectTransform& child, float speedInSecond);
  // Ends a scroll: no longer listens for fingers, and stops the tweens.
  void Reached();
  void SetScrollPosition(platform::Vector2 position);
  platform::Vector2 GetScrollPosition() const;
  // Back to the top.
  void Reset();

 protected:
  void OnDestroy() override { Reached(); }

 private:
  platform::ui::ScrollRect* scrollRect() const;
  void OnFingerDown(platform::touch::Finger& finger);
  void KillSequence();

  platform::tween::Sequence sequence_;
};

}  // namespace hollin
