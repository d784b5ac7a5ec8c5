/*
 * These tests subscribe handlers to a SignalBus, fire signals, and compare the ordered text lines
 * that a Recorder collected. Immediate subscribers are served inside Fire; deferred ones wait
 * until the player-loop phase named by their InvokeTime runs. Most tests run those phases by hand,
 * while the final one lets engine frames run them. The player loop and Debug are global state, so
 * SignalBusTest clears the loop and hooks the log before a test and undoes both afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "frame/signals/signal_bus.h"
#include "frame/signals/signals_delay_helper.h"
#include "platform/engine/debug.h"
#include "platform/engine/player_loop.h"
#include "platform/testing/engine_fixture.h"

namespace hollin {
namespace {

struct IScored {
  virtual ~IScored() = default;
  virtual int Score() const = 0;
};

struct BaseSignal {
  int value = 0;
};

// Score is ten times value, so the output tells which view of the signal a handler got: value 3
// reads as "score 30" through IScored and as "base 3" through BaseSignal. IScored is a second,
// polymorphic base, so reaching it takes a real conversion of the reference and not just a
// reinterpretation of the address.
struct ScoredSignal : BaseSignal, IScored {
  int Score() const override { return value * 10; }
};

struct CounterSignal {
  int count = 0;
};

}  // namespace

// Lists the bases under whose subscriptions a ScoredSignal is delivered as well; C++ offers no way
// to enumerate them. A specialization must sit in a namespace enclosing its primary template,
// which is why the unnamed namespace is closed before it and reopened after it. It must also
// precede the first use that would instantiate the template for ScoredSignal.
template <>
struct SignalBaseTypes<ScoredSignal> : SignalBases<BaseSignal, IScored> {};

namespace {

using platform::Debug;
using platform::LogType;
using platform::PlayerLoop;
using platform::Timing;

// The handlers append to one shared list, so a comparison checks the order across signal types and
// methods as well as the contents.
struct Recorder {
  std::vector<std::string> calls;

  void OnBase(const BaseSignal& s) { calls.push_back("base " + std::to_string(s.value)); }
  void OnScored(const ScoredSignal& s) { calls.push_back("scored " + std::to_string(s.value)); }
  void OnScore(const IScored& s) { calls.push_back("score " + std::to_string(s.Score())); }
  void OnCounter(const CounterSignal& s) { calls.push_back("counter " + std::to_string(s.count)); }
  // Has the same signature as OnCounter, so two handlers on one Recorder can differ in nothing but
  // the method.
  void OnCounterAgain(const CounterSignal& s) { calls.push_back("again " + std::to_string(s.count)); }
};

class SignalBusTest : public ::testing::Test {
 protected:
  // Console output is switched off to keep provoked errors out of the test output; the listener
  // still receives them. The message arrives as a view, so it is copied into a string before being
  // kept.
  void SetUp() override {
    PlayerLoop::Clear();
    Debug::SetConsoleEnabled(false);
    listener_ = Debug::AddListener([this](std::string_view message, std::string_view, LogType type) {
      logs_.push_back({std::string(message), type});
    });
  }
  // The listener captures this, so it has to be removed before the fixture is destroyed; otherwise
  // a later log call would write into a dead logs_.
  void TearDown() override {
    Debug::RemoveListener(listener_);
    Debug::SetConsoleEnabled(true);
    PlayerLoop::Clear();
  }

  struct Entry {
    std::string message;
    LogType type;
  };
  std::vector<Entry> logs_;
  std::size_t listener_ = 0;
};

TEST_F(SignalBusTest, EachInvokeTimeRunsInItsOwnPhase) {
  struct Case {
    InvokeTime time;
    // Running totals of calls, not calls per step: {0, 1, 1} means nothing during Fire, one call
    // in the fixed step, and no further call in late update.
    std::vector<int> seen;  // after Fire, after a fixed step, after late update
  };
  const Case cases[] = {
      {InvokeTime::Immediate, {1, 1, 1}},
      {InvokeTime::FixedUpdate, {0, 1, 1}},
      {InvokeTime::LateUpdate, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    // A new bus and recorder for each case make the totals start at zero.
    SignalBus bus;
    Recorder recorder;
    bus.Subscribe(&recorder, &Recorder::OnCounter, c.time);
    CounterSignal signal{7};
    bus.Fire(signal);
    signal.count = 99;  // deferred delivery works on the bus's own copy
    std::vector<int> seen = {static_cast<int>(recorder.calls.size())};
    PlayerLoop::Run(Timing::FixedUpdate);
    seen.push_back(static_cast<int>(recorder.calls.size()));
    PlayerLoop::Run(Timing::LateUpdate);
    seen.push_back(static_cast<int>(recorder.calls.size()));
    EXPECT_EQ(seen, c.seen) << static_cast<int>(c.time);
    EXPECT_EQ(recorder.calls.front(), "counter 7");
    // Running both phases a second time shows that the queued signal was taken out of the queue
    // when it was delivered.
    PlayerLoop::Run(Timing::FixedUpdate);
    PlayerLoop::Run(Timing::LateUpdate);
    EXPECT_EQ(recorder.calls.size(), 1u) << "a signal is delivered once";
  }
}

TEST_F(SignalBusTest, BaseAndInterfaceSubscribersReceiveTheSignalInSubscriptionOrder) {
  SignalBus bus;
  Recorder recorder;
  // The interface handler is subscribed before the one for the exact type, so "score 30" coming
  // first proves that subscription order counts, not how closely the types match.
  bus.Subscribe(&recorder, &Recorder::OnScore, InvokeTime::Immediate);
  bus.Subscribe(&recorder, &Recorder::OnScored, InvokeTime::Immediate);
  bus.Subscribe(&recorder, &Recorder::OnBase, InvokeTime::LateUpdate);
  ScoredSignal scored;
  scored.value = 3;
  bus.Fire(scored);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"score 30", "scored 3"}));
  PlayerLoop::Run(Timing::LateUpdate);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"score 30", "scored 3", "base 3"}));

  // A base signal does not reach subscribers of the derived type.
  recorder.calls.clear();
  bus.Fire(BaseSignal{4});
  PlayerLoop::Run(Timing::LateUpdate);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"base 4"}));
}

TEST_F(SignalBusTest, HandlersCompareByReceiverAndOperation) {
  SignalBus bus;
  Recorder first;
  Recorder second;
  bus.Subscribe(&first, &Recorder::OnCounter, InvokeTime::Immediate);
  // This handler equals the one the receiver-and-method overload made just before, so it is
  // refused. Four Subscribe calls therefore leave three subscriptions.
  bus.Subscribe(SignalBus::Handler<CounterSignal>::From(&first, &Recorder::OnCounter), InvokeTime::Immediate);
  bus.Subscribe(&first, &Recorder::OnCounter,
                InvokeTime::LateUpdate);  // another time is another subscription
  bus.Subscribe(&second, &Recorder::OnCounter, InvokeTime::Immediate);
  EXPECT_EQ(bus.SubscriberCount<CounterSignal>(), 3u) << "the identical second subscription is refused";

  // Handlers built anew remove the earlier subscriptions, and only those of that receiver and time.
  bus.Unsubscribe(SignalBus::Handler<CounterSignal>::From(&first, &Recorder::OnCounter),
                  InvokeTime::Immediate);
  // The second recorder never subscribed OnCounterAgain, so this removes nothing and its OnCounter
  // subscription still delivers "counter 1".
  bus.Unsubscribe(&second, &Recorder::OnCounterAgain, InvokeTime::Immediate);
  bus.Fire(CounterSignal{1});
  PlayerLoop::Run(Timing::LateUpdate);
  // This single line comes from the late-update subscription that was left in place; the immediate
  // one is gone.
  EXPECT_EQ(first.calls, (std::vector<std::string>{"counter 1"}));
  EXPECT_EQ(second.calls, (std::vector<std::string>{"counter 1"}));
}

TEST_F(SignalBusTest, DeliveryWalksASnapshotButSkipsRemovedSubscriptions) {
  SignalBus bus;
  Recorder late;
  Recorder removed;
  Recorder added;
  // Changes the subscriber list while the bus is walking it: it removes a handler whose turn is
  // still to come and adds a new one.
  auto remover = SignalBus::Handler<CounterSignal>::FromLambda([&](const CounterSignal&) {
    bus.Unsubscribe(&removed, &Recorder::OnCounter, InvokeTime::Immediate);
    bus.Subscribe(&added, &Recorder::OnCounter, InvokeTime::Immediate);
  });
  // Must be subscribed before the removed recorder, because the test needs the removal to happen
  // ahead of that recorder's turn.
  bus.Subscribe(remover, InvokeTime::Immediate);
  bus.Subscribe(&removed, &Recorder::OnCounter, InvokeTime::Immediate);
  bus.Subscribe(&late, &Recorder::OnCounter, InvokeTime::LateUpdate);
  bus.Fire(CounterSignal{1});
  EXPECT_TRUE(removed.calls.empty());
  EXPECT_TRUE(added.calls.empty()) << "subscribed during the delivery: first called on the next Fire";

  // Unsubscribed between Fire and its phase: the queued copy is not delivered.
  bus.Unsubscribe(&late, &Recorder::OnCounter, InvokeTime::LateUpdate);
  PlayerLoop::Run(Timing::LateUpdate);
  EXPECT_TRUE(late.calls.empty());

  // The remover runs again here, but its Unsubscribe finds nothing and its Subscribe is a refused
  // duplicate, so the added recorder gets one line and not two.
  bus.Fire(CounterSignal{2});
  EXPECT_EQ(added.calls, (std::vector<std::string>{"counter 2"}));
}

TEST_F(SignalBusTest, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
  SignalBus bus;
  Recorder recorder;
  auto thrower = SignalBus::Handler<CounterSignal>::FromLambda(
      [](const CounterSignal&) { throw std::runtime_error("handler failed"); });
  // The thrower comes ahead of the recorder at both invoke times, so lines from the recorder prove
  // that delivery went on past the exception.
  bus.Subscribe(thrower, InvokeTime::Immediate);
  bus.Subscribe(thrower, InvokeTime::LateUpdate);
  bus.Subscribe(&recorder, &Recorder::OnCounter, InvokeTime::Immediate);
  bus.Subscribe(&recorder, &Recorder::OnCounterAgain, InvokeTime::LateUpdate);
  for (int frame = 1; frame <= 2; ++frame) {
    bus.Fire(CounterSignal{frame});
    PlayerLoop::Run(Timing::LateUpdate);
  }
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"counter 1", "again 1", "counter 2", "again 2"}))
      << "the late-update phase keeps delivering after a throw";
  // Two throwing subscriptions over two frames give four entries. The assertion is fatal because
  // the lines below index into the list.
  ASSERT_EQ(logs_.size(), 4u);
  EXPECT_EQ(logs_[0].type, LogType::Exception);
  EXPECT_NE(logs_[0].message.find("handler failed"), std::string::npos);
}

TEST_F(SignalBusTest, InitializerHandsTheCurrentValueInsideSubscribe) {
  SignalBus bus;
  int current = 5;
  auto& initializer = bus.SubscriptionInitializer();
  // The lambda captures current by reference and builds the signal when it is called, so a
  // subscriber gets the value of that moment: 5 at first, 6 after the change.
  initializer.Register<CounterSignal>([&] { return CounterSignal{current}; });
  // This second registration is refused with an error; had it replaced the first, the subscribers
  // below would record "counter -1".
  initializer.Register<CounterSignal>([] { return CounterSignal{-1}; });
  ASSERT_EQ(logs_.size(), 1u);
  EXPECT_EQ(logs_[0].type, LogType::Error);
  EXPECT_EQ(logs_[0].message,
            "Only one subscription initializer can be registered per signal type (CounterSignal).");

  Recorder immediate;
  Recorder late;
  bus.Subscribe(&immediate, &Recorder::OnCounter, InvokeTime::Immediate);
  current = 6;
  bus.Subscribe(&late, &Recorder::OnCounter, InvokeTime::LateUpdate);
  EXPECT_EQ(immediate.calls, (std::vector<std::string>{"counter 5"})) << "the first initializer stays";
  EXPECT_EQ(late.calls, (std::vector<std::string>{"counter 6"})) << "at once, whatever the invoke time";
  bus.Subscribe(&immediate, &Recorder::OnCounter, InvokeTime::Immediate);
  EXPECT_EQ(immediate.calls.size(), 1u) << "a refused duplicate gets no value";

  initializer.Unregister<CounterSignal>();
  Recorder after;
  bus.Subscribe(&after, &Recorder::OnCounter, InvokeTime::Immediate);
  EXPECT_TRUE(after.calls.empty());
}

// Signal 1 passes straight through, 2 and 3 are held after Pause, and Resume fires them before
// returning, so 4 arrives behind them. The second Resume finds nothing to repeat.
TEST_F(SignalBusTest, DelayHelperHoldsSignalsWhilePausedAndFiresThemInOrder) {
  SignalBus bus;
  Recorder recorder;
  bus.Subscribe(&recorder, &Recorder::OnCounter, InvokeTime::Immediate);
  SignalsDelayHelper<CounterSignal> delay(bus);
  delay.Fire(CounterSignal{1});
  delay.Pause();
  delay.Fire(CounterSignal{2});
  delay.Fire(CounterSignal{3});
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"counter 1"}));
  delay.Resume();
  delay.Fire(CounterSignal{4});
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"counter 1", "counter 2", "counter 3", "counter 4"}));
  delay.Resume();
  EXPECT_EQ(recorder.calls.size(), 4u) << "the held list was emptied";
}

class SignalBusFrameTest : public platform::testing::EngineFixture {};

TEST_F(SignalBusFrameTest, DeferredSubscribersRunInTheEngineFrame) {
  SignalBus bus;
  Recorder late;
  Recorder fixed;
  bus.Subscribe(&late, &Recorder::OnCounter, InvokeTime::LateUpdate);
  bus.Subscribe(&fixed, &Recorder::OnCounter, InvokeTime::FixedUpdate);
  bus.Fire(CounterSignal{1});
  Step(1, 0.01);  // less than one fixed step of 0.02 s has passed: no fixed step yet
  EXPECT_EQ(late.calls, (std::vector<std::string>{"counter 1"}));
  EXPECT_TRUE(fixed.calls.empty());
  // Together the two frames make 0.025 s, which passes the 0.02 s step, so the queued signal is
  // delivered in one fixed step. The late subscriber already had its copy in the first frame.
  Step(1, 0.015);
  EXPECT_EQ(fixed.calls, (std::vector<std::string>{"counter 1"}));
  EXPECT_EQ(late.calls.size(), 1u);
}

}  // namespace
}  // namespace hollin
