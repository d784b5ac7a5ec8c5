/*
 * Sets a canvas scaler's match value from the current screen ratio.
 */
#include "ui/screen_fit/canvas_scaler_helper.h"

#include "platform/canvas/canvas_scaler.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"

namespace hollin {

void CanvasScalerHelper::Evaluate() {
  platform::ui::CanvasScaler* scaler =
      canvasScaler ? canvasScaler.get() : GetComponent<platform::ui::CanvasScaler>();
  if (!scaler) return;
  // The casts keep the fraction: 1080 by 2340 gives about 0.46.
  const float ratio =
      static_cast<float>(platform::Screen::width()) / static_cast<float>(platform::Screen::height());
  // With both thresholds left at 0 their quotient is NaN, the comparison fails and matchOverRatio
  // is used.
  scaler->matchWidthOrHeight = ratio <= GetThresholdRatio() ? matchUnderRatio : matchOverRatio;
}

void CanvasScalerHelper::Update() {
  if (evaluateEveryFrame) Evaluate();
}

}  // namespace hollin
