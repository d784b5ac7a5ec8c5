#pragma once
// The UI event system: once per frame, in the engine's input stage, its input module turns the raw
// pointer input into UI events. Switching it off stops every UI reaction (hovered objects get their
// exit, pointers are forgotten) until it is switched on again.
//
// current() is the first enabled event system; null when none is enabled.

#include <vector>

#include "platform/canvas/pointer_event_data.h"
#include "platform/canvas/raycast_result.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {

class BaseInputModule;

class EventSystem : public SceneComponent {
 public:
  static EventSystem* current();

  // Pixels a pointer must move from its press before a drag begins.
  float pixelDragThreshold = 10;

  // Every enabled raycaster's hits at the pointer's position, top-most first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // Whether the pointer (a finger id, or -1 for the mouse) is over a UI object, as of this frame's
  // processing: a finger only counts while it touches.
  bool IsPointerOverGameObject(int pointerId = MOUSE_LEFT_ID) const;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Deselects the old object (OnDeselect), then selects the new one (OnSelect).
  void SetSelectedGameObject(GameObject* selected);

  BaseInputModule* currentInputModule() const { return module_.get(); }

  // Runs the current event system's frame (the input stage).
  static void ProcessCurrent();

  void CopyStateFrom(const Component& original) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Process();
  void UpdateModule();

  Ptr<GameObject> selected_;
  Ptr<BaseInputModule> module_;
  bool selecting_ = false;
};

}  // namespace platform::ui
