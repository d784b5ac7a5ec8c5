#pragma once
// One graphic under a pointer.

#include "platform/engine/game_object.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/ptr.h"

namespace platform::ui {

class GraphicRaycaster;

struct RaycastResult {
  Ptr<GameObject> gameObject;
  Ptr<GraphicRaycaster> module;
  float distance = 0;  // from the event camera; 0 on overlay canvases
  int index = 0;       // order in which the raycasts found it
  int depth = 0;
  int sortingOrder = 0;
  Vector3 worldPosition;
  Vector2 screenPosition;
  bool overlay = true;      // on an overlay canvas (drawn over every world-space one)
  int sortingCanvasId = 0;  // instance id of its sorting canvas
  int drawRank = 0;         // place of its sorting canvas in the draw order (higher is drawn later)

  bool isValid() const { return gameObject.get() != nullptr; }
};

}  // namespace platform::ui
