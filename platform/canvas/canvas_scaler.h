#pragma once
// Sets the scale factor of the overlay root canvas on its object.
//   ConstantPixelSize:   scaleFactor as set.
//   ScaleWithScreenSize: 2 ^ lerp(log2(width / reference width), log2(height / reference height), match),
//                        so match 0 follows the width, 1 the height.

#include "platform/engine/math/vector2.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public SceneComponent {
 public:
  CanvasScaler();
  ~CanvasScaler() override;

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{800, 600};
  float matchWidthOrHeight = 0;

  // Asked every frame: the last answer is kept while the settings and the screen size stay.
  float ComputeScaleFactor(Vector2 screenSize) const;
  void CopyStateFrom(const Component& original) override;

 private:
  // Exact values: Vector2's == forgives small differences.
  struct Inputs {
    ScaleMode mode;
    float scaleFactor, referenceX, referenceY, match, screenX, screenY;
    friend bool operator==(const Inputs&, const Inputs&) = default;
  };
  mutable Inputs computedFor_{};
  mutable float computed_ = 0;  // 0: nothing computed yet
};

}  // namespace platform::ui
