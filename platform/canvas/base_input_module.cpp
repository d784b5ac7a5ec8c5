/*
 * Looks up, creates and drops the record of each pointer, and works out which objects to tell when
 * a pointer moves from one object to another. GetPointerData fills the id map;
 * HandlePointerExitAndEnter then keeps pointerEnter and hovered in step with the calls it sends.
 * ClearSelection takes the same exit path for every pointer before it empties the map, and parks
 * the records in retired_, so a caller further up the stack can go on using its record.
 */
#include "platform/canvas/base_input_module.h"

#include <algorithm>

#include "platform/canvas/event_interfaces.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/execute_events.h"
#include "platform/engine/game_object.h"

namespace platform::ui {
namespace {

// Nearest ancestor that both objects share, an object counting as its own ancestor; null when
// either is null or they stand in separate hierarchies.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* x = &a->transform(); x; x = x->parent()) {
    for (Transform* y = &b->transform(); y; y = y->parent()) {
      if (x == y) return &x->gameObject();
    }
  }
  return nullptr;
}

}  // namespace

EventSystem* BaseInputModule::eventSystem() const {
  return GetComponent<EventSystem>();
}

bool BaseInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
  auto found = pointers_.find(id);
  if (found != pointers_.end()) {
    data = found->second.get();
    return false;
  }
  if (!create) {
    data = nullptr;
    return false;
  }
  auto made = std::make_unique<PointerEventData>(eventSystem());
  made->pointerId = id;
  data = made.get();
  pointers_.emplace(id, std::move(made));
  return true;
}

void BaseInputModule::RemovePointerData(int id) {
  pointers_.erase(id);
}

const PointerEventData* BaseInputModule::GetLastPointerEventData(int pointerId) const {
  auto found = pointers_.find(pointerId);
  return found == pointers_.end() ? nullptr : found->second.get();
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
  auto exit = [&](GameObject* object) {
    ExecuteEvents::Execute<IPointerExitHandler>(object,
                                                [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  };
  if (!newEnter || !data.pointerEnter.get()) {
    // Handlers get the record itself and may change its hovered list, so the loop runs over a
    // copy.
    auto hovered = data.hovered;
    for (auto& object : hovered) exit(object.get());
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter.get() == newEnter) return;

  // Going from Panel/A to Panel/B, A gets exit and B gets enter, while Panel, still under the
  // pointer, gets neither. Without a shared root both walks run to the top of the hierarchy.
  GameObject* root = CommonRoot(data.pointerEnter.get(), newEnter);
  if (GameObject* old = data.pointerEnter.get()) {
    for (Transform* at = &old->transform(); at && &at->gameObject() != root; at = at->parent()) {
      GameObject* object = &at->gameObject();
      exit(object);
      std::erase_if(data.hovered, [object](const Ptr<GameObject>& h) { return h.get() == object || !h; });
    }
  }
  data.pointerEnter = newEnter;
  for (Transform* at = &newEnter->transform(); at && &at->gameObject() != root; at = at->parent()) {
    GameObject* object = &at->gameObject();
    ExecuteEvents::Execute<IPointerEnterHandler>(object,
                                                 [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    data.hovered.emplace_back(object);
  }
}

void BaseInputModule::ClearSelection() {
  for (auto& [id, data] : pointers_) HandlePointerExitAndEnter(*data, nullptr);
  for (auto& [id, data] : pointers_) retired_.push_back(std::move(data));
  pointers_.clear();
  if (EventSystem* system = eventSystem()) system->SetSelectedGameObject(nullptr);
}

void BaseInputModule::DeactivateModule() {
  ClearSelection();
}

}  // namespace platform::ui
