// Currency flights as particles: how many particles a gain shows, each particle's death one arrival
// worth its share, the particles on their way from the source to the counter, the counter's target
// going away mid-flight, and a flight of no particles.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/currency/currencies_config.h"
#include "economy/doobering/currency_ui_doobering_agent.h"
#include "economy/doobering/doobering_agent_config_value.h"
#include "economy/doobering/doobering_agent_project_references_resolver.h"
#include "economy/doobering/doobering_operation.h"
#include "economy/energy/energy_config.h"
#include "frame/configs/config_service.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "tests/economy/doobering_fixture.h"
#include "tests/support/game_types.h"
#include "ui/particles/canvas_particle_system.h"

namespace hollin {
namespace {

using platform::GameObject;

// Checks flights from the number of particles down to the pixels they are drawn at, then the
// flight settings in the game's content. The fixture places a source and a counter on screen,
// registers the counter as the target for coins and starts flights through the shared flight
// manager. Tests step frames by hand and read the operation for progress and the particle meshes
// for positions. The content test uses no flight at all: it loads the real configs and inspects
// the particle settings found in them.
TEST(CurrencyFlightCounts, FewParticlesForSmallGainsAndSlowerGrowthAbove20UpToTheLimit) {
  CurrencyUiDooberingAgentConfig config;
  // Far above the largest expected count, 196, so the limit does not cut the growth being checked
  // here.
  config.entitiesLimit = 1000;
  const std::pair<int, int> cases[] = {{1, 1},    {20, 20},   {21, 21},   {30, 26},
                                       {100, 47}, {500, 123}, {1000, 196}};
  for (const auto& [amount, count] : cases)
    EXPECT_EQ(config.GetEntitiesCountForAmount(amount), count) << amount;
  // The limit is applied last: 100 would give 47 particles and is cut to 30, and a limit of 0
  // gives none.
  config.entitiesLimit = 30;
  EXPECT_EQ(config.GetEntitiesCountForAmount(100), 30);
  config.entitiesLimit = 0;
  EXPECT_EQ(config.GetEntitiesCountForAmount(100), 0);
}

class CurrencyFlights : public testing::ScreenFlightsFixture {
 protected:
  void SetUp() override {
    ScreenFlightsFixture::SetUp();
    config.monitorTargetTransform = true;
    config.entitiesLimit = 30;
    config.effectTemplate.name = "DooberParticlesCoins";
    config.projectReferencesResolver = &resolver;
    source = &At("Slot", 100, 100);
    counter = &At("Counter", 300, 700);
    target = &counter->gameObject().AddComponent<SimpleDooberingTarget>();
    target->target = counter;
    // The group and currency ids are set before the announcement, because the registry finds a
    // target by this pair.
    target->Configure("CurrencyUi", "SoftCurrency");
    Announce(*target, true);
  }
  platform::Transform& At(const char* name, float x, float y) { return UiAt(name, x, y); }
  // Starts a flight from the slot to the counter with the config as it is at the call, so a test
  // changes the config first.
  std::shared_ptr<DooberingOperation> Fly(int amount) {
    return manager->Doober(source, target, amount, config);
  }
  // The drawn particles of the flight, in screen pixels.
  std::vector<platform::Vector3> Particles() const {
    // Gathers mesh corners, not centres, so one particle adds four points. Systems are searched in
    // the whole scene, so two flights at once would be mixed.
    std::vector<platform::Vector3> points;
    for (CanvasParticleSystem* graphic : CanvasParticleSystems()) {
      for (const auto& vertex : graphic->mesh().vertices)
        points.push_back(graphic->transform().TransformPoint(vertex.position));
    }
    return points;
  }
  static std::vector<CanvasParticleSystem*> CanvasParticleSystems() {
    return platform::Object::FindObjectsOfType<CanvasParticleSystem>();
  }

