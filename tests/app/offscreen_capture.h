#pragma once
// The frame's draw list drawn by the desktop renderer in an offscreen window and written as a PNG to the
// temp folder, for a person to look at what a test saw.

#ifdef HOLLIN_HAS_DESKTOP
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/desktop/desktop_window.h"
#include "platform/desktop/gui_draws.h"
#include "platform/desktop/png_file.h"
#include "platform/render/frame_draw_list.h"

namespace hollin::testing {

struct OffscreenCapture {
  // False on a machine without an offscreen renderer (`error` tells why).
  bool rendered = false;
  // Empty when the file could not be written.
  std::filesystem::path file;
  std::string error;
};

inline OffscreenCapture CaptureOffscreen(const std::vector<platform::render::DrawCommand>& draws,
                                         const std::string& fileName, float scale = 0.5f) {
  std::unique_ptr<platform::desktop::DesktopWindow> window;
  try {
    window = std::make_unique<platform::desktop::DesktopWindow>(
        platform::desktop::WindowOptions{.scale = scale, .offscreen = true});
  } catch (const std::runtime_error& error) {
    return {false, {}, std::string("no offscreen renderer here: ") + error.what()};
  }
  window->Draw(draws);
  const auto file = std::filesystem::temp_directory_path() / fileName;
  if (!platform::desktop::WritePng(file, window->Capture()))
    return {true, {}, "could not write " + file.string()};
  return {true, file, {}};
}

// The canvases of the frame as they stand and the immediate GUI above them, as the window paints them,
// drawn as CaptureOffscreen does.
inline OffscreenCapture CaptureCanvasesOffscreen(const std::string& fileName, float scale = 0.5f) {
  const platform::desktop::ScreenDrawSources sources = platform::desktop::AddScreenDrawSources();
  platform::render::FrameDrawList::Rebuild();
  const std::vector<platform::render::DrawCommand> draws = platform::render::FrameDrawList::commands();
  platform::desktop::RemoveScreenDrawSources(sources);
  return CaptureOffscreen(draws, fileName, scale);
}

}  // namespace hollin::testing
#endif
