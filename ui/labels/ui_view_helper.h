#pragma once
// Builders of the rich-text labels the game shows: inline sprite tags before a text (currency, video,
// re-roll and other icons), colour, relative size and monospace tags, and the affordable or unaffordable
// price. Every call returns a new string; nothing is kept between calls.
//
// Flat labels use the "_ui" variant of a sprite name; `curvature` true (labels drawn on curved text)
// uses the plain name. Numbers are written with a point whatever the device's culture, since the
// canvas's rich-text parser reads them that way. A currency whose inline icon name is empty (no
// currency service yet, or a currency without one in CurrenciesConfig) gets no tag and no blank, and a
// content error is logged once per currency.

#include <string>
#include <string_view>

#include "economy/currency/currency_type.h"
#include "platform/engine/math/color.h"

namespace hollin {

class ColorValue;
class InterfaceConfig;

class UiViewHelper {
 public:
  UiViewHelper() = delete;

  static constexpr const char* UI_VARIANT_SUFFIX = "_ui";
  static constexpr const char* NOT_ENOUGH_CASH_KEY = "building_ui_not_enough_cash";

  // <sprite name="N_ui">, or <sprite name="N"> with `curvature`.
  static std::string SpriteTag(std::string_view spriteName, bool curvature);

  // The currency's inline icon, a blank when `spaceBeforeText`, the text.
  static std::string FormatCurrency(CurrencyType currencyType, std::string_view text, bool curvature,
                                    bool spaceBeforeText);
  // The video icon, a blank, the text.
  static std::string FormatVideoIcon(const InterfaceConfig& config, std::string_view text, bool curvature);
  // The re-roll icon, the currency's icon unless the re-roll is free, the text; no blanks.
  static std::string FormatReRollIcon(const InterfaceConfig& config, CurrencyType currencyType,
                                      std::string_view text, bool isFreeReRoll, bool curvature);
  // <sprite name="N_ui" tint=1> (tinted in the text colour) or tint=0.
  static std::string FormatIcon(std::string_view iconName, bool curvature, bool tintSprites);

  // <color=#RRGGBB>text</color>: the colour's bytes in upper-case hex, alpha dropped.
  static std::string SetColor(std::string_view text, platform::Color color);
  static std::string SetColor(std::string_view text, const ColorValue& color);
  // <size=P%>text</size>
  static std::string SetRelativeScale(std::string_view text, int scalePercentage);
  // <mspace=S.SSem>text</mspace>, two decimals.
  static std::string SetMonoSpace(std::string_view text, float spacing);
  // <nobr>text</nobr>: the text's spaces do not break its line.
  static std::string SetNoBreak(std::string_view text);

  // Affordable: the coin icon (plain name) and the text. Not affordable: the disabled coin, the text,
  // and under it, smaller, in the "cannot afford" font and colour, the localized "not enough" line. The
  // size and font tags stay open to the end of the label.
  static std::string FormatAffordablePrice(const InterfaceConfig& config, std::string_view text,
                                           bool canAffordBuy);

 private:
  // The currency's inline icon tag, or "" (logged once per currency) when it has no icon name.
  static std::string CurrencyTag(CurrencyType currencyType, bool curvature);
  static std::string Tag(std::string_view spriteName, std::string_view suffix,
                         std::string_view attributes = {});
};

}  // namespace hollin
