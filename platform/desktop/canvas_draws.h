#pragma once
// Turns the enabled overlay canvases into draw commands, in the canvas draw order: images as their
// sprite (or a plain rectangle), labels as laid-out text runs, graphics that fill their own triangles as
// meshes. An image whose mesh effects ran carries what they filled (ui::MeshEffectLook): its mesh
// colour, saturation and outline. World-space canvases wait for the world pass of the renderer.

#include <vector>

#include "platform/render/frame_draw_list.h"

namespace platform::desktop {

void CollectCanvasDraws(std::vector<render::DrawCommand>& out);

}  // namespace platform::desktop
