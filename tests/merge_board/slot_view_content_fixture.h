#pragma once
// The game's own content (not a fixture) loaded through ConfigService, for tests that build the slot
// view components from the templates it names.

#include <string>

#include "frame/configs/config_service.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/render/sprites.h"
#include "tests/support/game_services_fixture.h"
#include "tests/support/game_types.h"

namespace hollin::testing {

class SlotViewContentTest : public GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    RegisterAllGameTypes();
    platform::ContentRoot::SetPath(std::string(HOLLIN_SOURCE_DIR) + "/content");
    configs_ = &StartService<ConfigService>();
    platform::ConfigsCollection::Reload();
  }
  void TearDown() override {
    GameServicesFixture::TearDown();
    platform::ContentRoot::SetPath({});
    platform::ConfigsCollection::Reload();
    platform::render::Sprites::Reset();
  }

  ConfigService* configs_ = nullptr;
};

}  // namespace hollin::testing
