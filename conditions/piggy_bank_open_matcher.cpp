/*
 * Checks the bank's open state together with its number of items, and evaluates both again when
 * the open state changes.
 */
#include "conditions/piggy_bank_open_matcher.h"

#include "conditions/matcher_record_json.h"
#include "economy/piggy_bank/piggy_bank_service.h"

namespace hollin {

bool PiggyBankOpenMatcher::Matches() {
  PiggyBankService* bank = piggyBank_.Get();
  if (bank == nullptr) return false;
  const auto items = bank->Items();
  // The cast keeps the comparison signed; against an unsigned size, a minimum of -1 would become a
  // huge number. An openable bank with 0 items fails the default minimum of 1.
  return bank->CanOpen() == canOpen && static_cast<int64_t>(items.size()) >= minRewardRequired;
}

void PiggyBankOpenMatcher::Initialize() {
  piggyBank_.Watch(&PiggyBankService::OnCanOpenStateChanged, this,
                   &PiggyBankOpenMatcher::OnCanOpenStateChanged);
}

void PiggyBankOpenMatcher::Deinitialize() {
  piggyBank_.Unwatch(&PiggyBankService::OnCanOpenStateChanged, this,
                     &PiggyBankOpenMatcher::OnCanOpenStateChanged);
}

void PiggyBankOpenMatcher::OnCanOpenStateChanged() {
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<PiggyBankOpenMatcher>;

}  // namespace hollin
