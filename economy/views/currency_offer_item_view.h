#pragma once
// The shop's counter of a currency: its icon and its balance, "balance/cap" when the currency has a
// cap. The shop makes one per currency of an offer list and calls Setup before it starts.

#include <string>

#include "economy/views/base_currency_view.h"

namespace platform::ui {
class Image;
}

namespace hollin {

class CurrencyOfferItemView : public BaseCurrencyView {
 public:
  platform::Ptr<platform::ui::Image> currencyImage;
  // 0: no cap.
  int currencyCap = 0;

  // Takes the currency and reads its cap.
  void Setup(std::string currencyId);

  std::string CurrencyId() const override { return currencyId_; }
  void SetCurrencyId(std::string currencyId) override { currencyId_ = std::move(currencyId); }
  void ResetToDefaultValue() override;
  void SetCurrencyBalance(int balance) override;

 private:
  std::string currencyId_;
};

}  // namespace hollin
