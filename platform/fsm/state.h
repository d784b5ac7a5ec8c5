#pragma once
// A state of a hierarchical state machine. A state owns its named children and has at most one of them
// active; the root state is the machine itself.
//
// Update runs the state's own update, then the active child's. ChangeState exits the active child (its
// own active child first) and enters the named one. A state may change its parent's state from inside
// its own entry, update or exit: the new state is fully entered before that inner call returns, and the
// outer change then stops.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform::fsm {

class State {
 public:
  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  virtual ~State() = default;

  // Throws std::invalid_argument for an empty or repeated name.
  State& AddChild(std::string name, std::unique_ptr<State> child);

  // Throws std::invalid_argument naming the state when there is no child of that name.
  void ChangeState(std::string_view name);

  void Enter();
  void Update(float deltaSeconds);
  void Exit();

  State* parent() const { return parent_; }
  State* activeChild() const { return active_; }
  // Empty when no child is active.
  const std::string& activeChildName() const;
  State* FindChild(std::string_view name) const;
  bool isActive() const { return entered_; }

 protected:
  virtual void OnEnter() {}
  virtual void OnUpdate(float /*deltaSeconds*/) {}
  virtual void OnExit() {}

 private:
  State* parent_ = nullptr;
  std::map<std::string, std::unique_ptr<State>, std::less<>> children_;
  State* active_ = nullptr;
  std::string activeName_;
  bool entered_ = false;
  // Counts changes so an outer ChangeState knows an inner one has taken over.
  unsigned changeGeneration_ = 0;
};

// A state whose behaviour is given as functions, for machines built fluently.
class LambdaState final : public State {
 public:
  std::function<void()> onEnter;
  std::function<void(float)> onUpdate;
  std::function<void()> onExit;

 protected:
  void OnEnter() override {
    if (onEnter) onEnter();
  }
  void OnUpdate(float dt) override {
    if (onUpdate) onUpdate(dt);
  }
  void OnExit() override {
    if (onExit) onExit();
  }
};

// Fluent building: StateMachineBuilder().State("Idle").Enter(...).Update(...).End().State("Run")...Build().
// Deeper levels are children added to a state with AddChild.
class StateMachineBuilder;

class StateBuilder {
 public:
  StateBuilder& Enter(std::function<void()> fn);
  StateBuilder& Update(std::function<void(float)> fn);
  StateBuilder& Exit(std::function<void()> fn);
  LambdaState& state() const { return *state_; }
  // Back to the machine builder.
  StateMachineBuilder& End() const { return *machine_; }

 private:
  friend class StateMachineBuilder;
  StateBuilder(StateMachineBuilder& machine, LambdaState& state) : machine_(&machine), state_(&state) {}
  StateMachineBuilder* machine_;
  LambdaState* state_;
};

class StateMachineBuilder {
 public:
  StateMachineBuilder();
  StateBuilder State(std::string name);
  // The root state: the machine. The builder is empty afterwards.
  std::unique_ptr<platform::fsm::State> Build();

 private:
  friend class StateBuilder;
  std::unique_ptr<platform::fsm::State> root_;
};

}  // namespace platform::fsm
