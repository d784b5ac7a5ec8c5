#pragma once
// A switch of the settings' customisation section over one device preference: shown from the
// preference (default defaultValue) when created; a change plays btn_confirm, stores 1 or 0 and only then
// raises OnValueChanged, so listeners read the new value.

#include <string>

#include "platform/engine/event.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Toggle;
}

namespace hollin {

class AudioService;

class CustomisationSettingsToggle : public platform::SceneComponent {
 public:
  std::string customisationOptionCode;
  bool defaultValue = true;
  platform::Ptr<platform::ui::Toggle> toggle;
  platform::Event<bool> OnValueChanged;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnToggleChanged(bool on);

  AudioService* audio_ = nullptr;
  bool audioLookedUp_ = false;
};

}  // namespace hollin
