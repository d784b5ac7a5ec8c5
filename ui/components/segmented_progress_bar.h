#pragma once
// A progress bar drawn as one segment per step over a fill image. Set(current, max) rebuilds the
// segments when max changes (the template is segment 0, the others are copies of it in the container)
// and fills current / max. A max below 1 hides every segment, empties the fill and logs.

#include <vector>

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
class Transform;
namespace ui {
class Image;
}
}  // namespace platform

namespace hollin {

class SegmentedProgressBar : public platform::SceneComponent {
 public:
  // Wired by the scene builder.
  platform::Transform* segmentContainer = nullptr;
  platform::GameObject* segmentTemplate = nullptr;  // the first segment itself
  platform::ui::Image* fillImage = nullptr;

  // Slot 0 is the template, slots 1 onward the copies made by the last Setup.
  std::vector<platform::Ptr<platform::GameObject>> segments;

  void Set(int current, int max);
  void Setup(int max);

 private:
  void DestroyCopies();
  void SetFill(float amount);
};

}  // namespace hollin
