#pragma once
// The interruption service over the UI service, with scripted commands that write what happens to them
// into one trace: "run A" when Execute starts, "dispose A", and the signals as "started A" and
// "finished A" (a command that is not scripted is named by its priority: "command 42").

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frame/commands/i_gameplay_interrupt_command.h"
#include "frame/signals/signal_bus_service.h"
#include "platform/engine/enum_names.h"
#include "tests/ui/ui_service_fixture.h"
#include "ui/interruptions/gameplay_interruption_service.h"
#include "ui/interruptions/gameplay_interruption_signals.h"

namespace hollin::testing {

enum class Ending {
  InExecute,  // raises OnFinished inside Execute
  Later,      // Execute returns; OnFinished comes when the test says
  Throws,     // Execute throws before raising it
};

class ScriptedCommand final : public IGameplayInterruptCommand {
 public:
  ScriptedCommand(std::string name, int priority, std::vector<UIState> states, Ending ending,
                  std::vector<std::string>& trace)
      : name(std::move(name)),
        priority_(priority),
        states_(std::move(states)),
        ending_(ending),
        trace_(trace) {}

  int Priority() const override { return priority_; }
  const std::vector<UIState>& TargetedUiStates() const override { return states_; }
  platform::async::Task<> Execute(platform::async::CancellationToken /*token*/) override {
    trace_.push_back("run " + name);
    if (ending_ == Ending::Throws) throw std::runtime_error(name + " failed");
    if (ending_ == Ending::InExecute) OnFinished.Invoke();
    co_return;
  }
  void Dispose() override { trace_.push_back("dispose " + name); }

  const std::string name;

 private:
  int priority_;
  std::vector<UIState> states_;
  Ending ending_;
  std::vector<std::string>& trace_;
};

class InterruptionsFixture : public UiTestSceneFixture {
 protected:
  void SetUp() override {
    UiTestSceneFixture::SetUp();
    for (UIState state : {UIState::World, UIState::Merge}) WriteState(state);
    StartService<SignalBusService>();
    ui_ = &StartUi();
    service_ = &StartService<GameplayInterruptionService>();
    Bus().Subscribe(this, &InterruptionsFixture::OnStarted, InvokeTime::Immediate);
    Bus().Subscribe(this, &InterruptionsFixture::OnFinished, InvokeTime::Immediate);
  }

  GameUIService& Ui() { return *ui_; }
  GameplayInterruptionService& Service() { return *service_; }

  std::shared_ptr<ScriptedCommand> Make(const std::string& name, int priority, std::vector<UIState> states,
                                        Ending ending = Ending::InExecute) {
    return std::make_shared<ScriptedCommand>(name, priority, std::move(states), ending, trace);
  }

  bool LoggedException(const std::string& text) const {
    for (const std::string& error : loggedErrors()) {
      if (error.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::string> trace;

 private:
  static std::string NameOf(const std::shared_ptr<IGameplayInterruptCommand>& command) {
    auto* scripted = dynamic_cast<ScriptedCommand*>(command.get());
    return scripted != nullptr ? scripted->name : "command " + std::to_string(command->Priority());
  }
  void OnStarted(const GameplayInterruptionStartedSignal& signal) {
    trace.push_back("started " + NameOf(signal.InterruptionCommand));
  }
  void OnFinished(const GameplayInterruptionFinishedSignal& signal) {
    trace.push_back("finished " + NameOf(signal.InterruptionCommand));
  }

  GameUIService* ui_ = nullptr;
  GameplayInterruptionService* service_ = nullptr;
};

}  // namespace hollin::testing
