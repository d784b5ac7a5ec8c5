#pragma once
// A headless engine with a 400 × 800 screen at 200 dpi (one screen pixel is one reference pixel) and a
// touch library; events of the library are logged as "down 0", "tap -1", "gesture 2", ...

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"
#include "platform/testing/input_sim.h"
#include "platform/touch/touch_library.h"

namespace platform::touch::testing {

class TouchFixture : public platform::testing::EngineFixture {
 protected:
  void Configure(EngineOptions& options) override {
    options.device.screenWidth = 400;
    options.device.screenHeight = 800;
    options.device.dpi = 200;
  }

  void SetUp() override {
    EngineFixture::SetUp();
    GameObject& object = GameObject::Create("TouchLibrary");
    Object::DontDestroyOnLoad(object);
    library = &object.AddComponent<TouchLibrary>();
    input = std::make_unique<platform::testing::InputSim>(engine());
  }

  // Logs every event of the library from now on.
  void Listen() {
    auto finger = [this](const char* kind) {
      return Delegate<void(Finger&)>::FromLambda(
          [this, kind](Finger& f) { log.push_back(std::string(kind) + " " + std::to_string(f.Index)); });
    };
    TouchLibrary::OnFingerDown += finger("down");
    TouchLibrary::OnFingerUpdate += finger("update");
    TouchLibrary::OnFingerUp += finger("up");
    TouchLibrary::OnFingerTap += finger("tap");
    TouchLibrary::OnFingerSwipe += finger("swipe");
    TouchLibrary::OnGesture +=
        Delegate<void(const std::vector<Finger*>&)>::FromLambda([this](const std::vector<Finger*>& fingers) {
          log.push_back("gesture " + std::to_string(fingers.size()));
        });
  }

  void SetDpi(float dpi) {
    DeviceProfile profile = Device::profile();
    profile.dpi = dpi;
    Device::Set(profile);
  }

  TouchLibrary* library = nullptr;
  std::unique_ptr<platform::testing::InputSim> input;
  std::vector<std::string> log;
};

}  // namespace platform::touch::testing
