/*
 * Keeps, for each pair of group id and uid, a list of enabled targets in the order they were
 * announced, fed by the signal bus and read from its end. The pointers are not owned, so a target
 * has to be withdrawn before it is destroyed.
 */
#include "economy/doobering/doober_targets_manager.h"

#include <algorithm>

#include "economy/doobering/doobering_operation.h"
#include "economy/doobering/i_doobering_target.h"
#include "frame/signals/signal_bus.h"

namespace hollin {

DooberTargetsManager::DooberTargetsManager(SignalBus& signalBus) : signalBus_(&signalBus) {
  signalBus_->Subscribe(this, &DooberTargetsManager::OnTargetStateChanged, InvokeTime::Immediate);
}

DooberTargetsManager::~DooberTargetsManager() {
  Dispose();
}

void DooberTargetsManager::Dispose() {
  // The null bus marks a disposed registry, so the destructor does not unsubscribe a second time.
  if (signalBus_ == nullptr) return;
  signalBus_->Unsubscribe(this, &DooberTargetsManager::OnTargetStateChanged, InvokeTime::Immediate);
  signalBus_ = nullptr;
}

void DooberTargetsManager::OnTargetStateChanged(const DooberTargetStateChangedSignal& signal) {
  if (signal.Target == nullptr) return;
  // A target must report the same pair when disabled as when enabled, or it stays in its old list.
  DooberTargetsCollection& collection =
      groups_[signal.Target->DooberingGroupId()][signal.Target->DooberingTargetUid()];
  // Erasing first prevents duplicates: with A, B listed, enabling A again gives B, A.
  std::erase(collection, signal.Target);
  if (signal.IsEnabled) collection.push_back(signal.Target);
}

IDooberingTarget* DooberTargetsManager::GetDooberTarget(std::string_view groupId,
                                                        std::string_view targetUid) const {
  auto group = groups_.find(groupId);
  if (group == groups_.end()) return nullptr;
  auto collection = group->second.find(targetUid);
  if (collection == group->second.end() || collection->second.empty()) return nullptr;
  return collection->second.back();
}

}  // namespace hollin
