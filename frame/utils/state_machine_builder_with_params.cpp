/*
 * Hands the root over once: Build moves it out, after which Root throws for a further Build and
 * for State alike.
 */
#include "frame/utils/state_machine_builder_with_params.h"

#include <stdexcept>

namespace hollin {

platform::fsm::State& StateMachineBuilderWithParams::Root() {
  if (!root_) throw std::logic_error("The state machine was already built");
  return *root_;
}

std::unique_ptr<platform::fsm::State> StateMachineBuilderWithParams::Build() {
  Root();
  return std::move(root_);
}

}  // namespace hollin
