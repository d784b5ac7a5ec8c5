#pragma once
// Base of the input modules: keeps one PointerEventData per pointer id and sends enter and exit along
// the hierarchies as the object under a pointer changes. The event system on the same object runs its
// first enabled module every frame.

#include <map>
#include <memory>
#include <vector>

#include "platform/canvas/pointer_event_data.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {

class EventSystem;

class BaseInputModule : public SceneComponent {
 public:
  virtual void Process() = 0;
  virtual void ActivateModule() {}
  // Sends exit to everything hovered and forgets every pointer.
  virtual void DeactivateModule();

  // The data of a pointer as of its last processing; null when it is not known (a lifted finger).
  const PointerEventData* GetLastPointerEventData(int pointerId) const;

  EventSystem* eventSystem() const;

 protected:
  // True when the data was created by this call.
  bool GetPointerData(int id, PointerEventData*& data, bool create);
  void RemovePointerData(int id);
  // Exit from what the pointer leaves, enter into what it reaches, stopping at their common parent.
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
  void ClearSelection();
  // Frees the pointer data a ClearSelection dropped; called where processing starts.
  void ReleaseRetiredPointers() { retired_.clear(); }

 private:
  std::map<int, std::unique_ptr<PointerEventData>> pointers_;
  // A handler may switch the event system off while the module still works on the pointer it runs
  // for, so dropped data lives until the next processing starts.
  std::vector<std::unique_ptr<PointerEventData>> retired_;
};

}  // namespace platform::ui
