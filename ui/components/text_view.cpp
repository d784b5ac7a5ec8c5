/*
 * Turns a list of format arguments into label text and then raises an event, which fires whichever
 * branch ran, even with no label. Formatting uses the invariant culture, so the same values read
 * alike under every device locale.
 */
#include "ui/components/text_view.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"

namespace hollin {

void TextView::Start() {
  if (useSortingOverride && canvas != nullptr) canvas->overrideSorting = true;
}

void TextView::SetValue(std::span<const platform::FormatArg> values) {
  if (label == nullptr) {
    platform::Debug::LogError("TextView on " + gameObject().name() + " has no label");
  } else if (!useFormatting) {
    label->set_text(FirstValue(values));
  } else {
    // FormatArgs runs before set_text, so a pattern that throws leaves the old text in place until
    // the handler writes the fallback.
    try {
      label->set_text(platform::FormatArgs(platform::Culture::Invariant(), formatting, values));
    } catch (const platform::FormatError& error) {
      platform::Debug::LogError("TextView on " + gameObject().name() + " cannot format \"" + formatting +
                                "\": " + error.what());
      label->set_text(FirstValue(values));
    }
  }
  onSetValue.Invoke();
}

std::string TextView::FirstValue(std::span<const platform::FormatArg> values) const {
  return values.empty() ? std::string() : platform::FormatValue(values.front());
}

}  // namespace hollin
