#pragma once
// The input service started on the game's content, with the boot's event system, remote values that a
// test sets, and the development build switched on (so long-held locks are logged).

#include <map>
#include <string>

#include "../support/game_services_fixture.h"
#include "../support/game_types.h"
#include "frame/configs/config_overrides_service.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/services/application_lifecycle.h"
#include "platform/canvas/event_system.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "ui/input/input_service.h"

namespace hollin::testing {

class RemoteValuesDouble : public IRemoteValuesHook {
 public:
  std::string GetStringValue(std::string_view key) const override {
    const auto found = values.find(std::string(key));
    return found == values.end() ? std::string() : found->second;
  }
  std::map<std::string, std::string> values;
};

class InputFixture : public GameServicesFixture {
 protected:
  // One screen pixel is one reference pixel.
  void Configure(platform::EngineOptions& options) override {
    options.isDevelopmentBuild = true;
    options.device.screenWidth = 400;
    options.device.screenHeight = 800;
    options.device.dpi = 200;
  }

  void SetUp() override {
    GameServicesFixture::SetUp();
    RegisterAllGameTypes();
    ApplicationLifecycle::Create();  // carries the frames to the services
    Hook<IRemoteValuesHook>::Set(&remote);
  }

  void TearDown() override {
    GameServicesFixture::TearDown();
    Hook<IRemoteValuesHook>::Reset();
  }

  // The config service, the remote overrides, then the input service, as the boot orders them.
  InputService& StartInput() {
    StartService<ConfigService>();
    StartService<ConfigOverridesService>();
    InputService& input = StartService<InputService>();
    eventSystem = &platform::GameObject::Create("EventSystem").AddComponent<platform::ui::EventSystem>();
    Hook<IInputHook>::Get().RegisterEventSystem(eventSystem);
    return input;
  }

  RemoteValuesDouble remote;
  platform::ui::EventSystem* eventSystem = nullptr;
};

}  // namespace hollin::testing
