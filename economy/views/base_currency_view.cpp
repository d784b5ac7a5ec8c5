/*
 * Keeps a label in step with one currency: it starts from a reset value, then takes the visual
 * balance from currency signals for as long as the component lives.
 */
#include "economy/views/base_currency_view.h"

#include "economy/currency/currency_updated_signal.h"
#include "frame/signals/signal_bus_service.h"
#include "platform/canvas/text.h"

namespace hollin {

void BaseCurrencyView::Start() {
  // Has to come before the subscription, which delivers the current state during the call; a later
  // reset would write 0 over it.
  ResetToDefaultValue();
  if (SignalBusService* bus = SignalBusService::TryGet()) {
    bus->SignalBus().Subscribe(this, &BaseCurrencyView::OnCurrencyUpdated, InvokeTime::Immediate);
    subscribed_ = true;
  }
}

void BaseCurrencyView::OnDestroy() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (SignalBusService* bus = SignalBusService::TryGet())
    bus->SignalBus().Unsubscribe(this, &BaseCurrencyView::OnCurrencyUpdated, InvokeTime::Immediate);
}

void BaseCurrencyView::ResetToDefaultValue() {
  SetCurrencyBalance(0);
}

void BaseCurrencyView::SetCurrencyBalance(int balance) {
  if (platform::ui::Text* text = label.get()) text->set_text(std::to_string(balance));
}

void BaseCurrencyView::OnCurrencyUpdated(const CurrencyUpdatedSignal& signal) {
  CurrencyUpdatedSignal::CurrencyData data;
  // A signal without an entry for this currency leaves the label as it was.
  if (signal.TryGet(CurrencyId(), data)) SetCurrencyBalance(data.balanceVisual);
}

}  // namespace hollin
