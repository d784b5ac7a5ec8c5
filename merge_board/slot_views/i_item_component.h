#pragma once
// The slot view component that draws the slot's item: the item module sets its picture and state at
// every refresh, the generator module greys it and overrides its outline, the drag preview lights it
// up as a merge target, and the queued effects play its short animations.

#include <functional>
#include <string>

#include "platform/engine/math/vector3.h"

namespace platform {
class Transform;
}

namespace hollin {

class MergeItem;

class IItemComponent {
 public:
  virtual ~IItemComponent() = default;
  // The picture shown; empty for none.
  virtual const std::string& Sprite() const = 0;
  // Each of these three first resets the picture: no grey, no outline, no glow, no nudge.
  virtual void SetItem(const MergeItem& item) = 0;
  virtual void SetBlocked(const MergeItem& item) = 0;
  virtual void SetLocked() = 0;
  virtual void SetGrayscale(bool on) = 0;
  // Ignored once EnableHighlightOverride ran, until the next reset.
  virtual void SetDefaultHighlight(bool on) = 0;
  virtual void EnableHighlightOverride(bool isDefault) = 0;
  // `distance`: between the dragged item and this one while on, else 0.
  virtual void SetGlowHighlight(bool on, float distance) = 0;
  virtual void PlayPunchScaleAnimation() = 0;
  virtual void PlayPunchPositionAnimation() = 0;
  virtual void PlayWobbleAnimation() = 0;
  virtual void PlayNudgeAnimation(int count) = 0;
  // Punches `itemRoot` away from `origin` (a world position), later the farther it is; `onStart` runs
  // when the punch starts. The root is back at its slot's origin when the punch ends or is stopped.
  virtual void PlayPunchItemRoot(platform::Transform& itemRoot, platform::Vector3 origin,
                                 std::function<void()> onStart) = 0;
};

}  // namespace hollin
