#pragma once
// What an opening of the piggy bank hands over to its screens, through Hook<IPiggyBankOpeningHook>:
// the reward transition scene, which starts PiggyBankService::GrandRewards once it has played, and the
// grant of the contents through the reward collect screen. The defaults are the game's own screens;
// tests install doubles.

#include <string>
#include <vector>

#include "platform/async/task.h"

namespace hollin {

class IPiggyBankOpeningHook {
 public:
  virtual ~IPiggyBankOpeningHook() = default;

  // Loads and shows the transition scene without waiting for it.
  virtual void ShowOpeningTransition();
  // Completes when every reward was handed out (or the grant was cancelled).
  virtual platform::async::Task<> GrantRewards(const std::vector<std::string>& items, int gems);
};

}  // namespace hollin
