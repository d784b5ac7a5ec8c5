#pragma once
// The scene shown until the game's own first scene exists: a canvas with a button, a label that counts
// its clicks, a scroll view of tiles and a tweened image. Positions are screen pixels of the device
// profile (the canvas scale factor is 1).

#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"

namespace hollin::app {

inline constexpr const char* DEMO_SCENE = "Demo";
inline constexpr const char* DEMO_BUTTON = "DemoButton";
inline constexpr const char* DEMO_COUNTER = "DemoCounter";
inline constexpr const char* DEMO_SCROLL_VIEW = "DemoScrollView";
inline constexpr const char* DEMO_TWEENED_IMAGE = "DemoTweenedImage";
inline constexpr platform::Color DEMO_BUTTON_COLOR{0.16f, 0.62f, 0.36f, 1};
inline constexpr platform::Color DEMO_BACKGROUND_COLOR{0.93f, 0.89f, 0.8f, 1};
// Centred horizontally in the top half of a 1080 × 2340 screen.
inline constexpr platform::Rect DEMO_BUTTON_RECT{290, 1500, 500, 180};
inline constexpr const char* DEMO_COUNTER_FORMAT = "Clicks: ";

// Registers the scene once; later calls do nothing.
void RegisterDemoScene();

}  // namespace hollin::app
