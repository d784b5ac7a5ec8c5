#pragma once
// The game's side of the currencies (config asset, loaded by type): per currency the spend that asks for
// confirmation and the sprite of its inline icon, the library's setup list, and the not-enough popup's
// extra content and the space around it.

#include <string>
#include <string_view>
#include <vector>

#include "economy/currency/currency_data.h"
#include "frame/configs/string_value.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

struct CurrencyInfo {
  std::string currencyId;
  // A spend of at least this asks for confirmation; 0: never.
  int spendAmountConfirmationThreshold = 0;
  // The sprite used inside rich text; may be null.
  const StringValue* inlineIconSpriteName = nullptr;

  // Empty when not set.
  std::string InlineIconSpriteName() const {
    return inlineIconSpriteName ? inlineIconSpriteName->value : std::string();
  }
  // No threshold, no inline icon.
  static CurrencyInfo Default(std::string currencyId);

  PLATFORM_RECORD(CurrencyInfo, currencyId, spendAmountConfirmationThreshold, inlineIconSpriteName)
};

// Left, right, top, bottom.
struct CurrencyPopupLayoutOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  PLATFORM_RECORD(CurrencyPopupLayoutOffset, left, right, top, bottom)
};

class CurrenciesConfig final : public platform::ScriptableObject {
 public:
  std::vector<CurrencyInfo> currenciesInfo;
  CurrenciesSetup currenciesSetup;
  CurrencyPopupLayoutOffset currencyNotEnoughPopupLayoutOffSet;
  // The prefab of the not-enough popup's extra content (a NotEnoughCurrencyItem).
  platform::PrefabReference currencyNotEnoughPopupTemplate;

  // The first info of the id, else CurrencyInfo::Default(id).
  CurrencyInfo GetInfo(std::string_view currencyId) const;

  PLATFORM_RECORD(CurrenciesConfig, currenciesInfo, currenciesSetup, currencyNotEnoughPopupLayoutOffSet,
                  currencyNotEnoughPopupTemplate)
};

}  // namespace hollin
