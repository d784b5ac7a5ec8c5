#pragma once
// The live evaluation of a condition list. At construction it subscribes to every member, records what
// each answered and tells its handler of every flip of the combined result (Any: some member holds;
// All: every member holds). It freezes for good (unsubscribed, result fixed) once the outcome can no
// longer change: a persistent member decides it alone, or every member is persistent. Development builds
// never freeze, except the empty group, which is frozen at true from birth. Nothing is reported during
// construction: the owner reads Matches for the starting value.
//
// A member listed twice is one member: states are kept per member object. Dispose unsubscribes and
// disposes the members; afterwards Matches answers from no states (Any false, All true) and no member
// reports any more. Destruction only unsubscribes.

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "frame/features/i_reactive_matcher.h"

namespace hollin {

enum class MatcherEvaluationType : int { Any = 0, All = 1 };

class IReactiveMatchersGroupHandler {
 public:
  virtual ~IReactiveMatchersGroupHandler() = default;
  virtual void MatchersStateChangedHandler(bool state) = 0;
};

// Forwards every flip to one callback; without a callback it does nothing.
class SimpleMatchersStateChangedHandler final : public IReactiveMatchersGroupHandler {
 public:
  using StateChangedHandler = std::function<void(bool)>;
  explicit SimpleMatchersStateChangedHandler(StateChangedHandler handler)
      : stateChangedHandler_(std::move(handler)) {}
  void MatchersStateChangedHandler(bool state) override {
    if (stateChangedHandler_) stateChangedHandler_(state);
  }

 private:
  const StateChangedHandler stateChangedHandler_;
};

class ReactiveMatchersGroup {
 public:
  using Members = std::vector<std::shared_ptr<IReactiveMatcher>>;

  // The handler may be null, and must outlive the group.
  ReactiveMatchersGroup(const Members& matchers, IReactiveMatchersGroupHandler* handler, bool matchAny);
  ReactiveMatchersGroup(const ReactiveMatchersGroup&) = delete;
  ReactiveMatchersGroup& operator=(const ReactiveMatchersGroup&) = delete;
  ~ReactiveMatchersGroup();

  bool Matches() const;
  IReactiveMatchersGroupHandler* Handler() const { return handler_; }
  bool InPersistentState() const { return inPersistentState_; }
  void Dispose();

 private:
  void StartGroup();
  void StopGroup();
  void OnMemberStateChanged(IReactiveMatcher& member, bool result);
  void FreezeTest();
  MatcherStateChangedHandler MemberHandler();

  const Members matchers_;
  IReactiveMatchersGroupHandler* const handler_;
  const bool matchAny_;
  // In member order, one entry per member object.
  std::vector<std::pair<IReactiveMatcher*, bool>> matcherStates_;
  bool previousEvaluationResult_ = false;
  bool inPersistentState_ = false;
  bool persistentState_ = false;
  // Subscribed to the members: not frozen, not disposed.
  bool running_ = false;
};

}  // namespace hollin
