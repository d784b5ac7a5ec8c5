#pragma once
// A scroll view the tutorial may lock: Disable switches the scroll view component off, Enable on again.
// It never raises OnClick (the interface asks for the event). It announces itself to the tutorial when it
// starts and takes itself back when it is destroyed.

#include "platform/engine/event.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "ui/clickables/i_clickable.h"

namespace platform::ui {
class ScrollRect;
}

namespace hollin {

class ClickableScrollRect : public platform::SceneComponent, public IClickable {
 public:
  void AddOnClick(ClickHandler handler) override { onClick_ += std::move(handler); }
  void RemoveOnClick(const ClickHandler& handler) override { onClick_ -= handler; }
  void Enable() override;
  void Disable() override;

  // The engine scroll view of this object; null when it has none.
  platform::ui::ScrollRect* ScrollRect();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Event<IClickable&> onClick_;
  platform::Ptr<platform::ui::ScrollRect> scrollRect_;
  bool looked_ = false;
};

}  // namespace hollin
