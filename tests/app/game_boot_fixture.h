#pragma once
// The boot fixture with the whole game composed: the app's boot table and types, as `hollin` runs
// them. Teardown goes back to the frame alone and empties the save layer's backend slots.

#include "app/game_boot.h"
#include "save/remote_config/remote_config_service.h"
#include "save/server_time/server_time_service.h"
#include "tests/frame/boot_test_support.h"

namespace hollin::testing {

class GameBootFixture : public BootFixture {
 protected:
  void SetUp() override {
    BootFixture::SetUp();
    app::InstallGame();
  }

  void TearDown() override {
    Services::Clear();
    RemoteConfigService::SetSource(nullptr);
    ServerTimeService::SetSource(nullptr);
    app::UninstallGame();
    BootFixture::TearDown();
  }
};

}  // namespace hollin::testing