  CurrencyUiDooberingAgentConfig config;
  // Plain pointers to components owned by their game objects; they must not be used after those
  // objects are destroyed.
  platform::Transform* source = nullptr;
  platform::Transform* counter = nullptr;
  SimpleDooberingTarget* target = nullptr;
};

TEST_F(CurrencyFlights, AGainOf100FliesAs30ParticlesThatLandWhenTheyDie) {
  int hits = 0;
  target->onEntityHit.Add(platform::Event<>::Handler::FromLambda([&hits] { ++hits; }));
  auto operation = Fly(100);
  // 100 is more than the 30 particles allowed, so each stands for 100 / 30, about 3.33.
  EXPECT_FLOAT_EQ(operation->entityValue, 100.0f / 30);
  // A frame of zero length lets the flight start before time is counted, so the next 24 frames are
  // 0.4 s.
  Step(1, 0.0);
  Step(24, 1.0 / 60);  // 0.4 s of the 0.8 s flight
  const std::vector<platform::Vector3> points = Particles();
  ASSERT_EQ(points.size(), 4u * 30) << "one quad per particle";
  for (const platform::Vector3& p : points) {
    // The margin of 28 pixels leaves room for the corners of a quad around its centre: x may run
    // from 72 to 328 and y from 72 to 728.
    EXPECT_GT(p.x, 100 - 28) << "between the slot and the counter";
    EXPECT_LT(p.x, 300 + 28);
    EXPECT_GT(p.y, 100 - 28);
    EXPECT_LT(p.y, 700 + 28);
  }
  EXPECT_EQ(operation->CompletedValue(), 0) << "nothing landed yet";
  // Brings the total to 54 frames, 0.9 s, which is past the 0.8 s flight.
  Step(30, 1.0 / 60);
  EXPECT_TRUE(operation->IsCompleted());
  EXPECT_EQ(hits, 31) << "one hit per particle and one at the end";
  EXPECT_TRUE(Particles().empty());
}

TEST_F(CurrencyFlights, ACounterThatGoesAwayEndsTheFlightAtOnceUnlessAnotherTakesItsPlace) {
  auto operation = Fly(50);
  Step(10, 1.0 / 60);
  // Another counter of the same currency takes over when this one is hidden.
  platform::Transform& other = At("OtherCounter", 50, 700);
  auto& second = other.gameObject().AddComponent<SimpleDooberingTarget>();
  second.target = &other;
  second.Configure("CurrencyUi", "SoftCurrency");
  // The second counter is announced before the first is withdrawn, so the pair has a receiver
  // throughout the swap.
  Announce(second, true);
  Announce(*target, false);
  counter->gameObject().SetActive(false);
  Step(2, 1.0 / 60);
  EXPECT_FALSE(operation->IsCompleted());
  // The running operation is moved to the new counter; no new flight is started.
  EXPECT_EQ(operation->dooberingTarget, &second);

  // The first counter was withdrawn earlier, so now the pair has no receiver left.
  Announce(second, false);
  other.gameObject().SetActive(false);
  Step(2, 1.0 / 60);
  // Only 14 frames, about 0.23 s, have run, so the flight cannot have ended by landing.
  EXPECT_TRUE(operation->IsCompleted()) << "no counter left: the balance shows at once";
  EXPECT_TRUE(Particles().empty());
}

TEST_F(CurrencyFlights, AFlightOfNoParticlesCompletesAtOnce) {
  config.entitiesLimit = 0;
  auto operation = Fly(40);
  // No frame is stepped in between: the operation is already complete when the call returns.
  EXPECT_TRUE(operation->IsCompleted());
}

// Every particle flight of the game's content shows at least one particle (a limit of 0 would leave
// its counter short for good) and names an effect that exists.
class ParticleFlightContent : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    // The types are registered and the path is set before the reload, and the config service
    // starts last, so it finds the game's content in place.
    testing::RegisterAllGameTypes();
    platform::ContentRoot::SetPath(std::string(HOLLIN_SOURCE_DIR) + "/content");
    platform::ConfigsCollection::Reload();
    configs_ = &StartService<ConfigService>();
  }
  void TearDown() override {
    GameServicesFixture::TearDown();
    // The path and the loaded collection are shared by the whole process. Clearing the path and
    // reloading keeps the game's content out of tests that run later.
    platform::ContentRoot::SetPath({});
    platform::ConfigsCollection::Reload();
  }
  ConfigService* configs_ = nullptr;
};

TEST_F(ParticleFlightContent, EveryParticleFlightShowsParticlesOfAnEffectThatExists) {
  // Pairs the owner's name, for the failure message, with a borrowed pointer to its agent config,
  // which may be null.
  std::vector<std::pair<std::string, const IDooberingAgentConfig*>> agents;
  for (const CurrencySetup& setup : configs_->Load<CurrenciesConfig>().currenciesSetup.currencyConfigs)
    agents.emplace_back(setup.id, setup.dooberingAgentConfig.get());
  agents.emplace_back("EnergyConfig", configs_->Load<EnergyConfig>().dooberingAgentConfig.get());
  for (const DooberingAgentConfigValue* value : configs_->LoadAll<DooberingAgentConfigValue>())
    agents.emplace_back(value->name(), value->value.get());
  int particleFlights = 0;
  for (const auto& [owner, agent] : agents) {
    // Gives null both for an owner without an agent and for an agent of another kind, and either
    // is skipped.
    const auto* particles = dynamic_cast<const CurrencyUiDooberingAgentConfig*>(agent);
    if (particles == nullptr) continue;
    ++particleFlights;
    EXPECT_GE(particles->entitiesLimit, 1) << owner;
    EXPECT_NE(platform::Prefab::Find(particles->effectTemplate.name), nullptr) << owner;
    EXPECT_NE(particles->projectReferencesResolver, nullptr) << owner;
  }
  // An exact count, so the test cannot pass by finding nothing to check. Adding or removing a
  // particle flight in the content means changing this number.
  EXPECT_EQ(particleFlights, 5) << "coins, gems, XP, energy and the grill's chili";
}

}  // namespace
}  // namespace hollin
