#pragma once
// Mouse and touch input for the UI: touches when any finger is down, else the mouse (once it has moved
// or clicked, so a machine without one has no phantom pointer).
//
// Per pointer and frame: raycast under it; on press the down handler (walking up from the hit) and a
// potential drag on the drag handler; enter and exit as it moves; begin drag once it moved
// pixelDragThreshold from the press, then drag on every move; on release up, click when it ends over the
// pressed click handler without having dragged, then end drag.

#include "platform/canvas/base_input_module.h"

namespace platform::ui {

class StandaloneInputModule : public BaseInputModule {
 public:
  void Process() override;

 protected:
  void ProcessTouchEvents();
  void ProcessMouseEvent();
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);

 private:
  void Raycast(PointerEventData& data);

  bool mouseSeen_ = false;
  Vector2 lastMouse_;
};

}  // namespace platform::ui
