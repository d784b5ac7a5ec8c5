#pragma once
// Holds when whether the piggy bank can be opened is `canOpen` and it holds at least
// `minRewardRequired` rewards.

#include <cstdint>
#include <string>
#include <string_view>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "platform/engine/json_record.h"

namespace hollin {

class PiggyBankService;

class PiggyBankOpenMatcher final : public AGameMatcher<PiggyBankOpenMatcher>, public IGameDataMatcher {
 public:
  PiggyBankOpenMatcher() = default;
  PiggyBankOpenMatcher(const PiggyBankOpenMatcher&) = default;
  ~PiggyBankOpenMatcher() override { ReleaseWatching(); }

  bool canOpen = true;
  int32_t minRewardRequired = 1;
  PLATFORM_RECORD(PiggyBankOpenMatcher, canOpen, minRewardRequired)

  bool Matches() override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { piggyBank_.Reset(); }

 private:
  void OnCanOpenStateChanged();

  MatcherService<PiggyBankService> piggyBank_;
};

}  // namespace hollin
