#pragma once
// One flight: a signed amount split into entities that an agent carries towards a target. The manager
// owns it from Doober until its agent completes; trackers keep a reference until it is complete.

#include <memory>

namespace hollin {

class IDooberingAgent;
class IDooberingTarget;

class DooberingOperation {
 public:
  DooberingOperation(int uid, int totalValue, float entityValue, IDooberingAgent* agent,
                     IDooberingTarget* target)
      : Uid(uid),
        TotalValue(totalValue),
        entityValue(entityValue),
        dooberingAgent(agent),
        dooberingTarget(target) {}

  const int Uid;
  // Negative for a count-down.
  const int TotalValue;
  // What each arriving entity adds, with the amount's sign.
  const float entityValue;
  float completedValue = 0;
  IDooberingAgent* dooberingAgent;
  IDooberingTarget* dooberingTarget;

  // completedValue rounded to the nearest int.
  int CompletedValue() const;
  bool IsCompleted() const { return CompletedValue() == TotalValue; }
  // True only before the first entity arrived.
  bool IsStarted() const { return completedValue == 0; }
  void UpdateDooberingTarget(IDooberingTarget* target) { dooberingTarget = target; }
};

// At the start of an operation, after every arriving entity and at its end.
struct DooberingOperationProgressSignal {
  std::shared_ptr<const DooberingOperation> dooberingOperation;
};

// Fired by targets when they become available (true) or go away (false).
struct DooberTargetStateChangedSignal {
  bool IsEnabled = false;
  IDooberingTarget* Target = nullptr;
};

}  // namespace hollin
