/*
 * Builds a state machine whose states receive a parameter list, the builder's global values first
 * and the state's own after them. The states write to one shared Blackboard, whose log then shows
 * the order of enter, update and exit.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "frame/utils/state_machine_builder_with_params.h"

namespace hollin {
namespace {

struct Blackboard {
  std::vector<std::string> log;
};

class RecordingState : public BaseStateWithParams {
 public:
  // The first parameter must be a Blackboard* and the rest int: at throws on an empty list and
  // any_cast throws on another type. Values are appended, so a second call would add to extra_ and
  // not replace it.
  void SetParameters(const std::vector<std::any>& parameters) override {
    board_ = std::any_cast<Blackboard*>(parameters.at(0));
    for (std::size_t i = 1; i < parameters.size(); ++i) extra_.push_back(std::any_cast<int>(parameters[i]));
  }
  const std::vector<int>& extra() const { return extra_; }

 protected:
  void OnEnter() override { board_->log.push_back("enter " + std::to_string(extra_.size())); }
  void OnUpdate(float) override { board_->log.push_back("update"); }
  void OnExit() override { board_->log.push_back("exit"); }

 private:
  Blackboard* board_ = nullptr;
  std::vector<int> extra_;
};

TEST(StateMachineWithParams, StatesGetTheGlobalParametersFollowedByTheirOwn) {
  Blackboard board;
  StateMachineBuilderWithParams builder({std::any(&board)});
  // End closes INIT, so SEEK becomes its sibling and both are found directly under the machine.
  builder.State<RecordingState>("INIT").End().State<RecordingState>("SEEK", {std::any(4), std::any(2)});
  auto machine = builder.Build();

  auto* init = static_cast<RecordingState*>(machine->FindChild("INIT"));
  auto* seek = static_cast<RecordingState*>(machine->FindChild("SEEK"));
  ASSERT_NE(init, nullptr);
  ASSERT_NE(seek, nullptr);
  EXPECT_TRUE(init->extra().empty());
  EXPECT_EQ(seek->extra(), (std::vector<int>{4, 2}));

  // The root is the machine: changed by name, ticked with Update.
  machine->ChangeState("INIT");
  machine->Update(0.1f);
  machine->ChangeState("SEEK");
  // The number after "enter" is the count of own parameters: none for INIT, two for SEEK. The old
  // state exits before the new one enters.
  EXPECT_EQ(board.log, (std::vector<std::string>{"enter 0", "update", "exit", "enter 2"}));
  // A builder is good for one Build.
  EXPECT_THROW(builder.Build(), std::logic_error);
}

}  // namespace
}  // namespace hollin
