#pragma once
// Suffixes appended to an item's key to name its texts.

namespace hollin {

struct LocalizationConstants {
  static constexpr const char* TITLE_POSTFIX = "_Title";
  static constexpr const char* DESCRIPTION_POSTFIX = "_Desc";
  // The item family's name in the item info panel.
  static constexpr const char* FAMILY_POSTFIX = "_Family";
};

}  // namespace hollin
