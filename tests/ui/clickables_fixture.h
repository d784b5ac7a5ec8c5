#pragma once
// Clickables on a headless engine with a signal bus, a tutorial double that hands the clickables'
// registrations to a ButtonsManager, and controls made by name.

#include <string>
#include <vector>

#include "../support/game_services_fixture.h"
#include "frame/hooks/frame_hooks.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "ui/clickables/buttons_manager.h"
#include "ui/clickables/clickable_button.h"
#include "ui/links/game_object_linker.h"

namespace hollin::testing {

class TutorialDouble : public ITutorialHook {
 public:
  bool Exists() const override { return true; }
  bool IsTutorialRunning() const override { return running; }
  void RegisterButton(platform::SceneComponent& clickable) override {
    calls.push_back("register " + clickable.name());
    if (auto* target = dynamic_cast<IClickable*>(&clickable); target && manager) manager->Register(*target);
  }
  void UnRegisterButton(platform::SceneComponent& clickable) override {
    calls.push_back("unregister " + clickable.name());
    if (auto* target = dynamic_cast<IClickable*>(&clickable); target && manager) manager->Unregister(*target);
  }

  bool running = false;
  ButtonsManager* manager = nullptr;
  std::vector<std::string> calls;
};

class ClickablesFixture : public GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    StartService<SignalBusService>();
    tutorial.manager = &manager;
    Hook<ITutorialHook>::Set(&tutorial);
  }

  void TearDown() override {
    Hook<ITutorialHook>::Reset();
    GameServicesFixture::TearDown();
  }

  // An inactive UI object named `name`; the caller adds components and activates it.
  static platform::GameObject& MakeInactive(const std::string& name) {
    platform::GameObject& object = platform::ui::CreateUiObject(name);
    object.SetActive(false);
    return object;
  }

  // A button with its clickable (and a linker when `linkName` is given), awake; it starts next frame.
  ClickableButton& MakeButton(const std::string& name, const std::string& linkName = "") {
    platform::GameObject& object = MakeInactive(name);
    object.AddComponent<platform::ui::Button>();
    ClickableButton& clickable = object.AddComponent<ClickableButton>();
    if (!linkName.empty()) object.AddComponent<GameObjectLinker>().LinkName = linkName;
    object.SetActive(true);
    return clickable;
  }

  // Destroys the object at the end of the next frame.
  void DestroyNow(platform::Component& component) {
    platform::Object::Destroy(&component.gameObject());
    Step();
  }

  TutorialDouble tutorial;
  ButtonsManager manager;
};

}  // namespace hollin::testing
