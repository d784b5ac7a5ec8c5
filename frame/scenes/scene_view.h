#pragma once
// Scene views: the scene's root behaviour. On Awake it takes the next sort order from the scene handler,
// then creates its controller and binds to it.

#include <climits>

#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_handler.h"
#include "platform/engine/event.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Canvas;
}

namespace hollin {

class SceneViewBase : public platform::SceneComponent, public ISceneView {
 public:
  static constexpr int SORTING_ORDER_RANGE = 100;

  // Wired by the scene builder.
  platform::ui::Canvas* canvas = nullptr;
  int sortOrderOverride = 0;
  int sortOrderOffset = 0;
  bool hideOnAwake = false;

  // Raised with the draw order (100 x order) when the order is not overridden.
  platform::Event<int> OnSetDrawOrder;

  int SortOrderOverride() const { return sortOrderOverride; }
  bool HideOnAwake() const { return hideOnAwake; }
  int SortingOrder() const { return sortingOrder_; }

  // The override is compared with the order itself, not with 100 x order: an override between the two
  // still wins. Kept as designed.
  void SetSortOrder(int order) override;

  virtual void ShowView();
  virtual void HideView();
  virtual void RefocusView() {}

 private:
  void ApplySortingOrder(int value);

  int sortingOrder_ = 0;
};

// TBase is SceneViewBase or a base that animates showing and hiding (AnimatedSceneViewBase).
template <class TView, class TController, class TBase = SceneViewBase>
class ASceneView : public TBase {
 public:
  TController* Controller() const { return controller_; }

 protected:
  void Awake() override {
    this->SetSortOrder(SceneHandler::Register());
    controller_ = &SceneHandler::Create<TController>();
    controller_->BindView(*this, this->gameObject());
    if (this->hideOnAwake) this->HideView();
  }

 private:
  TController* controller_ = nullptr;
};

}  // namespace hollin
