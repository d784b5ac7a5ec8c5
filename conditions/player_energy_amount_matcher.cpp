/*
 * Reads the energy balance, compares it with the requirement and repeats this when an energy
 * signal reports a difference.
 */
#include "conditions/player_energy_amount_matcher.h"

#include "conditions/matcher_record_json.h"
#include "economy/energy/energy_service.h"
#include "economy/energy/energy_updated_signal.h"
#include "frame/utils/number_comparer.h"

namespace hollin {

double PlayerEnergyAmountMatcher::Balance() {
  EnergyService* service = energyService_.Get();
  // A missing service counts as a balance of 0, and Matches compares that like any other value, so
  // "at least 0" holds even then.
  return service != nullptr ? service->Balance() : 0;
}

bool PlayerEnergyAmountMatcher::Matches() {
  return NumberComparer::Compare(Balance(), static_cast<double>(requiredEnergy), comparisonType);
}

void PlayerEnergyAmountMatcher::Initialize() {
  SubscribeSignal(this, &PlayerEnergyAmountMatcher::OnEnergyUpdated);
}

void PlayerEnergyAmountMatcher::Deinitialize() {
  UnsubscribeSignal(this, &PlayerEnergyAmountMatcher::OnEnergyUpdated);
}

void PlayerEnergyAmountMatcher::OnEnergyUpdated(const EnergyUpdatedSignal& signal) {
  // Diff serves only as a filter; the balance itself is read again through Matches, not added up
  // from the differences.
  if (signal.Diff == 0) return;
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<PlayerEnergyAmountMatcher>;

}  // namespace hollin
