/*
 * Turns two input events of the manager into OnPinch without keeping any state between calls;
 * Subscribe and Unsubscribe must name the same two handlers.
 */
#include "ui/input/pinch.h"

#include <algorithm>

#include "platform/touch/touch_library.h"
#include "ui/input/input_manager.h"

namespace hollin {

using platform::touch::Finger;
using platform::touch::TouchLibrary;

void Pinch::Subscribe() {
  Manager().OnGesture +=
      platform::Delegate<void(const std::vector<Finger*>&)>::From(this, &Pinch::HandleGesture);
  Manager().OnMouseScroll +=
      platform::Delegate<void(platform::Vector2, float)>::From(this, &Pinch::HandleMouseScroll);
}

void Pinch::Unsubscribe() {
  Manager().OnGesture -=
      platform::Delegate<void(const std::vector<Finger*>&)>::From(this, &Pinch::HandleGesture);
  Manager().OnMouseScroll -=
      platform::Delegate<void(platform::Vector2, float)>::From(this, &Pinch::HandleMouseScroll);
}

void Pinch::HandleGesture(const std::vector<Finger*>& fingers) {
  if (fingers.size() < 2) return;
  // A scale of 1 means no change, so 1.1 is reported as about 0.1 and 0.9 as about -0.1.
  const float scaleDelta = TouchLibrary::GetPinchScale(fingers) - 1;
  if (scaleDelta == 0 || OnPinch.empty()) return;
  const bool startedOverUi =
      std::any_of(fingers.begin(), fingers.end(), [](const Finger* f) { return f->StartedOverGui; });
  OnPinch.Invoke(TouchLibrary::GetScreenCenter(fingers), scaleDelta, startedOverUi);
}

// The wheel has no starting touch, so the GUI test is made at the given centre at the moment of
// scrolling. The amount is passed on as it comes, zero included.
void Pinch::HandleMouseScroll(platform::Vector2 center, float amount) {
  OnPinch.Invoke(center, amount, TouchLibrary::PointOverGui(center));
}

}  // namespace hollin
