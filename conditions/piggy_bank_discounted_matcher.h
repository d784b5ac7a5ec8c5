#pragma once
// Holds when whether the piggy bank is discounted is `shouldBeDiscounted`. It looks once more right
// after it starts watching, since the discount may turn while the bank reads its save.

#include <string>
#include <string_view>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "platform/engine/json_record.h"

namespace hollin {

class PiggyBankService;

class PiggyBankDiscountedMatcher final : public AGameMatcher<PiggyBankDiscountedMatcher>,
                                         public IGameDataMatcher {
 public:
  PiggyBankDiscountedMatcher() = default;
  PiggyBankDiscountedMatcher(const PiggyBankDiscountedMatcher&) = default;
  ~PiggyBankDiscountedMatcher() override { ReleaseWatching(); }

  bool shouldBeDiscounted = false;
  PLATFORM_RECORD(PiggyBankDiscountedMatcher, shouldBeDiscounted)

  bool Matches() override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { piggyBank_.Reset(); }

 private:
  void OnDiscountStateChanged();

  MatcherService<PiggyBankService> piggyBank_;
};

}  // namespace hollin
