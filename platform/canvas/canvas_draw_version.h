#pragma once
// A number that moves whenever what the canvases draw may have changed: which graphics are drawn and in
// which order, where (world placement and rectangle), their colour and canvas group alpha, the masks
// that clip them, their text, sprite and fill (anything that marks a mesh dirty), the canvases' sorting
// and the screen size. It is worked out when asked, by one walk over each root canvas, so a draw list
// source can skip collecting canvases where nothing changed.

#include <cstdint>

namespace platform::ui {

std::uint64_t CanvasDrawVersion();

}  // namespace platform::ui
