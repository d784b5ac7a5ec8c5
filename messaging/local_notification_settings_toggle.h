#pragma once
// One switch of the settings' notifications tab: the group's name, its switch and the group id whose
// device preference it writes. Dimmed while the device has not granted notification permission.

#include <string>

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class CanvasGroup;
class Text;
class Toggle;
}  // namespace platform::ui

namespace hollin {

class LocalNotificationSettingsToggle : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::Text> label;
  platform::Ptr<platform::ui::Toggle> toggle;
  platform::Ptr<platform::ui::CanvasGroup> canvasGroup;
  std::string groupId;
};

}  // namespace hollin
