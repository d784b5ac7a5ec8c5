/*
 * Compares the bank's discount flag with the wanted one, on request and at each change of the
 * discount.
 */
#include "conditions/piggy_bank_discounted_matcher.h"

#include "conditions/matcher_record_json.h"
#include "economy/piggy_bank/piggy_bank_service.h"

namespace hollin {

bool PiggyBankDiscountedMatcher::Matches() {
  PiggyBankService* bank = piggyBank_.Get();
  // With shouldBeDiscounted false, a bank without a discount gives true, but a missing bank gives
  // false for either setting.
  return bank != nullptr && bank->IsDiscounted() == shouldBeDiscounted;
}

void PiggyBankDiscountedMatcher::Initialize() {
  piggyBank_.Watch(&PiggyBankService::OnDiscountStateChanged, this,
                   &PiggyBankDiscountedMatcher::OnDiscountStateChanged);
  // Must follow Watch: with the listener already in place, no change can fall between this look
  // and the first event.
  OnDiscountStateChanged();
}

void PiggyBankDiscountedMatcher::Deinitialize() {
  piggyBank_.Unwatch(&PiggyBankService::OnDiscountStateChanged, this,
                     &PiggyBankDiscountedMatcher::OnDiscountStateChanged);
}

void PiggyBankDiscountedMatcher::OnDiscountStateChanged() {
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<PiggyBankDiscountedMatcher>;

}  // namespace hollin
