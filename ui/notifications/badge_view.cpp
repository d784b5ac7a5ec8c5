/*
 * Show with text and Hide both go through SetLabel, which logs and returns when no label is wired;
 * the object is still activated or deactivated to match the message.
 */
#include "ui/notifications/badge_view.h"

#include <string>

#include "platform/canvas/text.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"

namespace hollin {

void BadgeView::Show(std::string_view localizedMessage) {
  if (localizedMessage.empty()) {
    Hide();
    return;
  }
  SetLabel(localizedMessage);
  gameObject().SetActive(true);
}

void BadgeView::Hide() {
  SetLabel("");
  gameObject().SetActive(false);
}

void BadgeView::SetLabel(std::string_view text) {
  if (label == nullptr) {
    platform::Debug::LogError("BadgeView on " + gameObject().name() + " has no label");
    return;
  }
  label->set_text(std::string(text));
}

}  // namespace hollin
