#pragma once
// The game services fixture for the save layer: also empties the backend slots of the remote
// configuration and the server time, which a test may have pointed at a fake.

#include "save/remote_config/remote_config_service.h"
#include "save/server_time/server_time_service.h"
#include "tests/support/game_services_fixture.h"

namespace hollin::testing {

class SaveServicesFixture : public GameServicesFixture {
 protected:
  void TearDown() override {
    Services::Clear();
    RemoteConfigService::SetSource(nullptr);
    ServerTimeService::SetSource(nullptr);
    GameServicesFixture::TearDown();
  }
};

}  // namespace hollin::testing
