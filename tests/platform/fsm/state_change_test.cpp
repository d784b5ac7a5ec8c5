/*
 * Drives small state machines and checks the order in which their callbacks run. A
 * StateMachineBuilder collects named states, Build hands over the root, and ChangeState and Update
 * on that root fire the callbacks. These append to a local log through captured references, so the
 * log is declared ahead of the machine and outlives it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fsm/state.h"

namespace platform::fsm {
namespace {

TEST(StateMachine, ChangeExitsTheActiveStateBeforeEnteringTheNext) {
  std::vector<std::string> log;
  StateMachineBuilder builder;
  builder.State("Idle").Enter([&] { log.push_back("enter Idle"); }).Exit([&] { log.push_back("exit Idle"); });
  builder.State("Run").Enter([&] { log.push_back("enter Run"); }).Update([&](float dt) {
    // The time step is logged in whole tenths, so 0.5 reads as 5 and shows that the value given to
    // Update reaches the active state.
    log.push_back("update Run " + std::to_string(static_cast<int>(dt * 10)));
  });
  auto machine = builder.Build();

  machine->ChangeState("Idle");
  machine->Update(0.5f);
  machine->ChangeState("Run");
  machine->Update(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Run", "update Run 5"}));
  EXPECT_EQ(machine->activeChildName(), "Run");
}

TEST(StateMachine, AChangeFromInsideAnEntryIsCompleteBeforeTheOuterCallReturns) {
  std::vector<std::string> log;
  StateMachineBuilder builder;
  // The entry callback needs the root, which does not exist until Build has run. It captures this
  // pointer by reference, and the pointer is set before the first ChangeState.
  State* root = nullptr;
  builder.State("Init")
      .Enter([&] {
        log.push_back("enter Init");
        // Init is left while its own entry is still running, so its exit is logged before the
        // entry's last line. The outer call must not make Init active again afterwards.
        root->ChangeState("Decide");
        log.push_back("after inner change");
      })
      .Exit([&] { log.push_back("exit Init"); });
  builder.State("Decide").Enter([&] { log.push_back("enter Decide"); });
  auto machine = builder.Build();
  root = machine.get();

  machine->ChangeState("Init");
  EXPECT_EQ(log, (std::vector<std::string>{"enter Init", "exit Init", "enter Decide", "after inner change"}));
  EXPECT_EQ(machine->activeChildName(), "Decide");
  EXPECT_TRUE(machine->FindChild("Decide")->isActive());
  EXPECT_FALSE(machine->FindChild("Init")->isActive());
}

TEST(StateMachine, NestedStatesExitInnermostFirst) {
  std::vector<std::string> log;
  StateMachineBuilder builder;
  auto outer = builder.State("Outer");
  outer.Exit([&] { log.push_back("exit Outer"); });
  auto inner = std::make_unique<LambdaState>();
  inner->onExit = [&] { log.push_back("exit Inner"); };
  // The builder names top-level states, so the nested one is added to the state itself, with its
  // callback set before ownership moves.
  outer.state().AddChild("Inner", std::move(inner));
  builder.State("Other");
  auto machine = builder.Build();

  machine->ChangeState("Outer");
  machine->FindChild("Outer")->ChangeState("Inner");
  machine->ChangeState("Other");
  EXPECT_EQ(log, (std::vector<std::string>{"exit Inner", "exit Outer"}));
}

TEST(StateMachine, NamesAreCheckedWhereTheyAreUsed) {
  StateMachineBuilder builder;
  builder.State("A");
  EXPECT_THROW(builder.State("A"), std::invalid_argument);
  auto machine = builder.Build();
  EXPECT_THROW(machine->ChangeState("Missing"), std::invalid_argument);
  // The first Build used the builder up; a second one is a logic error.
  EXPECT_THROW(builder.Build(), std::logic_error);
}

}  // namespace
}  // namespace platform::fsm
