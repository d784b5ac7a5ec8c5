#pragma once
// A snapshot of the bank for its views: the config, the record, the earned items' sprites in item order
// and, when asked, one action per earned item that opens its item info screen.

#include <functional>
#include <vector>

#include "economy/piggy_bank/piggy_bank_data.h"
#include "platform/engine/asset_refs.h"

namespace hollin {

class PiggyBankConfig;
class PiggyBankService;

struct PiggyBankRewardData {
  const PiggyBankConfig* piggyBankConfig = nullptr;
  PiggyBankData piggyBankData;
  std::vector<platform::SpriteReference> sprites;
  std::vector<std::function<void()>> callbacks;

  int RewardCount() const;
  int ClaimedRewardCount() const;
};

class PiggyBankRewardHelper {
 public:
  static PiggyBankRewardData GetRewardData(const PiggyBankService& service, bool withCallbacks = false);
};

}  // namespace hollin
