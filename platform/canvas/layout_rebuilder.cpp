/*
 * Collects the roots of layouts that need redoing and later runs the layout passes over each. A
 * mark climbs from the changed rectangle through its parent groups to the topmost one, so that a
 * whole nest is laid out once. Marks and a rebuilding flag live in one shared state, and marks
 * made while a rebuild runs are dropped.
 */
#include "platform/canvas/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/canvas/layout_interfaces.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/cached_cast.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ptr.h"

namespace platform::ui {
namespace {

struct RebuildState {
  std::vector<Ptr<RectTransform>> marked;
  bool rebuilding = false;
};

RebuildState& State() {
  static RebuildState state;
  return state;
}

// Components that are not a Behaviour have no enabled switch, so the object's activity decides.
bool Active(Component* component) {
  auto* behaviour = CachedCast<Behaviour>(component);
  return behaviour ? behaviour->isActiveAndEnabled() : component->gameObject().activeInHierarchy();
}

template <class T>
std::vector<T*> ActiveOf(const GameObject& object) {
  std::vector<T*> found;
  for (const auto& component : object.components()) {
    if (auto* match = CachedCast<T>(component.get()); match && Active(component.get()))
      found.push_back(match);
  }
  return found;
}

// ActiveOf(...).empty() without the list: marks ask it of every parent they climb.
template <class T>
bool HasActive(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (CachedCast<T>(component.get()) && Active(component.get())) return true;
  }
  return false;
}

bool HasLayoutGroup(const Transform* at) {
  return at && HasActive<ILayoutGroup>(at->gameObject());
}

// Children go first, because a group sums up the sizes its children have just computed.
void Calculate(RectTransform& rect, bool horizontal) {
  auto elements = ActiveOf<ILayoutElement>(rect.gameObject());
  // Without layout components here the children are roots of their own layouts.
  if (elements.empty() && !HasLayoutGroup(&rect)) return;
  for (int i = 0; i < rect.childCount(); ++i) {
    if (auto* child = AsRectTransform(rect.GetChild(i))) Calculate(*child, horizontal);
  }
  for (ILayoutElement* element : elements) {
    if (horizontal) {
      element->CalculateLayoutInputHorizontal();
    } else {
      element->CalculateLayoutInputVertical();
    }
  }
}

void Control(RectTransform& rect, bool horizontal) {
  auto controllers = ActiveOf<ILayoutController>(rect.gameObject());
  if (controllers.empty()) return;
  // Self controllers settle the object's own size before its group divides that size among the
  // children. The partition is stable, so component order holds within each kind.
  std::stable_partition(controllers.begin(), controllers.end(),
                        [](ILayoutController* c) { return CachedCast<ILayoutSelfController>(c) != nullptr; });
  for (ILayoutController* controller : controllers) {
    if (horizontal) {
      controller->SetLayoutHorizontal();
    } else {
      controller->SetLayoutVertical();
    }
  }
  // Parents go first: a child's controllers need the size just given to it.
  for (int i = 0; i < rect.childCount(); ++i) {
    if (auto* child = AsRectTransform(rect.GetChild(i))) Control(*child, horizontal);
  }
}

}  // namespace

bool LayoutRebuilder::isRebuilding() {
  return State().rebuilding;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  auto& state = State();
  // A nested call leaves the flag alone; only the outermost one resets it, also on an exception,
  // since a flag left set would block all later marks.
  bool outer = !state.rebuilding;
  state.rebuilding = true;
  try {
    Calculate(root, true);
    Control(root, true);
    Calculate(root, false);
    Control(root, false);
  } catch (...) {
    if (outer) state.rebuilding = false;
    throw;
  }
  if (outer) state.rebuilding = false;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  auto& state = State();
  // Sizes set by a running layout are its own doing, not a reason to lay out again.
  if (state.rebuilding) return;
  RectTransform* root = &rect;
  // Stops at the first parent without an active group, as a change does not spread past it.
  while (auto* parent = AsRectTransform(root->parent())) {
    if (!HasLayoutGroup(parent)) break;
    root = parent;
  }
  // With no group above and no controller here, a rebuild would place nothing.
  if (root == &rect && !HasActive<ILayoutController>(rect.gameObject())) return;
  for (const auto& marked : state.marked) {
    if (marked.get() == root) return;
  }
  state.marked.emplace_back(root);
}

bool LayoutRebuilder::RebuildMarked() {
  // Takes the list out first, so the loop does not touch the shared one.
  auto marked = std::move(State().marked);
  State().marked.clear();
  bool ran = false;
  for (auto& root : marked) {
    // Roots that are gone or inactive by now are skipped and do not count as a run.
    if (RectTransform* rect = root.get(); rect && rect->gameObject().activeInHierarchy()) {
      ran = true;
      ForceRebuildLayoutImmediate(*rect);
    }
  }
  return ran;
}

}  // namespace platform::ui
