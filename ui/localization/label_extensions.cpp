/*
 * Reuses the link already on the label's object, so a repeated call passes the new key and values
 * to the same component instead of adding a second one.
 */
#include "ui/localization/label_extensions.h"

#include <utility>

#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "ui/localization/localized_text_link.h"

namespace hollin {

LocalizedTextLink& LabelExtensions::Localized(platform::ui::Text& label, std::string key,
                                              std::vector<std::string> values) {
  LocalizedTextLink& link = label.gameObject().GetOrAddComponent<LocalizedTextLink>();
  link.Setup(std::move(key), std::move(values));
  return link;
}

}  // namespace hollin
