#pragma once
// Fits a panel to the screen's safe area (notches, rounded corners, split screen): its anchors span the
// safe rectangle as fractions of the screen. It re-anchors when created and on any frame where the safe
// area differs from the one it last applied, and leaves the panel alone otherwise.

#include "platform/engine/math/rect.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class RectTransform;
}

namespace hollin {

class SafeAreaUI : public platform::SceneComponent {
 public:
  // This object's own rectangle unless the builder sets another.
  platform::ui::RectTransform* Panel = nullptr;
  platform::Rect LastSafeArea{};

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Refresh();
};

}  // namespace hollin
