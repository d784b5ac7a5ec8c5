#pragma once
// A doobering manager, its agent factory and target registry over a signal bus on the headless engine,
// with a test agent kind that shows one entity per unit and lets the test say when each arrives.

#include <memory>
#include <string>
#include <vector>

#include "economy/doobering/doober_targets_manager.h"
#include "economy/doobering/doobering_agent_factory.h"
#include "economy/doobering/doobering_config.h"
#include "economy/doobering/doobering_manager.h"
#include "economy/doobering/doobering_operation.h"
#include "economy/doobering/i_doobering_target.h"
#include "economy/doobering/simple_doobering_target.h"
#include "frame/signals/signal_bus.h"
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

  std::unique_ptr<SignalBus> bus;
  std::unique_ptr<DooberingAgentFactory> factory;
  std::unique_ptr<DooberingManager> manager;
  std::unique_ptr<DooberTargetsManager> targets;
};

}  // namespace hollin::testing
