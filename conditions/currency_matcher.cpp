/*
 * Compares a currency's balance with a target, either by asking the manager or, while watching,
 * from the balance carried by the update signal. Both paths use the same comparison, so they agree
 * on the same balance.
 */
#include "conditions/currency_matcher.h"

#include "conditions/matcher_record_json.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/currency_service.h"
#include "economy/currency/currency_updated_signal.h"
#include "frame/utils/number_comparer.h"

namespace hollin {

int CurrencyMatcher::Balance() {
  CurrencyService* service = currencyService_.Get();
  // With no service or manager yet the balance counts as 0, which can still satisfy a comparison
  // such as 0 >= 0.
  if (service == nullptr || service->Manager() == nullptr) return 0;
  return service->Manager()->Get(currencyID);
}

bool CurrencyMatcher::Matches() {
  return NumberComparer::Compare(static_cast<int32_t>(Balance()), value, comparisonType);
}

void CurrencyMatcher::Initialize() {
  SubscribeSignal(this, &CurrencyMatcher::OnCurrencyUpdated);
}

void CurrencyMatcher::Deinitialize() {
  UnsubscribeSignal(this, &CurrencyMatcher::OnCurrencyUpdated);
}

void CurrencyMatcher::OnCurrencyUpdated(const CurrencyUpdatedSignal& signal) {
  CurrencyUpdatedSignal::CurrencyData data;
  // A signal without this currency leaves the last result standing.
  if (!signal.TryGet(currencyID, data)) return;
  ReactToNewEvaluationResult(
      NumberComparer::Compare(static_cast<int32_t>(data.balance), value, comparisonType));
}

template class AGameMatcher<CurrencyMatcher>;

}  // namespace hollin
