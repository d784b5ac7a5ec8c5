#pragma once
// The flights of one resource with a balance of its own (a currency, energy, a generator's
// consumables) and its visual balance: the real balance minus what is still flying or counting towards
// its counter. A gain with a live source, a registered target and an agent config flies; any other
// change other than ±1 counts up or down through the invisible agent; ±1 without a flight jumps.
//
// It hears every operation's progress and follows only the ones it started; OnVisualBalanceChanged is
// raised for each of their steps. The first visual change of a new operation is the owner's own change
// signal (the start signal arrives before the operation is remembered).

#include <map>
#include <memory>
#include <string>

#include "economy/doobering/doobering_operation.h"
#include "economy/doobering/fake_doobering_agent.h"
#include "platform/engine/event.h"
#include "platform/engine/ptr.h"

namespace platform {
class Transform;
}

namespace hollin {

class DooberTargetsManager;
class IDooberingAgentConfig;
class IDooberingManager;
class IDooberingTarget;
class SignalBus;

using ResourceDooberingVisualUpdateHandler = platform::Event<const DooberingOperation&>;

class ResourceDooberingHelper {
 public:
  ResourceDooberingHelper(std::string targetGroupId, std::string targetUid,
                          std::shared_ptr<const IDooberingAgentConfig> dooberingAgentConfig,
                          SignalBus& signalBus, IDooberingManager& dooberingManager,
                          DooberTargetsManager& targetsManager);
  ~ResourceDooberingHelper();
  ResourceDooberingHelper(const ResourceDooberingHelper&) = delete;
  ResourceDooberingHelper& operator=(const ResourceDooberingHelper&) = delete;

  // `from` may be empty or destroyed (no flight); a null target means the registry's.
  void ModifyBalance(int diff, const platform::Ptr<platform::Transform>& from,
                     IDooberingTarget* target = nullptr);
  // Never below 0.
  int GetVisualBalance(int realBalance) const;
  // Unsubscribes; the helper then starts and follows nothing until it is attached again.
  void Dispose();
  // Works over these from now on (a tracker that outlives its doobering service, see DooberingService).
  void Attach(SignalBus& signalBus, IDooberingManager& dooberingManager,
              DooberTargetsManager& targetsManager);

  const std::string& TargetGroupId() const { return targetGroupId_; }
  const std::string& TargetUid() const { return targetUid_; }
  const IDooberingAgentConfig* DooberingAgentConfig() const { return dooberingAgentConfig_.get(); }

  ResourceDooberingVisualUpdateHandler OnVisualBalanceChanged;

 private:
  void OnProgress(const DooberingOperationProgressSignal& signal);

  std::string targetGroupId_;
  std::string targetUid_;
  std::shared_ptr<const IDooberingAgentConfig> dooberingAgentConfig_;
  FakeDooberingAgentConfig fakeDooberingAgentConfig_;
  SignalBus* signalBus_;
  IDooberingManager* dooberingManager_;
  DooberTargetsManager* targetsManager_;
  std::map<int, std::shared_ptr<const DooberingOperation>> activeDooberings_;
};

}  // namespace hollin
