#pragma once
// Two fingers spreading or closing, and the mouse wheel, as one zoom: OnPinch (centre, scale change,
// started over the GUI). Nothing for fewer than two fingers or an unchanged spread; the pan's state
// does not matter, so with multitouch panning both may be raised in one frame.

#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/math/vector2.h"
#include "platform/touch/finger.h"
#include "ui/input/a_gesture_handler.h"

namespace hollin {

class Pinch : public AGestureHandler {
 public:
  using AGestureHandler::AGestureHandler;

  platform::Event<platform::Vector2, float, bool> OnPinch;

  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void HandleGesture(const std::vector<platform::touch::Finger*>& fingers);
  void HandleMouseScroll(platform::Vector2 center, float amount);
};

}  // namespace hollin
