#pragma once
// A clickable with nothing to lock that never raises its click: it gives object links and drags a target
// on an object without a control. It does not announce itself to the tutorial.

#include "platform/engine/event.h"
#include "ui/clickables/a_clickable.h"

namespace hollin {

class ClickableBehaviour : public AClickable {
 public:
  void AddOnClick(ClickHandler handler) override { onClick_ += std::move(handler); }
  void RemoveOnClick(const ClickHandler& handler) override { onClick_ -= handler; }

 private:
  platform::Event<IClickable&> onClick_;
};

}  // namespace hollin
