#pragma once
// Keeps a nested canvas drawing at a fixed distance above (or below) its scene view: whenever the view
// gets a new draw order, this canvas gets that order + offset.
//
// While enabled it follows the view's OnSetDrawOrder; the view is the nearest scene view above this
// object, looked up once. Without a view it logs and does nothing.

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Canvas;
}

namespace hollin {

class SceneViewBase;

class ViewSortingOrderOffset : public platform::SceneComponent {
 public:
  // Wired by the scene builder; this object's own canvas when left empty.
  platform::ui::Canvas* canvas = nullptr;
  int offset = 0;

  // Stores the offset and applies it against the view's current sorting order.
  void SetOffset(int value);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  SceneViewBase* View();
  void OnSetDrawOrder(int baseOrder);
  void ApplyOrder(int baseOrder);

  platform::Ptr<SceneViewBase> view;
  bool viewLookedUp_ = false;
  bool subscribed_ = false;
};

}  // namespace hollin
