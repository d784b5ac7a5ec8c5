/*
 * Builds rich-text labels by plain string appending. Sprite labels end in Tag, which writes the
 * markup; SpriteTag chooses the flat or curved name, and CurrencyTag first looks up the icon name
 * in the currency service. The price label combines these pieces with SetColor and a localized
 * line. The only state kept between calls is the set of currencies already reported as having no
 * icon.
 */
#include "ui/labels/ui_view_helper.h"

#include <cstdio>
#include <set>

#include "economy/currency/currency_service.h"
#include "frame/configs/color_value.h"
#include "frame/configs/interface_config.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "platform/engine/culture.h"
#include "platform/engine/math/color32.h"
#include "platform/engine/text/format.h"
#include "ui/localization/i_localized_text_provider.h"

namespace hollin {

namespace {

// Labels rebuild often (countdowns every second): one error per currency is enough to find the gap.
bool FirstReportOf(const std::string& currencyId) {
  // Lives until the program ends, so a currency is reported once per run, not once per label. The
  // insert's second value is true only when the id was new.
  static std::set<std::string> reported;
  return reported.insert(currencyId).second;
}

}  // namespace

std::string UiViewHelper::Tag(std::string_view spriteName, std::string_view suffix,
                              std::string_view attributes) {
  // The suffix lands inside the quotes and the attributes after them, so attributes must bring
  // their own leading blank: "coin", "_ui" and " tint=1" give <sprite name="coin_ui" tint=1>.
  std::string tag = "<sprite name=\"";
  tag.append(spriteName).append(suffix).append("\"").append(attributes).append(">");
  return tag;
}

std::string UiViewHelper::SpriteTag(std::string_view spriteName, bool curvature) {
  return Tag(spriteName, curvature ? "" : UI_VARIANT_SUFFIX);
}

std::string UiViewHelper::CurrencyTag(CurrencyType currencyType, bool curvature) {
  const std::string currencyId = CurrencyTypeHelper::ToCurrencyId(currencyType);
  const CurrencyService* currencies = CurrencyService::TryGet();
  // A missing service and a missing icon name both end as an empty name, so one check below
  // handles both.
  const std::string iconName = currencies ? currencies->GetInlineIconSpriteName(currencyId) : std::string();
  if (iconName.empty()) {
    if (FirstReportOf(currencyId))
      Log::Error("CurrenciesConfig: currency '{0}' has no inlineIconSpriteName; its labels show no icon.",
                 currencyId);
    return {};
  }
  return SpriteTag(iconName, curvature);
}

std::string UiViewHelper::FormatCurrency(CurrencyType currencyType, std::string_view text, bool curvature,
                                         bool spaceBeforeText) {
  std::string tag = CurrencyTag(currencyType, curvature);
  // The blank depends on the tag as well, so a text whose icon is missing does not start with a
  // stray space.
  if (!tag.empty() && spaceBeforeText) tag += ' ';
  return tag.append(text);
}

std::string UiViewHelper::FormatVideoIcon(const InterfaceConfig& config, std::string_view text,
                                          bool curvature) {
  return SpriteTag(config.VideoSpriteName(), curvature).append(" ").append(text);
}

std::string UiViewHelper::FormatReRollIcon(const InterfaceConfig& config, CurrencyType currencyType,
                                           std::string_view text, bool isFreeReRoll, bool curvature) {
  std::string label = SpriteTag(config.ReRollSpriteName(), curvature);
  if (!isFreeReRoll) label += CurrencyTag(currencyType, curvature);
  return label.append(text);
}

std::string UiViewHelper::FormatIcon(std::string_view iconName, bool curvature, bool tintSprites) {
  return Tag(iconName, curvature ? "" : UI_VARIANT_SUFFIX, tintSprites ? " tint=1" : " tint=0");
}

std::string UiViewHelper::SetColor(std::string_view text, platform::Color color) {
  const platform::Color32 bytes(color);
  // Six hex digits and the terminating zero. %02X pads small bytes, so 255, 128, 10 becomes FF800A
  // and the colour keeps its fixed length.
  char hex[7];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X", bytes.r, bytes.g, bytes.b);
  std::string label = "<color=#";
  return label.append(hex).append(">").append(text).append("</color>");
}

std::string UiViewHelper::SetColor(std::string_view text, const ColorValue& color) {
  return SetColor(text, color.value);
}

std::string UiViewHelper::SetRelativeScale(std::string_view text, int scalePercentage) {
  return platform::Format("<size={0}%>{1}</size>", scalePercentage, text);
}

std::string UiViewHelper::SetNoBreak(std::string_view text) {
  return platform::Format("<nobr>{0}</nobr>", text);
}

std::string UiViewHelper::SetMonoSpace(std::string_view text, float spacing) {
  // The invariant culture matters here because a comma as decimal separator would break the tag's
  // number; the percentage in SetRelativeScale is a whole number and has none.
  return platform::Format(platform::Culture::Invariant(), "<mspace={0:F}em>{1}</mspace>", spacing, text);
}

std::string UiViewHelper::FormatAffordablePrice(const InterfaceConfig& config, std::string_view text,
                                                bool canAffordBuy) {
  if (canAffordBuy) return FormatCurrency(CurrencyType::SoftCurrency, text, true, true);
  // Uses the configured sprite name directly, so neither the currency lookup nor its missing-icon
  // log takes part in this branch.
  std::string label = Tag(config.CurrencyDisabledSpriteName(), "");
  label.append(" ").append(text).append("\n<size=50%>");
  label.append("<font=\"").append(config.FontAssetName()).append("\" material=\"");
  label.append(config.CannotAffordFontMaterialName()).append("\">");
  const std::string notEnough = Hook<ILocalizedTextProvider>::Get().GetLocalizedText(NOT_ENOUGH_CASH_KEY, {});
  // SetColor closes its own tag, but size and font are still open, so text appended to the result
  // would take on the small warning style.
  return label.append(SetColor(notEnough, config.CannotAffordFontColor()));
}

}  // namespace hollin
