/*
 * Reads the shared config on each call for one kind of pin properties and resolves the label text
 * for both kinds. Colours pass two null checks: the config itself here, then the colour asset
 * inside the config's own getter.
 */
#include "missions/pins/mission_pin_properties.h"

#include "ui/localization/i_localized_text_provider.h"

namespace hollin {

namespace {

// An empty key returns before the provider is asked, and the view's SetLabel hides the label on
// the resulting empty text.
std::string Localized(const ILocalizedTextProvider& texts, const std::string& key) {
  return key.empty() ? std::string() : texts.GetLocalizedText(key, {});
}

}  // namespace

// Without the shared config the pin keeps white and no sprite rather than failing.
platform::Color MissionPinConfigProperties::IncompleteIconColor() const {
  return config != nullptr ? config->IncompleteIconColor() : platform::Color::white();
}
platform::Color MissionPinConfigProperties::CompleteIconColor() const {
  return config != nullptr ? config->CompleteIconColor() : platform::Color::white();
}
// An empty reference still counts as an override, since OverrideIcons is true for this type: the
// view draws the reference's name and does not return to its own icon.
platform::SpriteReference MissionPinConfigProperties::IncompleteSingleIcon() const {
  return config != nullptr ? config->incompleteSingleIcon : platform::SpriteReference{};
}
platform::SpriteReference MissionPinConfigProperties::CompleteSingleIcon() const {
  return config != nullptr ? config->completeSingleIcon : platform::SpriteReference{};
}
platform::SpriteReference MissionPinConfigProperties::IncompleteMultiIcon() const {
  return config != nullptr ? config->incompleteMultiIcon : platform::SpriteReference{};
}
platform::SpriteReference MissionPinConfigProperties::CompleteMultiIcon() const {
  return config != nullptr ? config->completeMultiIcon : platform::SpriteReference{};
}

std::string MissionPinConfigProperties::LabelText(const ILocalizedTextProvider& texts) const {
  return Localized(texts, labelKey);
}

std::string MissionPinCustomProperties::LabelText(const ILocalizedTextProvider& texts) const {
  return Localized(texts, labelKey);
}

}  // namespace hollin
