#pragma once
// Toasts: a short text shown over a scene object through the screen notifications scene. Reached
// through Hook<IScreenNotificationsHook>; the scene installs itself when it exists. Until then nothing
// is shown.

#include <string>

#include "platform/engine/math/color.h"

namespace platform {
class Transform;
}

namespace hollin {

struct NotificationConfig {
  std::string message;
  // Shown over this object's screen position; the screen centre when null.
  platform::Transform* displayOverUIElement = nullptr;
  platform::Color backgroundColor{0, 0, 0, 0};
  platform::Color textColor{1, 1, 1, 1};
  bool showBackGround = true;
  float overrideFontSize = 0;
  std::string fontMaterialOverride;
};

class IScreenNotificationsHook {
 public:
  virtual ~IScreenNotificationsHook() = default;
  // The board toasts take the notifications view's board text colour and font material.
  virtual platform::Color DefaultBoardNotificationLabelColor() const { return {1, 1, 1, 1}; }
  virtual std::string DefaultBoardNotificationMaterial() const { return {}; }
  virtual void DisplayNotification(const NotificationConfig& /*config*/) {}
};

}  // namespace hollin
