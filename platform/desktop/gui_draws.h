#pragma once
// The platform-overlay pass: the immediate GUI's calls of the frame (platform/canvas/gui.h) as draw
// commands, drawn after, so above, every canvas. Boxes are plain rectangles in their colour, buttons the
// UI look's button shape with their label centred, labels white text centred in their rectangle.
//
// AddScreenDrawSources adds the canvases and then this pass to the frame's draw list, as the window
// paints them; each source keeps its last commands until what it draws changed.

#include <cstddef>
#include <vector>

#include "platform/render/frame_draw_list.h"

namespace platform::desktop {

void CollectGuiDraws(std::vector<render::DrawCommand>& out);

struct ScreenDrawSources {
  std::size_t canvases = 0;
  std::size_t overlay = 0;
};

ScreenDrawSources AddScreenDrawSources();
void RemoveScreenDrawSources(const ScreenDrawSources& sources);

}  // namespace platform::desktop
