/*
 * Runs a tree of named states in which each state drives at most one active child. Enter, Update
 * and Exit wrap the virtual hooks with the bookkeeping and pass updates and exits down the tree.
 * Hooks may call ChangeState while a change is already running, so the active child is recorded or
 * cleared before a hook runs. The builders assemble a one-level tree of LambdaState objects under
 * a root that the caller then owns and enters.
 */
#include "platform/fsm/state.h"

#include <stdexcept>
#include <utility>

namespace platform::fsm {

State& State::AddChild(std::string name, std::unique_ptr<State> child) {
  if (name.empty()) throw std::invalid_argument("A state needs a name");
  if (!child) throw std::invalid_argument("State '" + name + "' is null");
  if (children_.contains(name)) throw std::invalid_argument("A state named '" + name + "' already exists");
  child->parent_ = this;
  auto& slot = children_[std::move(name)];
  slot = std::move(child);
  return *slot;
}

State* State::FindChild(std::string_view name) const {
  auto it = children_.find(name);
  return it == children_.end() ? nullptr : it->second.get();
}

const std::string& State::activeChildName() const {
  return activeName_;
}

// Naming the child that is already active exits and enters it again. The name is resolved before
// anything changes, so an unknown one leaves the current child running.
void State::ChangeState(std::string_view name) {
  auto it = children_.find(name);
  if (it == children_.end()) throw std::invalid_argument("No state named '" + std::string(name) + "'");
  unsigned generation = ++changeGeneration_;
  if (active_) {
    State* leaving = active_;
    // Cleared before the exit hook runs, so that a ChangeState made from inside it doesn't exit
    // the same child a second time.
    active_ = nullptr;
    activeName_.clear();
    leaving->Exit();
    // The exit changed the state itself: that change wins.
    if (generation != changeGeneration_) return;
  }
  // Recorded before Enter, so that a change made from the entry hook finds this child active and
  // exits it properly.
  active_ = it->second.get();
  activeName_ = it->first;
  active_->Enter();
}

// Enters no child: a state that needs one must pick it with ChangeState, for instance in its
// OnEnter.
void State::Enter() {
  entered_ = true;
  OnEnter();
}

void State::Update(float deltaSeconds) {
  OnUpdate(deltaSeconds);
  // Read after OnUpdate, so a child that the hook has just switched to is updated in this same
  // call.
  if (active_) active_->Update(deltaSeconds);
}

// Leaves from the innermost state outwards. isActive() is already false when OnExit runs.
void State::Exit() {
  if (active_) {
    State* leaving = active_;
    active_ = nullptr;
    activeName_.clear();
    leaving->Exit();
  }
  entered_ = false;
  OnExit();
}

StateBuilder& StateBuilder::Enter(std::function<void()> fn) {
  state_->onEnter = std::move(fn);
  return *this;
}

StateBuilder& StateBuilder::Update(std::function<void(float)> fn) {
  state_->onUpdate = std::move(fn);
  return *this;
}

StateBuilder& StateBuilder::Exit(std::function<void()> fn) {
  state_->onExit = std::move(fn);
  return *this;
}

StateMachineBuilder::StateMachineBuilder() : root_(std::make_unique<LambdaState>()) {}

StateBuilder StateMachineBuilder::State(std::string name) {
  if (!root_) throw std::logic_error("The machine was already built");
  // The cast holds because the child was created as a LambdaState in this same expression.
  auto& child = static_cast<LambdaState&>(root_->AddChild(std::move(name), std::make_unique<LambdaState>()));
  return StateBuilder(*this, child);
}

std::unique_ptr<platform::fsm::State> StateMachineBuilder::Build() {
  if (!root_) throw std::logic_error("The machine was already built");
  // Neither enters the root nor selects a child. The emptied root_ makes later State and Build
  // calls throw.
  return std::move(root_);
}

}  // namespace platform::fsm
