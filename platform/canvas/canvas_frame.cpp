/*
 * Ties the UI work to two engine stages and runs the canvas stage's part in a fixed order. Users
 * are counted in one shared Hooks record: the first one that finds an engine registers both stage
 * hooks, and the last release removes them, so each Retain needs its Release. UpdateCanvases
 * builds meshes only after the layouts have settled the rectangles they are made from.
 */
#include "platform/canvas/canvas_frame.h"

#include <cstddef>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/layout_rebuilder.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/selectable.h"
#include "platform/engine/engine.h"
#include "platform/engine/guarded_call.h"

namespace platform::ui {
namespace {

struct Hooks {
  int users = 0;
  Engine* engine = nullptr;
  std::size_t input = 0;
  std::size_t canvas = 0;
};

Hooks& State() {
  static Hooks hooks;
  return hooks;
}

// Rectangles copied into a container since the last frame take their place there.
void SyncBelow(const Transform& at) {
  // The parent is synced before its children, because each child takes its place from the parent's
  // rectangle.
  if (const auto* rect = AsRectTransform(&at)) rect->SyncWithParent();
  for (int i = 0; i < at.childCount(); ++i) SyncBelow(*at.GetChild(i));
}

}  // namespace

void CanvasFrame::Retain() {
  Hooks& hooks = State();
  Engine* engine = Engine::current();
  // Hooks of an engine that has gone belong to nobody any more.
  if (hooks.engine && hooks.engine != engine) hooks = Hooks{};
  ++hooks.users;
  // A user counts even when no engine runs; a later Retain that finds one registers the hooks.
  if (hooks.engine || !engine) return;
  hooks.engine = engine;
  hooks.input = engine->AddStageHook(FrameStage::Input, [] { EventSystem::ProcessCurrent(); });
  hooks.canvas = engine->AddStageHook(FrameStage::Canvas, [] { UpdateCanvases(); });
}

void CanvasFrame::Release() {
  Hooks& hooks = State();
  if (hooks.users > 0) --hooks.users;
  if (hooks.users > 0 || !hooks.engine) return;
  // The hook ids belong to the engine that issued them, so with another engine current they are
  // dropped without a call.
  if (hooks.engine == Engine::current()) {
    hooks.engine->RemoveStageHook(hooks.input);
    hooks.engine->RemoveStageHook(hooks.canvas);
  }
  hooks = Hooks{};
}

void CanvasFrame::UpdateCanvases() {
  GuardedCall([] {
    std::vector<Canvas*> canvases = EnabledCanvases();
    for (Canvas* canvas : canvases) canvas->UpdateRootRectangle();
    for (Canvas* canvas : canvases) {
      // The walk from a root also reaches the canvases nested in it; starting at those too would
      // sync their subtrees twice.
      if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) SyncBelow(canvas->transform());
    }
  });
  // Each step has its own guard, so an exception in one does not keep the later ones from running.
  GuardedCall([] {
    LayoutGroup::MarkChangedGroups();
    const bool layoutsRan = LayoutRebuilder::RebuildMarked();
    LayoutGroup::RememberInputs(layoutsRan);
  });
  GuardedCall([] { Graphic::RebuildDirtyGraphics(); });
  GuardedCall([] { Selectable::UpdateAllStates(); });
}

}  // namespace platform::ui
