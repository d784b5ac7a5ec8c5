#pragma once
// The agent contract: an agent carries one flight at a time, configured from an agent config of its own
// kind, and reports each entity that reaches the target and its completion. Every agent kind reports
// completion, also when it is cancelled.
//
// An agent config names its agent kind; the factory keeps one pool per kind, made on first use.

#include <memory>
#include <typeindex>

#include "platform/engine/event.h"

namespace platform {
class Transform;
}

namespace hollin {

class IDooberingAgent;
class IDooberingAgentPool;
class IDooberingTarget;

// An agent kind: its type and how to make its pool.
struct DooberingAgentType {
  std::type_index type;
  std::unique_ptr<IDooberingAgentPool> (*makePool)();

  template <class TAgent>
  static DooberingAgentType Of();
};

class IDooberingAgentConfig {
 public:
  virtual ~IDooberingAgentConfig() = default;
  virtual DooberingAgentType AgentType() const = 0;
  // How many entities a flight of that absolute amount shows.
  virtual int GetEntitiesCountForAmount(int amount) const = 0;
};

using DooberingAgentEventHandler = platform::Event<IDooberingAgent&>;
using DooberingAgentTargetChangedHandler = platform::Event<IDooberingAgent&, IDooberingTarget*>;

class IDooberingAgent {
 public:
  virtual ~IDooberingAgent() = default;
  virtual DooberingAgentEventHandler& OnEntityReachedTarget() = 0;
  virtual DooberingAgentEventHandler& OnComplete() = 0;
  virtual DooberingAgentTargetChangedHandler& OnDooberingTargetChanged() = 0;
  virtual int OperationUid() const = 0;
  virtual void SetOperationUid(int uid) = 0;
  // Whether arriving entities call the target's OnEntityHit.
  virtual bool TriggerTargetEvents() const = 0;
  // Copies what it needs: the config may go once Doober has returned.
  virtual void Configure(const IDooberingAgentConfig& config) = 0;
  virtual void Reset() = 0;
  virtual void Destroy() = 0;
  // `from` and `target` may be null (an invisible count).
  virtual void Trigger(platform::Transform* from, IDooberingTarget* target, int entityCount) = 0;
};

// Base of every agent over its config kind: a config of another kind arrives as null.
template <class TAgentConfig>
class ADooberingAgent : public IDooberingAgent {
 public:
  DooberingAgentEventHandler& OnEntityReachedTarget() override { return onEntityReachedTarget_; }
  DooberingAgentEventHandler& OnComplete() override { return onComplete_; }
  DooberingAgentTargetChangedHandler& OnDooberingTargetChanged() override { return onTargetChanged_; }
  int OperationUid() const override { return operationUid_; }
  void SetOperationUid(int uid) override { operationUid_ = uid; }
  bool TriggerTargetEvents() const override { return true; }
  void Configure(const IDooberingAgentConfig& config) override {
    Configure(dynamic_cast<const TAgentConfig*>(&config));
  }
  virtual void Configure(const TAgentConfig* config) = 0;

 protected:
  void ReportEntityReachedTarget() { onEntityReachedTarget_.Invoke(*this); }
  void ReportCompleted() { onComplete_.Invoke(*this); }
  void ReportDooberingTargetChanged(IDooberingTarget* target) { onTargetChanged_.Invoke(*this, target); }

 private:
  DooberingAgentEventHandler onEntityReachedTarget_;
  DooberingAgentEventHandler onComplete_;
  DooberingAgentTargetChangedHandler onTargetChanged_;
  int operationUid_ = 0;
};

}  // namespace hollin
