#pragma once
// An immediate-mode GUI for development tools (the editor's ads mock): controls are declared anew every
// frame they show, in screen pixels with the origin top-left. A Button answers whether it was pressed
// this frame: by the primary mouse button going down inside it, or by GuiSim::Click in tests. The calls
// of the current frame are recorded for whoever draws them (a headless run only records them).
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"

namespace platform::ui {

struct GuiCall {
  enum class Kind { Button, Box, Label };
  Kind kind = Kind::Box;
  Rect rect;
  std::string text;
  int fontSize = 0;
  Color color;
};

class Gui {
 public:
  static bool Button(const Rect& rect, std::string_view label, int fontSize);
  static void Box(const Rect& rect, const Color& colour);
  static void Label(const Rect& rect, std::string_view text, int fontSize = 0);

  // The calls made in the frame Time::frameCount names; empty when that frame made none.
  static std::vector<GuiCall> FrameCalls();
  // Moves whenever what FrameCalls answers may have changed, so a drawer can keep its last commands.
  static std::uint64_t CallsVersion();

  // A click on the button with this label that the next Button call of that label answers (tests).
  static void QueueClick(std::string label);
  static void Reset();
};

}  // namespace platform::ui
