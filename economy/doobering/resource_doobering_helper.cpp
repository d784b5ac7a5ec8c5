/*
 * Starts an operation through the manager for a change of balance, remembers it by Uid until it
 * completes, and derives the shown balance from what the remembered operations have yet to
 * deliver. Progress comes over the signal bus, and OnProgress passes it on for remembered
 * operations. After Dispose, changes start nothing and the shown balance is the real one, floored
 * at 0.
 */
#include "economy/doobering/resource_doobering_helper.h"

#include <climits>
#include <cstdlib>
#include <utility>

#include "economy/doobering/doober_targets_manager.h"
#include "economy/doobering/doobering_manager.h"
#include "frame/signals/signal_bus.h"

namespace hollin {

ResourceDooberingHelper::ResourceDooberingHelper(
    std::string targetGroupId, std::string targetUid,
    std::shared_ptr<const IDooberingAgentConfig> dooberingAgentConfig, SignalBus& signalBus,
    IDooberingManager& dooberingManager, DooberTargetsManager& targetsManager)
    : targetGroupId_(std::move(targetGroupId)),
      targetUid_(std::move(targetUid)),
      dooberingAgentConfig_(std::move(dooberingAgentConfig)),
      signalBus_(nullptr),
      dooberingManager_(nullptr),
      targetsManager_(nullptr) {
  // Attach begins with Dispose, which tests signalBus_, so the pointers have to be null by now.
  Attach(signalBus, dooberingManager, targetsManager);
}

void ResourceDooberingHelper::Attach(SignalBus& signalBus, IDooberingManager& dooberingManager,
                                     DooberTargetsManager& targetsManager) {
  Dispose();
  signalBus_ = &signalBus;
  dooberingManager_ = &dooberingManager;
  targetsManager_ = &targetsManager;
  signalBus_->Subscribe(this, &ResourceDooberingHelper::OnProgress, InvokeTime::Immediate);
}

ResourceDooberingHelper::~ResourceDooberingHelper() {
  Dispose();
}

void ResourceDooberingHelper::Dispose() {
  // A non-null signalBus_ marks the helper as attached, so a second Dispose does nothing.
  if (signalBus_ == nullptr) return;
  signalBus_->Unsubscribe(this, &ResourceDooberingHelper::OnProgress, InvokeTime::Immediate);
  signalBus_ = nullptr;
  dooberingManager_ = nullptr;
  targetsManager_ = nullptr;
  activeDooberings_.clear();
}

void ResourceDooberingHelper::ModifyBalance(int diff, const platform::Ptr<platform::Transform>& from,
                                            IDooberingTarget* target) {
  if (diff == 0 || dooberingManager_ == nullptr) return;
  // The registry may yield null too; a gain is then counted invisibly instead of flown.
  if (target == nullptr) target = targetsManager_->GetDooberTarget(targetGroupId_, targetUid_);
  platform::Transform* source = from.get();
  std::shared_ptr<DooberingOperation> operation;
  if (diff > 0 && target != nullptr && source != nullptr && dooberingAgentConfig_) {
    operation = dooberingManager_->Doober(source, target, diff, *dooberingAgentConfig_);
  } else if (std::abs(diff) != 1) {
    operation = dooberingManager_->Doober(source, target, diff, fakeDooberingAgentConfig_);
  }
  // Entries leave the map on a later progress signal, so an operation already complete here is not
  // stored: it could stay there.
  if (operation && !operation->IsCompleted()) activeDooberings_.emplace(operation->Uid, std::move(operation));
}

int ResourceDooberingHelper::GetVisualBalance(int realBalance) const {
  long long visual = realBalance;
  // With TotalValue 20 and CompletedValue 5, a real balance of 120 shows as 105; with -30 and -10,
  // 70 shows as 90.
  for (const auto& [uid, operation] : activeDooberings_)
    visual -= static_cast<long long>(operation->TotalValue) - operation->CompletedValue();
  if (visual < 0) return 0;
  return visual > INT_MAX ? INT_MAX : static_cast<int>(visual);
}

void ResourceDooberingHelper::OnProgress(const DooberingOperationProgressSignal& signal) {
  if (!signal.dooberingOperation) return;
  auto found = activeDooberings_.find(signal.dooberingOperation->Uid);
  if (found == activeDooberings_.end()) return;
  // The signal may hold the last reference once the operation is forgotten.
  std::shared_ptr<const DooberingOperation> operation = found->second;
  // Erased before the event, so a listener calling GetVisualBalance no longer has the finished
  // operation subtracted.
  if (operation->IsCompleted()) activeDooberings_.erase(found);
  OnVisualBalanceChanged.Invoke(*operation);
}

}  // namespace hollin
