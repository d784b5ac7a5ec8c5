#pragma once
// Sets an image's colour on request. `image` is the image on the same object: found when it wakes
// unless a builder wired it.

#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Image;
}

namespace hollin {

class SetImageColor : public platform::SceneComponent {
 public:
  platform::Color color = platform::Color::white();
  platform::Ptr<platform::ui::Image> image;

  // Nothing when there is no image.
  void Apply();
  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void Awake() override;
};

}  // namespace hollin
