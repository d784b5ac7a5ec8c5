/*
 * Each engine callback tests its own bit of `states` and runs the derived Call() when it is set,
 * so combined flags can run it repeatedly.
 */
#include "ui/graphics/behaviour_state_base.h"

namespace hollin {

void BehaviourStateBase::Awake() {
  if ((states & OnCreation) != 0) Call();
}

void BehaviourStateBase::Start() {
  if ((states & OnStart) != 0) Call();
}

void BehaviourStateBase::OnEnable() {
  if ((states & OnEnabled) != 0) Call();
}

void BehaviourStateBase::CopyStateFrom(const platform::Component& original) {
  if (const auto* source = dynamic_cast<const BehaviourStateBase*>(&original)) states = source->states;
}

}  // namespace hollin
