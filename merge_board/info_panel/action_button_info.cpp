/*
 * Resolves a record's label and title to display text on every call, caching nothing, so the text
 * follows whatever the localization provider returns at that moment.
 */
#include "merge_board/info_panel/action_button_info.h"

#include "frame/hooks/frame_hooks.h"
#include "ui/localization/i_localized_text_provider.h"

namespace hollin {

namespace {

std::string Localized(const std::string& key) {
  return Hook<ILocalizedTextProvider>::Get().GetLocalizedText(key, {});
}

}  // namespace

std::string ActionButtonInfo::ButtonLabel() const {
  return isLocalisedLabel ? Localized(buttonLabel) : buttonLabel;
}

std::string ActionButtonInfo::Title() const {
  return title.empty() ? title : Localized(title);
}

}  // namespace hollin
