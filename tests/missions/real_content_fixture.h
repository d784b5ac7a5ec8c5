#pragma once
// The game's real content loaded through the config service, with every type its collection lists.

#include <string>

#include "conditions/conditions_types.h"
#include "economy/economy_types.h"
#include "frame/configs/config_service.h"
#include "frame/configs/frame_config_types.h"
#include "merge_board/merge_board_types.h"
#include "missions/graph/mission_graph.h"
#include "missions/missions_types.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "tests/support/game_services_fixture.h"
#include "tests/support/game_types.h"
#include "ui/ui_types.h"

namespace hollin::testing {

class RealContentFixture : public GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    testing::RegisterAllGameTypes();
    platform::ContentRoot::SetPath(std::string(HOLLIN_SOURCE_DIR) + "/content");
    platform::ConfigsCollection::Reload();
    configs_ = &StartService<ConfigService>();
  }
  void TearDown() override {
    GameServicesFixture::TearDown();
    platform::ContentRoot::SetPath({});
    platform::ConfigsCollection::Reload();
  }

  // The config service's copy, as the mission service reads it.
  MissionGraph& Graph() { return const_cast<MissionGraph&>(configs_->Load<MissionGraph>("MissionGraph")); }

  ConfigService* configs_ = nullptr;
};

}  // namespace hollin::testing
