/*
 * Passes a popup's title on to its label, dropping the text when none is wired.
 */
#include "frame/scenes/popup_frame_view.h"

#include <utility>

#include "platform/canvas/text.h"

namespace hollin {

void PopupFrameView::SetLabel(std::string text) {
  if (label != nullptr) label->set_text(std::move(text));
}

}  // namespace hollin
