#include "platform/canvas/canvas_scaler.h"

#include <cmath>

#include "platform/engine/math/mathf.h"

namespace platform::ui {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
      referenceResolution.y <= 0) {
    return scaleFactor > 0 ? scaleFactor : 1;
  }
  float logWidth = std::log2(screenSize.x / referenceResolution.x);
  float logHeight = std::log2(screenSize.y / referenceResolution.y);
  float factor = std::pow(2.0f, Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
  return std::isfinite(factor) && factor > 0 ? factor : 1;  // a screen of no size yet
}

void CanvasScaler::CopyStateFrom(const Component& original) {
  const auto* source = dynamic_cast<const CanvasScaler*>(&original);
  if (!source) return;
  uiScaleMode = source->uiScaleMode;
  scaleFactor = source->scaleFactor;
  referenceResolution = source->referenceResolution;
  matchWidthOrHeight = source->matchWidthOrHeight;
}

}  // namespace platform::ui
