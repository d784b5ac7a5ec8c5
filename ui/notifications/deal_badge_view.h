#pragma once
// The discount badge of a deal: "-25%".

#include "platform/engine/scene_component.h"

namespace platform::ui {
class Text;
}

namespace hollin {

class DealBadgeView : public platform::SceneComponent {
 public:
  static constexpr const char* DISCOUNT_FORMAT = "-{0}%";

  // Wired by the scene builder.
  platform::ui::Text* discountLabel = nullptr;

  void Setup(int discountPercentage);
};

}  // namespace hollin
