#pragma once
// The settings' customisation section: the shadows switch applies at once (GraphicsQualityHelper::
// SetShadows) and the frame-rate switch re-applies the target frame rate from its preference. Both
// switches store their preference before they report, so the handlers see the new value.

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace hollin {

class CustomisationSettingsToggle;

class SettingsCustomisationTabView : public platform::SceneComponent {
 public:
  platform::Ptr<CustomisationSettingsToggle> shadowsToggle;
  platform::Ptr<CustomisationSettingsToggle> highFpsToggle;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnShadowsChanged(bool on);
  void OnHighFpsChanged(bool on);
};

}  // namespace hollin
