/*
 * Boots the game, opens two probe scenes, reloads, and checks what is closed, in which order, and
 * what is still there after the second boot. The probe scenes and a probe service write their ends
 * into one shared event list, which the fixture clears before each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/boot/reference_service.h"
#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_view.h"
#include "frame/services/abstract_service.h"
#include "frame/signals/signal_bus_service.h"
#include "platform/engine/game_object.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/ptr.h"
#include "tests/app/game_boot_fixture.h"

namespace hollin {
namespace {

std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

// A service placed in the boot by the test, counting its lives.
class ReloadProbeService final : public AbstractService<ReloadProbeService> {
 public:
  // Counts constructions over the whole process, so it shows how many boots created the service;
  // SetUp sets it back to zero.
  static inline int created = 0;
  ReloadProbeService() { ++created; }
  void Dispose() override {
    Events().push_back("dispose ReloadProbeService");
    AbstractService::Dispose();
  }
};

template <int N>
class ProbeView;

// The number makes each instance a class of its own with its own scene, so two probes can be open
// at once and be told apart in the event list.
template <int N>
class ProbeSceneController final : public ASceneController<ProbeSceneController<N>, ProbeView<N>> {
 protected:
  void OnDispose() override { Events().push_back("close " + std::to_string(N)); }
};

template <int N>
class ProbeView final : public ASceneView<ProbeView<N>, ProbeSceneController<N>> {};

template <int N>
void BuildProbeScene(platform::Scene&) {
  platform::GameObject::Create("Probe").AddComponent<ProbeView<N>>();
}

using FirstProbe = ProbeSceneController<1>;
using SecondProbe = ProbeSceneController<2>;

PLATFORM_SCENE(FirstProbe::Ref().sceneName.c_str(), &BuildProbeScene<1>);
PLATFORM_SCENE(SecondProbe::Ref().sceneName.c_str(), &BuildProbeScene<2>);

class BootReloadTest : public testing::GameBootFixture {
 protected:
  void SetUp() override {
    GameBootFixture::SetUp();
    Events().clear();
    ReloadProbeService::created = 0;
    BootTable::InsertAfter("FeatureService", ServiceEntry<ReloadProbeService>("ReloadProbeService"));
  }

  // A failed ASSERT leaves just this helper and not the calling test, which is why the test checks
  // for the first controller itself.
  void LoadProbe(const SceneRef& scene) {
    auto load = SceneHandler::LoadController(scene);
    ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }));
    load.GetResult();
  }
};

TEST_F(BootReloadTest, ClosesNewestFirstDisposesEverythingKeepsOnlyPrefsAndFilesAndBootsAgain) {
  ASSERT_TRUE(Boot());
  LoadProbe(FirstProbe::Ref());
  LoadProbe(SecondProbe::Ref());
  ASSERT_NE(FirstProbe::Get(), nullptr);

  platform::PlayerPrefs::SetInt("reload_probe", 7);
  const auto file = dataDir() / "reload_probe.json";
  std::ofstream(file) << "{}";
  auto& persistent = platform::GameObject::Create("PersistentProbe");
  ReferenceService::Get().RegisterPersistent(persistent);
  platform::Ptr<platform::GameObject> persistentHandle(&persistent);

  BootSceneController::Reload();
  // Checked with no frame in between, so the teardown has to be finished when Reload returns.
  EXPECT_EQ(Services::Count(), 0u);
  EXPECT_EQ(SceneHandler::Controllers().size(), 0u);
  // The scene opened last closes first, and scenes close before services are disposed, so a
  // closing scene can still reach its services.
  const std::vector<std::string> expected = {"close 2", "close 1", "dispose ReloadProbeService"};
  EXPECT_EQ(Events(), expected);

  ASSERT_TRUE(RunUntilLoaded());
  EXPECT_FALSE(persistentHandle) << "persistent objects go with the run";
  // One for each boot: the inserted entry outlives the reload and creates the service again.
  EXPECT_EQ(ReloadProbeService::created, 2);
  EXPECT_EQ(FirstProbe::Get(), nullptr);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("reload_probe"), 7);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_TRUE(SignalBusService::Exists());
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

}  // namespace
}  // namespace hollin
