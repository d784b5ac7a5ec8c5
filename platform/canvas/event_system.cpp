/*
 * Runs one event system per frame and answers queries about what lies under a pointer. Enabled
 * systems stand in a shared registry, and the front one is current; its Process picks the input
 * module, updates the selected object, then lets the module handle the pointers. RaycastAll
 * gathers hits per root canvas and sorts them together. Selection changes send their events at
 * once and may not be nested.
 */
#include "platform/canvas/event_system.h"

#include <algorithm>

#include "platform/canvas/base_input_module.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_contents.h"
#include "platform/canvas/canvas_frame.h"
#include "platform/canvas/event_interfaces.h"
#include "platform/canvas/execute_events.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"

namespace platform::ui {
namespace {

std::vector<EventSystem*>& Registry() {
  static std::vector<EventSystem*> systems;
  return systems;
}

}  // namespace

EventSystem* EventSystem::current() {
  return Registry().empty() ? nullptr : Registry().front();
}

void EventSystem::ProcessCurrent() {
  if (EventSystem* system = current()) system->Process();
}

void EventSystem::OnEnable() {
  // Enabling appends, so a system that is switched off and on again queues behind those that
  // stayed enabled.
  Registry().push_back(this);
  CanvasFrame::Retain();
}

void EventSystem::OnDisable() {
  if (BaseInputModule* module = module_.get()) module->DeactivateModule();
  // Forgetting the module makes UpdateModule see a change after the next enable, so the module is
  // activated again.
  module_.reset();
  std::erase(Registry(), this);
  CanvasFrame::Release();
}

void EventSystem::UpdateModule() {
  BaseInputModule* found = nullptr;
  // The first active module in component order wins. Looking again each frame lets a module that
  // was switched on or off take effect without telling the event system.
  for (BaseInputModule* module : GetComponents<BaseInputModule>()) {
    if (module->isActiveAndEnabled()) {
      found = module;
      break;
    }
  }
  if (found == module_.get()) return;
  // The old module is deactivated before the new one starts, so the two are not active together; a
  // module that was destroyed reads as null and is skipped.
  if (BaseInputModule* old = module_.get()) old->DeactivateModule();
  module_ = found;
  if (found) found->ActivateModule();
}

void EventSystem::Process() {
  UpdateModule();
  if (GameObject* selected = selected_.get()) {
    BaseEventData data(this);
    ExecuteEvents::Execute<IUpdateSelectedHandler>(
        selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
  }
  if (BaseInputModule* module = module_.get()) module->Process();
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  std::vector<const Canvas*> roots;
  for (const GraphicRaycaster* raycaster : GraphicRaycaster::All()) {
    const Canvas* canvas = raycaster->canvas();
    if (!raycaster->isActiveAndEnabled() || !canvas || !canvas->isActiveAndEnabled()) continue;
    const Canvas* root = canvas->rootCanvas();
    // Several raycasters can share a root, as with nested canvases. Each root is kept once, or its
    // graphics would be hit twice.
    if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
  }
  // Kept between calls: a raycast runs for every pointer every frame.
  static thread_local detail::CanvasContents contents;
  for (const Canvas* root : roots) {
    detail::CollectCanvasContents(*root, contents);
    GraphicRaycaster::RaycastContents(contents, eventData.position, nullptr, results);
  }
  // A stable sort keeps hits that compare equal in the order in which they were collected.
  std::stable_sort(results.begin(), results.end(), RaycastComparer);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const BaseInputModule* module = module_.get();
  if (!module) return false;
  const PointerEventData* data = module->GetLastPointerEventData(pointerId);
  return data && data->pointerEnter.get() != nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  // Comes before the equality test, so a call from inside OnSelect or OnDeselect is refused with
  // an error even when it names the current object.
  if (selecting_) {
    Debug::LogError("Selecting an object while another selection is running");
    return;
  }
  if (selected == selected_.get()) return;
  selecting_ = true;
  BaseEventData data(this);
  // During OnDeselect the old object is still the selected one; during OnSelect the new one is.
  // Execute does nothing for null, so selecting null only deselects.
  ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
  selected_ = selected;
  ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
  // Reached even when a handler throws, because Execute guards each call; otherwise the flag would
  // block all later selections.
  selecting_ = false;
}

void EventSystem::CopyStateFrom(const Component& original) {
  if (const auto* source = dynamic_cast<const EventSystem*>(&original))
    pixelDragThreshold = source->pixelDragThreshold;
}

}  // namespace platform::ui
