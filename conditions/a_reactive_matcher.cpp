/*
 * Turns adding and removing listeners into starting and stopping the watch. Subscribe and
 * Unsubscribe change the list, then let ListenerStep compare it with isReactiveSubscribed_; a
 * matcher's source handlers later report through ReactToNewEvaluationResult.
 */
#include "conditions/a_reactive_matcher.h"

#include <algorithm>
#include <typeinfo>

#include "platform/engine/poly_registry.h"

namespace hollin {

bool AReactiveMatcher::Subscribe(const MatcherStateChangedHandler& handler) {
  onStateChanged_.push_back(handler);
  ListenerStep();
  return previousEvaluationResult_;
}

void AReactiveMatcher::Unsubscribe(const MatcherStateChangedHandler& handler) {
  auto last = std::find(onStateChanged_.rbegin(), onStateChanged_.rend(), handler);
  // The search runs backwards, so a handler subscribed twice loses its latest entry;
  // next(last).base() is the forward iterator to that same element.
  if (last != onStateChanged_.rend()) onStateChanged_.erase(std::next(last).base());
  ListenerStep();
}

void AReactiveMatcher::ListenerStep() {
  if (isReactiveSubscribed_ && onStateChanged_.empty()) {
    isReactiveSubscribed_ = false;
    initialized_ = false;
    Deinitialize();
  } else if (!isReactiveSubscribed_ && !onStateChanged_.empty()) {
    isReactiveSubscribed_ = true;
    // Stored before Initialize, so a flip that Initialize itself finds is measured against it, and
    // Subscribe returns whatever is stored afterwards.
    previousEvaluationResult_ = Matches();
    // Left watching by a Dispose: let that go first, so nothing is watched twice.
    if (initialized_) {
      initialized_ = false;
      Deinitialize();
    }
    initialized_ = true;
    Initialize();
  }
}

void AReactiveMatcher::ReactToNewEvaluationResult(bool result) {
  if (result == previousEvaluationResult_) return;
  const std::vector<MatcherStateChangedHandler> listeners = onStateChanged_;
  previousEvaluationResult_ = result;
  for (const MatcherStateChangedHandler& listener : listeners) listener(*this, result);
}

void AReactiveMatcher::Dispose() {
  isReactiveSubscribed_ = false;
  onStateChanged_.clear();
  // With the flag down and the list empty neither branch runs, so initialized_ stays set for
  // ReleaseWatching or the next Subscribe.
  ListenerStep();
  CleanupReferences();
}

void AReactiveMatcher::ReleaseWatching() {
  if (!initialized_) return;
  initialized_ = false;
  Deinitialize();
}

std::string AReactiveMatcher::ToString() const {
  return MatcherTypeName(*this);
}

std::string MatcherTypeName(const IReactiveMatcher& matcher) {
  std::string_view name = platform::PolyRegistry<IReactiveMatcher>::Get().NameOf(matcher);
  return name.empty() ? std::string(typeid(matcher).name()) : std::string(name);
}

}  // namespace hollin
