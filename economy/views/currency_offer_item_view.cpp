/*
 * Shows a currency's icon and balance, with a cap that is read once in Setup and reused for later
 * balance updates.
 */
#include "economy/views/currency_offer_item_view.h"

#include "economy/currency/currency_service.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/text/format.h"

namespace hollin {

void CurrencyOfferItemView::Setup(std::string currencyId) {
  SetCurrencyId(std::move(currencyId));
  const CurrencyService* currencies = CurrencyService::TryGet();
  // Looks up by the stored member, because the parameter has been moved from by now.
  currencyCap = currencies != nullptr ? currencies->GetCapValue(currencyId_) : 0;
}

void CurrencyOfferItemView::ResetToDefaultValue() {
  const CurrencyService* currencies = CurrencyService::TryGet();
  if (platform::ui::Image* image = currencyImage.get(); image != nullptr && currencies != nullptr)
    image->set_sprite(currencies->GetIcon(currencyId_).name);
  // The base writes 0 through the virtual SetCurrencyBalance, so a cap of 100 shows "0/100" until
  // a balance arrives.
  BaseCurrencyView::ResetToDefaultValue();
}

void CurrencyOfferItemView::SetCurrencyBalance(int balance) {
  platform::ui::Text* text = label.get();
  if (text == nullptr) return;
  text->set_text(currencyCap > 0 ? platform::Format("{0}/{1}", balance, currencyCap)
                                 : std::to_string(balance));
}

}  // namespace hollin
