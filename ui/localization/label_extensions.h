#pragma once
// Binds a label to a localization key: the label shows the key's text and follows language changes.

#include <string>
#include <vector>

namespace platform::ui {
class Text;
}

namespace hollin {

class LocalizedTextLink;

struct LabelExtensions {
  // Adds a LocalizedTextLink to the label's object when it has none, and sets it up with the key.
  static LocalizedTextLink& Localized(platform::ui::Text& label, std::string key,
                                      std::vector<std::string> values = {});
};

}  // namespace hollin
