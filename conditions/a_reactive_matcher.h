#pragma once
// The base every matcher derives from. It watches its source (Initialize) only while it has listeners:
// the first Subscribe evaluates the condition, then starts watching; the last Unsubscribe stops it
// (Deinitialize). Listeners are told only of flips: the new result is stored first, then a snapshot of
// the listeners is called in subscription order (a listener removed meanwhile is still called; one added
// is not). Services a matcher reads are fetched on first use and dropped by CleanupReferences.
//
// Dispose drops the listeners and the references without Deinitialize (a later Subscribe starts afresh);
// what the matcher still watched is let go when it is destroyed, so no source calls a dead matcher.
// Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "frame/features/i_reactive_matcher.h"

namespace hollin {

class AReactiveMatcher : public IReactiveMatcher {
 public:
  AReactiveMatcher() = default;
  // Copies carry the settings only: no listeners, not watching.
  AReactiveMatcher(const AReactiveMatcher&) : IReactiveMatcher() {}
  AReactiveMatcher& operator=(const AReactiveMatcher&) { return *this; }
  ~AReactiveMatcher() override = default;

  // Whether the matcher may travel in the condition wire form.
  virtual bool Serializable() const = 0;

  bool Subscribe(const MatcherStateChangedHandler& handler) final;
  void Unsubscribe(const MatcherStateChangedHandler& handler) final;
  virtual void Dispose();
  virtual std::string ToString() const;

  bool IsWatching() const { return isReactiveSubscribed_; }
  std::size_t ListenerCount() const { return onStateChanged_.size(); }

 protected:
  // Start watching the source; the exact reverse is Deinitialize.
  virtual void Initialize() = 0;
  virtual void Deinitialize() = 0;
  // Drop cached services, caches and pending waits.
  virtual void CleanupReferences() = 0;

  // The flip rule, for handlers of the watched source.
  void ReactToNewEvaluationResult(bool result);
  bool PreviousEvaluationResult() const { return previousEvaluationResult_; }
  // For destructors of matchers that watch something: stops what Initialize started and Dispose left.
  void ReleaseWatching();

 private:
  void ListenerStep();

  std::vector<MatcherStateChangedHandler> onStateChanged_;
  bool isReactiveSubscribed_ = false;
  bool previousEvaluationResult_ = false;
  // Initialize ran and no Deinitialize since (Dispose leaves it set).
  bool initialized_ = false;
};

// The short registered name of the matcher's class ("DaysOfWeekMatcher"), for logs and texts.
std::string MatcherTypeName(const IReactiveMatcher& matcher);

}  // namespace hollin
