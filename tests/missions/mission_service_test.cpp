// The mission service's choice of graph: the remote value names a graph the configs hold, or the game
// keeps its own.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "missions/service/mission_service.h"
#include "tests/missions/real_content_fixture.h"

namespace hollin {
namespace {

struct RemoteValues final : IRemoteValuesHook {
  std::string graphName;
  std::string GetStringValue(std::string_view key) const override {
    return key == MissionService::REMOTE_GRAPH_NAME_KEY ? graphName : std::string();
  }
};

class MissionGraphChoice : public testing::RealContentFixture {
 protected:
  void TearDown() override {
    Hook<IRemoteValuesHook>::Reset();
    RealContentFixture::TearDown();
  }
};

TEST_F(MissionGraphChoice, TheRemoteGraphIsTakenOnlyWhenTheConfigsHoldIt) {
  struct Case {
    const char* remote;
    const char* chosen;
  };
  const Case cases[] = {
      {"MarketGraph", "MarketGraph"}, {"NoSuchGraph", "MissionGraph"}, {"", "MissionGraph"}};
  RemoteValues remote;
  Hook<IRemoteValuesHook>::Set(&remote);
  for (const Case& c : cases) {
    remote.graphName = c.remote;
    if (!ConfigService::Exists()) StartService<ConfigService>();
    MissionService& service = StartService<MissionService>();
    EXPECT_EQ(service.GraphName(), c.chosen) << c.remote;
    ASSERT_NE(service.GetMissionManager(), nullptr) << c.remote;
    // The manager walks the chosen graph: the market's first mission or the intro's.
    service.Refresh();
    const char* first = std::string_view(c.chosen) == "MarketGraph" ? "market_01" : "intro_01";
    EXPECT_NE(service.GetActiveMissionById(first), nullptr) << c.remote;
    Services::Clear();
  }
}

}  // namespace
}  // namespace hollin
