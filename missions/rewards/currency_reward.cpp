/*
 * Looks the icon up on each call and stores nothing; a null provider merely gives an empty
 * reference.
 */
#include "missions/rewards/currency_reward.h"

#include "economy/currency/i_currency_info_provider.h"

namespace hollin {

platform::SpriteReference CurrencyReward::Sprite() const {
  const ICurrencyInfoProvider* provider = CurrencyInfoProviderStatic::Get();
  return provider ? provider->GetRewardSprite(currencyId) : platform::SpriteReference{};
}

}  // namespace hollin
