#pragma once
// The notifications tab of the settings screen: the container that holds one switch per notification
// group and the template the switches are made from. Wired by the settings scene's builder.

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class Prefab;
}
namespace platform::ui {
class RectTransform;
}

namespace hollin {

class SettingsNotificationsTabView : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::RectTransform> contentContainer;
  // Its root carries a LocalNotificationSettingsToggle.
  const platform::Prefab* localNotificationSettingsToggleTemplate = nullptr;
};

}  // namespace hollin
