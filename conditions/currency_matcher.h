#pragma once
// Holds when the booked balance of one currency compares with `value`. Watching follows
// CurrencyUpdatedSignal (the bus hands a new subscriber the current balances); the visual balance of a
// counter still catching up is never what counts. A currency the manager does not hold reads as 0.

#include <cstdint>
#include <string>
#include <string_view>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "frame/utils/number_comparison_type.h"
#include "platform/engine/json_record.h"

namespace hollin {

class CurrencyService;
struct CurrencyUpdatedSignal;

class CurrencyMatcher final : public AGameMatcher<CurrencyMatcher>,
                              public IGameDataMatcher,
                              public IGameDataProgress {
 public:
  CurrencyMatcher() = default;
  CurrencyMatcher(const CurrencyMatcher& other) = default;
  ~CurrencyMatcher() override { ReleaseWatching(); }

  int32_t value = 0;
  std::string currencyID;
  NumberComparisonType comparisonType = NumberComparisonType::BiggerOrEqual;
  PLATFORM_RECORD(CurrencyMatcher, value, currencyID, comparisonType)

  bool Matches() override;
  double ProgressValue() override { return Balance(); }
  double TargetValue() override { return value; }

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { currencyService_.Reset(); }

 private:
  int Balance();
  void OnCurrencyUpdated(const CurrencyUpdatedSignal& signal);

  MatcherService<CurrencyService> currencyService_;
};

}  // namespace hollin
