#include "platform/desktop/gui_draws.h"

#include <string>

#include "platform/canvas/canvas_draw_version.h"
#include "platform/canvas/gui.h"
#include "platform/canvas/rich_text.h"
#include "platform/desktop/canvas_draws.h"
#include "platform/engine/device.h"
#include "platform/render/texture.h"

namespace platform::desktop {
namespace {

// Above the video overlay's canvas (32767), for whoever sorts by it.
constexpr int OVERLAY_SORTING_ORDER = 32768;
// A label without a size fills half its rectangle's height.
constexpr float DEFAULT_TEXT_SHARE = 0.5f;
constexpr const char* BUTTON_SPRITE = "ui_button";

// The GUI counts from the top of the screen, the draw list from the bottom.
Rect FromTop(const Rect& rect) {
  return {rect.x, static_cast<float>(Screen::height()) - rect.y - rect.height, rect.width, rect.height};
}

render::DrawCommand Command(const ui::GuiCall& call, const Rect& rect) {
  render::DrawCommand command;
  command.rect = rect;
  command.sortingOrder = OVERLAY_SORTING_ORDER;
  command.name = call.text.empty() ? std::string("Gui") : "Gui " + call.text;
  return command;
}

// One text command with the label's lines centred both ways; none for an empty label.
void AddText(const ui::GuiCall& call, const Rect& rect, std::vector<render::DrawCommand>& out) {
  if (call.text.empty()) return;
  const float size = call.fontSize > 0 ? static_cast<float>(call.fontSize) : rect.height * DEFAULT_TEXT_SHARE;
  ui::TextInfo info = ui::RichText::Parse(call.text, size, /*richText=*/false);
  ui::RichText::Layout(info, rect.width);
  render::DrawCommand command = Command(call, rect);
  command.kind = render::DrawCommand::Kind::Text;
  float top = rect.y + (rect.height + info.height) / 2;
  for (const ui::TextLine& line : info.lines) {
    float x = rect.x + (rect.width - line.width) / 2;
    for (const ui::TextRun& run : line.runs) {
      render::DrawRun drawn;
      drawn.position = {x, top};
      drawn.size = run.size;
      drawn.text = run.text;
      command.runs.push_back(std::move(drawn));
      x += run.width;
    }
    top -= line.height;
  }
  if (!command.runs.empty()) out.push_back(std::move(command));
}

}  // namespace

void CollectGuiDraws(std::vector<render::DrawCommand>& out) {
  for (const ui::GuiCall& call : ui::Gui::FrameCalls()) {
    const Rect rect = FromTop(call.rect);
    if (rect.width <= 0 || rect.height <= 0) continue;
    switch (call.kind) {
      case ui::GuiCall::Kind::Box: {
        if (call.color.a <= 0) break;
        render::DrawCommand box = Command(call, rect);
        box.color = call.color;
        out.push_back(std::move(box));
        break;
      }
      case ui::GuiCall::Kind::Button: {
        render::DrawCommand button = Command(call, rect);
        button.sprite = BUTTON_SPRITE;
        out.push_back(std::move(button));
        AddText(call, rect, out);
        break;
      }
      case ui::GuiCall::Kind::Label:
        AddText(call, rect, out);
        break;
    }
  }
}

ScreenDrawSources AddScreenDrawSources() {
  ScreenDrawSources sources;
  // A raw image shows its texture's latest pixels: a new capture redraws the canvases too. Both
  // numbers only grow, so their sum moves when either does.
  sources.canvases = render::FrameDrawList::AddSource(
      CollectCanvasDraws, [] { return ui::CanvasDrawVersion() + render::RenderTexture::pixelsVersion(); });
  sources.overlay = render::FrameDrawList::AddSource(CollectGuiDraws, &ui::Gui::CallsVersion);
  return sources;
}

void RemoveScreenDrawSources(const ScreenDrawSources& sources) {
  render::FrameDrawList::RemoveSource(sources.overlay);
  render::FrameDrawList::RemoveSource(sources.canvases);
}

}  // namespace platform::desktop
