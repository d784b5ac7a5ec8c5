/*
 * Runs each flight as an operation tied to a pooled agent. Doober spawns the agent, records the
 * operation and triggers it; the agent's events then come back here, are matched to the operation
 * by uid, raise its completed value and fire a progress signal. Completion settles the full amount
 * and returns the agent to the factory. The bus and the factory are not owned and must outlive the
 * manager.
 */
#include "economy/doobering/doobering_manager.h"

#include <cmath>
#include <cstdlib>

#include "economy/doobering/doobering_agent_factory.h"
#include "economy/doobering/i_doobering_agent.h"
#include "economy/doobering/i_doobering_target.h"
#include "frame/signals/signal_bus.h"

namespace hollin {

DooberingManager::DooberingManager(SignalBus& signalBus, IDooberingAgentFactory& agentFactory)
    : signalBus_(&signalBus), agentFactory_(&agentFactory) {
  signalBus_->Subscribe(this, &DooberingManager::OnTargetStateChanged, InvokeTime::Immediate);
}

DooberingManager::~DooberingManager() {
  signalBus_->Unsubscribe(this, &DooberingManager::OnTargetStateChanged, InvokeTime::Immediate);
  // Agents belong to the factory and may live on, so their handlers to this manager are removed.
  for (auto& [uid, operation] : activeDooberingOperations_) {
    if (operation->dooberingAgent != nullptr) Unsubscribe(*operation->dooberingAgent);
  }
}

void DooberingManager::Subscribe(IDooberingAgent& agent) {
  agent.OnEntityReachedTarget().Add(
      DooberingAgentEventHandler::Handler::From(this, &DooberingManager::OnEntityReachedTarget));
  agent.OnComplete().Add(DooberingAgentEventHandler::Handler::From(this, &DooberingManager::OnAgentComplete));
  agent.OnDooberingTargetChanged().Add(
      DooberingAgentTargetChangedHandler::Handler::From(this, &DooberingManager::OnDooberingTargetChanged));
}

void DooberingManager::Unsubscribe(IDooberingAgent& agent) {
  agent.OnEntityReachedTarget().Remove(
      DooberingAgentEventHandler::Handler::From(this, &DooberingManager::OnEntityReachedTarget));
  agent.OnComplete().Remove(
      DooberingAgentEventHandler::Handler::From(this, &DooberingManager::OnAgentComplete));
  agent.OnDooberingTargetChanged().Remove(
      DooberingAgentTargetChangedHandler::Handler::From(this, &DooberingManager::OnDooberingTargetChanged));
}

std::shared_ptr<DooberingOperation> DooberingManager::Doober(platform::Transform* from, IDooberingTarget* to,
                                                             int amount,
                                                             const IDooberingAgentConfig& agentConfig) {
  IDooberingAgent& agent = agentFactory_->Spawn(agentConfig);
  Subscribe(agent);

  const int magnitude = std::abs(amount);
  const int count = agentConfig.GetEntitiesCountForAmount(magnitude);
  // Each particle carries an equal share: 100 shown as 47 particles gives about 2.13 each, and
  // −100 gives −2.13. When there are as many particles as units, or none at all, the share is 1.
  float entityValue =
      count < magnitude && count > 0 ? static_cast<float>(magnitude) / static_cast<float>(count) : 1.0f;
  if (amount < 0) entityValue = -entityValue;
  auto operation =
      std::make_shared<DooberingOperation>(++lastDooberingOperationId_, amount, entityValue, &agent, to);
  // The operation must be in the map and its uid on the agent before Trigger, because a flight
  // with nothing to show completes inside that call, and Find would miss it.
  activeDooberingOperations_.emplace(operation->Uid, operation);
  agent.SetOperationUid(operation->Uid);

  agent.Trigger(from, to, count);
  Fire(operation);
  return operation;
}

std::shared_ptr<DooberingOperation> DooberingManager::Find(const IDooberingAgent& agent) const {
  auto found = activeDooberingOperations_.find(agent.OperationUid());
  return found == activeDooberingOperations_.end() ? nullptr : found->second;
}

void DooberingManager::Fire(const std::shared_ptr<DooberingOperation>& operation) {
  signalBus_->Fire(DooberingOperationProgressSignal{operation});
}

void DooberingManager::OnEntityReachedTarget(IDooberingAgent& agent) {
  auto operation = Find(agent);
  if (!operation) return;
  operation->completedValue += operation->entityValue;
  // Float shares can add up to slightly more than the total, so the sum is held at the total, with
  // its sign.
  if (std::fabs(operation->completedValue) > static_cast<float>(std::abs(operation->TotalValue)))
    operation->completedValue = static_cast<float>(operation->TotalValue);
  if (agent.TriggerTargetEvents() && operation->dooberingTarget != nullptr)
    operation->dooberingTarget->OnEntityHit(*operation);
  Fire(operation);
}

void DooberingManager::OnAgentComplete(IDooberingAgent& agent) {
  auto operation = Find(agent);
  if (!operation) return;
  // Also covers flights cut short: if 10 of 47 particles arrived, about 21.3 of 100 was counted,
  // and the rest is added here.
  operation->completedValue = static_cast<float>(operation->TotalValue);
  // Completion hits the target as well, so it reacts even when no particle reported an arrival.
  if (agent.TriggerTargetEvents() && operation->dooberingTarget != nullptr)
    operation->dooberingTarget->OnEntityHit(*operation);
  Fire(operation);
  // Handlers and map entry go before Despawn, since the pooled agent may be spawned again and
  // would otherwise carry a second set of handlers. The local shared_ptr keeps the operation alive
  // after the erase.
  Unsubscribe(agent);
  activeDooberingOperations_.erase(operation->Uid);
  operation->dooberingAgent = nullptr;
  agentFactory_->Despawn(agent);
}

void DooberingManager::OnDooberingTargetChanged(IDooberingAgent& agent, IDooberingTarget* target) {
  if (auto operation = Find(agent)) operation->UpdateDooberingTarget(target);
}

void DooberingManager::OnTargetStateChanged(const DooberTargetStateChangedSignal& signal) {
  if (signal.IsEnabled) return;
  for (auto& [uid, operation] : activeDooberingOperations_) {
    // A withdrawn target may soon be destroyed, so running operations drop their pointer. Arrivals
    // still count but hit nothing until the agent reports a replacement.
    if (operation->dooberingTarget == signal.Target) operation->UpdateDooberingTarget(nullptr);
  }
}

}  // namespace hollin
