#pragma once
// A step target was destroyed and created anew under the same link name; the tutorial's focus mask
// moves its highlight from the old control to the new one.

namespace hollin {

class IClickable;

struct ClickableInstanceChangedSignal {
  // Usually destroyed already: compare it, never call it.
  IClickable* OldInstance = nullptr;
  IClickable* NewInstance = nullptr;
};

}  // namespace hollin
