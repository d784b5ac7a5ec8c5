/*
 * Turns a canvas scaler's settings and the screen size into one positive scale factor, and
 * remembers the last result together with the exact inputs it came from.
 */
#include "platform/canvas/canvas_scaler.h"

#include <cmath>

#include "platform/engine/math/mathf.h"

namespace platform::ui {

CanvasScaler::CanvasScaler() = default;

CanvasScaler::~CanvasScaler() = default;

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
  const Inputs inputs{uiScaleMode,        scaleFactor,  referenceResolution.x, referenceResolution.y,
                      matchWidthOrHeight, screenSize.x, screenSize.y};
  // Every stored factor is above 0, so 0 can mark the empty cache. Comparing all inputs means that
  // setters need not reset anything.
  if (computed_ > 0 && inputs == computedFor_) return computed_;
  float factor = 1;
  if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
      referenceResolution.y <= 0) {
    factor = scaleFactor > 0 ? scaleFactor : 1;
  } else {
    // Mixing logarithms balances doubling against halving. A 1600x600 screen with reference
    // 800x600 gives 1 and 0; match 0.5 makes 2^0.5, about 1.41.
    float logWidth = std::log2(screenSize.x / referenceResolution.x);
    float logHeight = std::log2(screenSize.y / referenceResolution.y);
    factor = std::pow(2.0f, Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
    // A zero width or height makes a logarithm minus infinity, which ends as 0 or NaN here.
    if (!std::isfinite(factor) || factor <= 0) factor = 1;  // a screen of no size yet
  }
  computedFor_ = inputs;
  computed_ = factor;
  return factor;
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
