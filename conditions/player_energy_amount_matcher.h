/*
 * Declares an energy condition that also offers its two sides as progress and target. Matches and
 * ProgressValue share Balance, so the progress shown and the answer rest on the same reading.
 */
#pragma once
// Holds when the energy balance compares with `requiredEnergy`; re-evaluates on every energy change
// that moved the balance.

#include <cstdint>
#include <string>
#include <string_view>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "frame/utils/number_comparison_type.h"
#include "platform/engine/json_record.h"

namespace hollin {

// Names are enough here, since the header never looks inside these types; the source file includes
// their definitions.
class EnergyService;
struct EnergyUpdatedSignal;

class PlayerEnergyAmountMatcher final : public AGameMatcher<PlayerEnergyAmountMatcher>,
                                        public IGameDataMatcher,
                                        public IGameDataProgress {
 public:
  PlayerEnergyAmountMatcher() = default;
  PlayerEnergyAmountMatcher(const PlayerEnergyAmountMatcher&) = default;
  // Called in this destructor because energyService_ and the overrides of this class no longer
  // exist when the base destructors run.
  ~PlayerEnergyAmountMatcher() override { ReleaseWatching(); }

  int32_t requiredEnergy = 0;
  NumberComparisonType comparisonType = NumberComparisonType::BiggerOrEqual;
  // Only the settings are listed; the service member is left out of the record.
  PLATFORM_RECORD(PlayerEnergyAmountMatcher, requiredEnergy, comparisonType)

  bool Matches() override;
  double ProgressValue() override { return Balance(); }
  // Every int32_t fits a double exactly, so the target loses nothing in the conversion.
  double TargetValue() override { return requiredEnergy; }

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { energyService_.Reset(); }

 private:
  double Balance();
  void OnEnergyUpdated(const EnergyUpdatedSignal& signal);

  MatcherService<EnergyService> energyService_;
};

}  // namespace hollin
