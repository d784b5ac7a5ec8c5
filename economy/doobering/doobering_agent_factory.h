#pragma once
// Agents by kind, pooled: one pool per agent kind, made on first use (growth step 1, one agent made at
// once). A pool resets every agent it takes back and destroys every agent it discards. Agents are made
// with their parameterless constructor.

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "economy/doobering/i_doobering_agent.h"
#include "frame/pools/object_pool.h"

namespace hollin {

class IDooberingAgentPool {
 public:
  virtual ~IDooberingAgentPool() = default;
  virtual IDooberingAgent& Spawn() = 0;
  virtual void Despawn(IDooberingAgent& agent) = 0;
  // Takes back every agent it gave out, then discards all it holds.
  virtual void Dispose() = 0;
};

template <class TAgent>
class DooberingAgentPool final : public IDooberingAgentPool {
 public:
  DooberingAgentPool() : pool_(1, 1) {
    pool_.OnItemDespawned.Add(platform::Delegate<void(TAgent&)>::From(&ResetAgent));
    pool_.OnItemDestroyed.Add(platform::Delegate<void(TAgent&)>::From(&DestroyAgent));
  }
  IDooberingAgent& Spawn() override { return pool_.SpawnItem(); }
  void Despawn(IDooberingAgent& agent) override {
    if (auto* typed = dynamic_cast<TAgent*>(&agent)) pool_.DespawnItem(*typed);
  }
  void Dispose() override { pool_.Dispose(); }
  int LentCount() const { return pool_.LentCount(); }

 private:
  static void ResetAgent(TAgent& agent) { agent.Reset(); }
  static void DestroyAgent(TAgent& agent) { agent.Destroy(); }

  ObjectPool<TAgent> pool_;
};

template <class TAgent>
DooberingAgentType DooberingAgentType::Of() {
  return DooberingAgentType{typeid(TAgent), []() -> std::unique_ptr<IDooberingAgentPool> {
                              return std::make_unique<DooberingAgentPool<TAgent>>();
                            }};
}

class IDooberingAgentFactory {
 public:
  virtual ~IDooberingAgentFactory() = default;
  // An agent of the config's kind, configured with it.
  virtual IDooberingAgent& Spawn(const IDooberingAgentConfig& config) = 0;
  virtual void Despawn(IDooberingAgent& agent) = 0;
};

class DooberingAgentFactory final : public IDooberingAgentFactory {
 public:
  ~DooberingAgentFactory() override;
  IDooberingAgent& Spawn(const IDooberingAgentConfig& config) override;
  // Back to the pool of the agent's own kind.
  void Despawn(IDooberingAgent& agent) override;
  void Dispose();

 private:
  std::unordered_map<std::type_index, std::unique_ptr<IDooberingAgentPool>> agentPools_;
};

}  // namespace hollin
