#pragma once
// Base of the clickables that are scene components. Enable and Disable do nothing here; each control
// says what locking means for it.

#include <string>

#include "platform/engine/event.h"
#include "platform/engine/scene_component.h"
#include "ui/clickables/i_clickable.h"
#include "ui/clickables/i_draggable.h"

namespace hollin {

class AClickable : public platform::SceneComponent, public IClickable, public IDraggable {
 public:
  // Raised by the board's drag commands and the drop slots once a drag ending on or starting from this
  // control has completed; the tutorial listens to it.
  platform::Event<> OnDragActionComplete;

  void Enable() override {}
  void Disable() override {}
  const std::string& Sprite() const override { return sprite_; }
  virtual void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
  platform::GameObject& GetGameObject() const override { return gameObject(); }

 private:
  std::string sprite_;
};

}  // namespace hollin
