#pragma once
// The UI's share of the engine frame: the event system in the input stage; screen rectangles, layouts,
// meshes and control states in the canvas stage. The stage hooks stay registered while any canvas or
// event system is enabled.

namespace platform::ui {

struct CanvasFrame {
  static void Retain();
  static void Release();
  // The canvas stage's work, also run by Canvas::ForceUpdateCanvases.
  static void UpdateCanvases();
};

}  // namespace platform::ui
