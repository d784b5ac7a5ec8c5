/*
 * Checks how delegates compare and call, and how an event stores, removes and runs them. Handlers
 * append text to a vector, so one expected list shows both which handlers ran and in what order.
 * Removal works through delegate equality, which is why the comparison table comes first: the
 * later tests unsubscribe with handlers rebuilt from the same target and method. The invoke tests
 * then change, copy or break an event and look at which handlers are still reached.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/delegate.h"
#include "platform/engine/event.h"

namespace {

using platform::Delegate;
using platform::Event;
using Handler = Delegate<void(int)>;

// Keeps a plain pointer to the log, so the vector must outlive the listener. The name prefix tells
// two receivers apart, and " other" tells the two methods apart.
struct Listener {
  std::vector<std::string>* calls;
  std::string name;
  void OnValue(int v) { calls->push_back(name + ":" + std::to_string(v)); }
  void OnOther(int v) { calls->push_back(name + " other:" + std::to_string(v)); }
};

struct DerivedListener : Listener {};

// A free function has no receiver to carry the log, so it reaches the log through this pointer. It
// must be set before FreeHandler is called; the equality test leaves it null because it only
// compares that handler.
std::vector<std::string>* freeCalls = nullptr;
void FreeHandler(int v) {
  freeCalls->push_back("free:" + std::to_string(v));
}
void OtherFreeHandler(int) {}

TEST(DelegateEquality, ComparesByTargetAndMethod) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"};
  Listener b{&calls, "b"};
  // Used for its address only. Its methods are never called, so the calls pointer needs no value.
  DerivedListener d;
  // Lambda handlers are equal when one delegate was copied from the other. Wrapping the same
  // closure twice gives two different handlers, even though the code and captures are the same.
  auto lambda = Handler::FromLambda([](int) {});
  auto lambdaCopy = lambda;
  auto sameLambda = [](int) {};
  struct Case {
    const char* what;
    Handler x;
    Handler y;
    bool equal;
  } cases[] = {
      {"member rebuilt", Handler::From(&a, &Listener::OnValue), Handler::From(&a, &Listener::OnValue), true},
      {"other receiver", Handler::From(&a, &Listener::OnValue), Handler::From(&b, &Listener::OnValue), false},
      {"other method", Handler::From(&a, &Listener::OnValue), Handler::From(&a, &Listener::OnOther), false},
      {"base method through derived", Handler::From(&d, &Listener::OnValue),
       Handler::From(static_cast<Listener*>(&d), &Listener::OnValue), true},
      {"free function", Handler::From(&FreeHandler), Handler::From(&FreeHandler), true},
      {"other free function", Handler::From(&FreeHandler), Handler::From(&OtherFreeHandler), false},
      {"lambda copy", lambda, lambdaCopy, true},
      {"same lambda wrapped twice", Handler::FromLambda(sameLambda), Handler::FromLambda(sameLambda), false},
      {"member vs free", Handler::From(&a, &Listener::OnValue), Handler::From(&FreeHandler), false},
      {"empty", Handler(), Handler(), true},
      {"empty vs set", Handler(), Handler::From(&FreeHandler), false},
  };
  // Each pair is compared in both directions, so an equality that depends on the operand order
  // fails here.
  for (const auto& c : cases) {
    EXPECT_EQ(c.x == c.y, c.equal) << c.what;
    EXPECT_EQ(c.y == c.x, c.equal) << c.what;
  }
}

TEST(DelegateCall, CallsTargetAndReturnsItsResult) {
  struct Counter {
    int n = 0;
    int Add(int v) { return n += v; }
    int Get() const { return n; }
  } counter;
  // Both delegates refer to the same counter, not to copies of it: add(2) leaves 2, add(3) leaves
  // 5, and get then reads that 5 through a const method.
  auto add = Delegate<int(int)>::From(&counter, &Counter::Add);
  auto get = Delegate<int()>::From(&counter, &Counter::Get);
  EXPECT_EQ(add(2), 2);
  EXPECT_EQ(add(3), 5);
  EXPECT_EQ(get(), 5);
  EXPECT_THROW(Delegate<int()>()(), std::bad_function_call);
}

TEST(EventSubscription, RebuiltMemberHandlerUnsubscribesAndRemoveDropsLastEqualEntry) {
  std::vector<std::string> calls;
  freeCalls = &calls;
  Listener a{&calls, "a"};
  Event<int> event;
  event += Handler::From(&a, &Listener::OnValue);
  event += Handler::From(&FreeHandler);
  event += Handler::From(&a, &Listener::OnValue);
  // The list is a, free, a. Taking out the last equal entry leaves a, free; taking out the first
  // would give "free:1" before "a:1".
  event.Remove(Handler::From(&a, &Listener::OnValue));
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "free:1"}));

  event -= Handler::From(&a, &Listener::OnValue);
  event -= Handler::From(&a, &Listener::OnValue);  // absent: nothing happens
  calls.clear();
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"free:2"}));

  auto lambda = Handler::FromLambda([&](int v) { calls.push_back("lambda:" + std::to_string(v)); });
  event += lambda;
  event -= Handler::FromLambda([&](int) {});  // a different lambda object: not subscribed
  // The two are FreeHandler and lambda.
  EXPECT_EQ(event.size(), 2u);
  event -= lambda;
  event -= Handler::From(&FreeHandler);
  EXPECT_TRUE(event.empty());
}

TEST(EventInvoke, WalksTheHandlersAsTheyWereWhenItStarted) {
  std::vector<std::string> calls;
  Event<int> event;
  // The first handler captures event, second and late by reference, so these must be declared
  // before it and live as long as the event is invoked.
  Handler late = Handler::FromLambda([&](int v) { calls.push_back("late:" + std::to_string(v)); });
  Handler second = Handler::FromLambda([&](int v) { calls.push_back("second:" + std::to_string(v)); });
  Handler first = Handler::FromLambda([&](int v) {
    calls.push_back("first:" + std::to_string(v));
    event -= second;  // removed during the call: still reached this time
    event += late;    // added during the call: first called next time
  });
  event += first;
  event += second;
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "second:1"}));
  calls.clear();
  // The list now starts as first, late. In this call first removes nothing, since second is
  // already gone, and adds late once more, which makes three entries although only two ran.
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first:2", "late:2"}));
  EXPECT_EQ(event.size(), 3u);  // first, late, and the late added by this second call
  event.Clear();
  EXPECT_TRUE(event.empty());
}

// A list that nothing else holds is changed in place; a copied Event and a running Invoke keep theirs.
TEST(EventInvoke, ACopiedEventKeepsItsOwnHandlers) {
  std::vector<std::string> calls;
  Event<int> event;
  Handler a = Handler::FromLambda([&](int v) { calls.push_back("a:" + std::to_string(v)); });
  Handler b = Handler::FromLambda([&](int v) { calls.push_back("b:" + std::to_string(v)); });
  event += a;
  // From here the lists part: event grows to a, b while copy shrinks to nothing. Invoking copy
  // with 2 therefore adds no entry to the log.
  Event<int> copy = event;
  event += b;
  copy -= a;
  event.Invoke(1);
  copy.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1"}));
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(event.size(), 2u);
}

TEST(EventInvoke, HandlerExceptionPropagatesAndStopsTheRest) {
  bool reached = false;
  Event<> event;
  event += Delegate<void()>::FromLambda([] { throw std::runtime_error("handler failed"); });
  event += Delegate<void()>::FromLambda([&] { reached = true; });
  EXPECT_THROW(event.Invoke(), std::runtime_error);
  EXPECT_FALSE(reached);
}

}  // namespace
