#pragma once
// What a matcher may add to the shared contract: a result that can no longer change (groups freeze on
// it), the kind of data it reads, and the values it compares (tutorial steps show them as progress).

namespace hollin {

class IPersistentStateMatcher {
 public:
  virtual ~IPersistentStateMatcher() = default;
  // True when the current result can no longer change.
  virtual bool IsPersistentState() = 0;
};

// Reads only the player's saved data.
class IGameDataMatcher {
 public:
  virtual ~IGameDataMatcher() = default;
  virtual bool Matches() = 0;
};

// Reads live game or screen state.
class IGameStateMatcher {
 public:
  virtual ~IGameStateMatcher() = default;
  virtual bool Matches() = 0;
};

class IGameDataProgress {
 public:
  virtual ~IGameDataProgress() = default;
  // The value the condition compares, and the value it compares against.
  virtual double ProgressValue() = 0;
  virtual double TargetValue() = 0;
};

}  // namespace hollin
