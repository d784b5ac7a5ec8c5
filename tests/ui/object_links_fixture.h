#pragma once
// Object links on a headless engine with the GameObjectService started, and linked objects made by name.
// The registry's map lives for the whole process, so each test uses link names of its own.

#include <string>

#include "../support/game_services_fixture.h"
#include "platform/engine/game_object.h"
#include "ui/links/game_object_linker.h"
#include "ui/links/game_object_service.h"

namespace hollin::testing {

class ObjectLinksFixture : public GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    service = &StartService<GameObjectService>();
  }

  // An object named `name` whose linker has `linkName` before it awakes.
  GameObjectLinker& MakeLinked(const std::string& name, const std::string& linkName,
                               platform::Transform* parent = nullptr) {
    platform::GameObject& object = platform::GameObject::Create(name, parent);
    object.SetActive(false);
    GameObjectLinker& linker = object.AddComponent<GameObjectLinker>();
    linker.LinkName = linkName;
    object.SetActive(true);
    return linker;
  }

  GameObjectService* service = nullptr;
};

}  // namespace hollin::testing
