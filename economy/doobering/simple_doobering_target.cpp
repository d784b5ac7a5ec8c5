#include "economy/doobering/simple_doobering_target.h"

#include <utility>

#include "economy/doobering/doobering_operation.h"

namespace hollin {

void SimpleDooberingTarget::Configure(std::string groupId, std::string targetUid) {
  groupId_ = std::move(groupId);
  targetUid_ = std::move(targetUid);
}

void SimpleDooberingTarget::OnEntityHit(const DooberingOperation& operation) {
  onEntityHit.Invoke();
  if (operation.CompletedValue() == operation.TotalValue) onLastEntityHit.Invoke();
}

}  // namespace hollin
