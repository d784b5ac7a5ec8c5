#pragma once
// Picks the canvas scaler's width-or-height match by the screen's shape: matchUnderRatio when the
// screen's width ÷ height is at most thresholdWidth ÷ thresholdHeight, else matchOverRatio. It
// evaluates when it starts, and every frame only with evaluateEveryFrame. The scaler is the wired one,
// or the one on this object; without either it does nothing.

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class CanvasScaler;
}

namespace hollin {

class CanvasScalerHelper : public platform::SceneComponent {
 public:
  float matchUnderRatio = 0;
  float matchOverRatio = 0;
  float thresholdWidth = 0;
  float thresholdHeight = 0;
  bool evaluateEveryFrame = false;
  platform::Ptr<platform::ui::CanvasScaler> canvasScaler;

  float GetThresholdRatio() const { return thresholdWidth / thresholdHeight; }
  void Evaluate();

 protected:
  void Start() override { Evaluate(); }
  void Update() override;
};

}  // namespace hollin
