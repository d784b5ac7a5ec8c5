#pragma once
// A doobering manager, its agent factory and target registry over a signal bus on the headless engine,
// with a test agent kind that shows one entity per unit and lets the test say when each arrives.

#include <memory>
#include <string>
#include <vector>

#include "economy/doobering/doober_targets_manager.h"
#include "economy/doobering/doobering_agent_factory.h"
#include "economy/doobering/doobering_agent_project_references_resolver.h"
#include "economy/doobering/doobering_config.h"
#include "economy/doobering/doobering_manager.h"
#include "economy/doobering/doobering_operation.h"
#include "economy/doobering/i_doobering_target.h"
#include "economy/doobering/simple_doobering_target.h"
#include "frame/signals/signal_bus.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json_record.h"
#include "tests/support/game_services_fixture.h"

namespace hollin::testing {

class StepAgent;

// One entity per unit of the amount (a sprite-like flight).
class StepAgentConfig final : public ISpriteDooberingAgentConfig {
 public:
  DooberingAgentType AgentType() const override { return DooberingAgentType::Of<StepAgent>(); }
  int GetEntitiesCountForAmount(int amount) const override { return entities > 0 ? entities : amount; }
  std::shared_ptr<IDooberingAgentConfig> CopyWithSprite(
      const platform::SpriteReference& sprite) const override {
    auto copy = std::make_shared<StepAgentConfig>(*this);
    copy->sprite = sprite.name;
    return copy;
  }
  // Above 0: this many entities whatever the amount.
  int entities = 0;
  std::string sprite;
  PLATFORM_RECORD(StepAgentConfig, entities, sprite)
};

// Every StepAgent triggered and still flying, so the test can make its entities arrive.
inline std::vector<StepAgent*>& FlyingStepAgents() {
  static std::vector<StepAgent*> agents;
  return agents;
}

class StepAgent final : public ADooberingAgent<StepAgentConfig> {
 public:
  using ADooberingAgent::Configure;
  void Configure(const StepAgentConfig* config) override { sprite = config ? config->sprite : "<none>"; }
  void Reset() override { std::erase(FlyingStepAgents(), this); }
  void Destroy() override { std::erase(FlyingStepAgents(), this); }
  void Trigger(platform::Transform*, IDooberingTarget*, int count) override {
    entities = count;
    arrived = 0;
    FlyingStepAgents().push_back(this);
  }
  // One entity arrives; the last one completes the flight.
  void Arrive() {
    ++arrived;
    ReportEntityReachedTarget();
    if (arrived == entities) ReportCompleted();
  }
  int entities = 0;
  int arrived = 0;
  std::string sprite;
};

// A target that counts its hits.
class CountingTarget final : public IDooberingTarget {
 public:
  CountingTarget(std::string group, std::string uid) : group_(std::move(group)), uid_(std::move(uid)) {}
  platform::Transform* Transform() override { return nullptr; }
  const std::string& DooberingGroupId() const override { return group_; }
  const std::string& DooberingTargetUid() const override { return uid_; }
  void OnEntityHit(const DooberingOperation&) override { ++hits; }
  int hits = 0;

 private:
  std::string group_;
  std::string uid_;
};

// The scene the agent draws in: a full-screen container and the registry, handed over by a resolver.
class TestResolver final : public ADooberingAgentProjectReferencesResolver {
 public:
  platform::Transform* PoolsRoot() const override { return pools; }
  platform::ui::RectTransform* DooberingContainer() const override { return container; }
  platform::render::Camera* MainGameCamera() const override { return nullptr; }
  ::hollin::DooberTargetsManager* DooberTargetsManager() const override { return registry; }
  platform::Transform* pools = nullptr;
  platform::ui::RectTransform* container = nullptr;
  ::hollin::DooberTargetsManager* registry = nullptr;
  PLATFORM_RECORD(TestResolver)
};

class DooberingFixture : public GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    bus = std::make_unique<SignalBus>();
    factory = std::make_unique<DooberingAgentFactory>();
    manager = std::make_unique<DooberingManager>(*bus, *factory);
    targets = std::make_unique<DooberTargetsManager>(*bus);
  }
  void TearDown() override {
    targets.reset();
    manager.reset();
    factory.reset();
    bus.reset();
    FlyingStepAgents().clear();
    GameServicesFixture::TearDown();
  }

  void Announce(IDooberingTarget& target, bool enabled) {
    bus->Fire(DooberTargetStateChangedSignal{enabled, &target});
  }

  // A live scene object to fly from.
  platform::Transform& Source() { return platform::GameObject::Create("Source").transform(); }

  // The doobering scene's canvas with its full-screen container.
  static platform::ui::RectTransform& FullScreenContainer() {
    platform::GameObject& canvas = platform::ui::CreateUiObject("Doobering");
    canvas.AddComponent<platform::ui::Canvas>();
    platform::GameObject& container = platform::ui::CreateUiObject("DooberContainer", &canvas.transform());
    auto& rect = platform::ui::RectOf(container);
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({1, 1});
    rect.set_sizeDelta({0, 0});
    return rect;
  }
  // A UI object at the screen point.
  static platform::Transform& UiAt(const char* name, float x, float y) {
    platform::GameObject& object = platform::ui::CreateUiObject(name);
    auto& rect = platform::ui::RectOf(object);
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({0, 0});
    rect.set_anchoredPosition({x, y});
    return object.transform();
  }

  std::unique_ptr<SignalBus> bus;
  std::unique_ptr<DooberingAgentFactory> factory;
  std::unique_ptr<DooberingManager> manager;
  std::unique_ptr<DooberTargetsManager> targets;
};

// Flights drawn on a 400 × 800 screen, in the doobering container that the resolver hands over.
class ScreenFlightsFixture : public DooberingFixture {
 protected:
  void Configure(platform::EngineOptions& options) override {
    options.device.screenWidth = 400;
    options.device.screenHeight = 800;
  }
  void SetUp() override {
    DooberingFixture::SetUp();
    resolver.container = &FullScreenContainer();
    resolver.registry = targets.get();
  }

  TestResolver resolver;
};

}  // namespace hollin::testing
