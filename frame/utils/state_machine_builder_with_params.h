#pragma once
// Named-state machines whose states take parameters: the machine's global parameters followed by the
// state's own. The root state is the machine: tick it with Update, switch it with ChangeState.

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/fsm/state.h"

namespace hollin {

class BaseStateWithParams : public platform::fsm::State {
 public:
  virtual void SetParameters(const std::vector<std::any>& /*parameters*/) {}
};

class StateMachineBuilderWithParams {
 public:
  class StateBuilder {
   public:
    BaseStateWithParams& state() const { return *state_; }
    StateMachineBuilderWithParams& End() const { return *machine_; }

   private:
    friend class StateMachineBuilderWithParams;
    StateBuilder(StateMachineBuilderWithParams& machine, BaseStateWithParams& state)
        : machine_(&machine), state_(&state) {}
    StateMachineBuilderWithParams* machine_;
    BaseStateWithParams* state_;
  };

  explicit StateMachineBuilderWithParams(std::vector<std::any> globalParameters = {})
      : globals_(std::move(globalParameters)), root_(std::make_unique<platform::fsm::State>()) {}

  // Constructs a T, gives it the global parameters followed by `parameters` and adds it to the root.
  template <class T>
  StateBuilder State(std::string name, std::vector<std::any> parameters = {}) {
    static_assert(std::is_base_of_v<BaseStateWithParams, T>, "states derive from BaseStateWithParams");
    auto state = std::make_unique<T>();
    std::vector<std::any> all = globals_;
    all.insert(all.end(), std::make_move_iterator(parameters.begin()),
               std::make_move_iterator(parameters.end()));
    state->SetParameters(all);
    auto& added = static_cast<BaseStateWithParams&>(Root().AddChild(std::move(name), std::move(state)));
    return StateBuilder(*this, added);
  }

  // The machine; the builder is empty afterwards. Throws std::logic_error when built twice.
  std::unique_ptr<platform::fsm::State> Build();

 private:
  platform::fsm::State& Root();

  std::vector<std::any> globals_;
  std::unique_ptr<platform::fsm::State> root_;
};

}  // namespace hollin
