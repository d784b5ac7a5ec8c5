#pragma once
// Starts flights and follows them to completion. Doober spawns an agent of the config's kind, splits
// the amount into the config's entity count, triggers the agent and fires the start signal; every
// arrival and the completion fire DooberingOperationProgressSignal again. A completed operation gives its
// agent back to its pool.
//
// Uids count from 1 per manager (one manager per run). A target withdrawn from the registry gets no more
// hits from the flights under way (a board slot's target may be destroyed with its board mid-flight).

#include <map>
#include <memory>

#include "economy/doobering/doobering_operation.h"

namespace platform {
class Transform;
}

namespace hollin {

class IDooberingAgent;
class IDooberingAgentConfig;
class IDooberingAgentFactory;
class IDooberingTarget;
class SignalBus;
struct DooberTargetStateChangedSignal;

class IDooberingManager {
 public:
  virtual ~IDooberingManager() = default;
  // `from` may be null for invisible flights; `to` may be null.
  virtual std::shared_ptr<DooberingOperation> Doober(platform::Transform* from, IDooberingTarget* to,
                                                     int amount,
                                                     const IDooberingAgentConfig& agentConfig) = 0;
};

class DooberingManager final : public IDooberingManager {
 public:
  DooberingManager(SignalBus& signalBus, IDooberingAgentFactory& agentFactory);
  ~DooberingManager() override;

  std::shared_ptr<DooberingOperation> Doober(platform::Transform* from, IDooberingTarget* to, int amount,
                                             const IDooberingAgentConfig& agentConfig) override;

  std::size_t ActiveOperationsCount() const { return activeDooberingOperations_.size(); }

 private:
  void OnEntityReachedTarget(IDooberingAgent& agent);
  void OnAgentComplete(IDooberingAgent& agent);
  void OnDooberingTargetChanged(IDooberingAgent& agent, IDooberingTarget* target);
  void OnTargetStateChanged(const DooberTargetStateChangedSignal& signal);
  void Subscribe(IDooberingAgent& agent);
  void Unsubscribe(IDooberingAgent& agent);
  std::shared_ptr<DooberingOperation> Find(const IDooberingAgent& agent) const;
  void Fire(const std::shared_ptr<DooberingOperation>& operation);

  SignalBus* signalBus_;
  IDooberingAgentFactory* agentFactory_;
  std::map<int, std::shared_ptr<DooberingOperation>> activeDooberingOperations_;
  int lastDooberingOperationId_ = 0;
};

}  // namespace hollin
