#pragma once
// The currency library's read-only view of how currencies look, and the one provider of the process
// (the game installs its own at boot; none until then).

#include <string>
#include <string_view>

#include "platform/engine/asset_refs.h"

namespace hollin {

class ICurrencyInfoProvider {
 public:
  virtual ~ICurrencyInfoProvider() = default;
  // The id of the experience currency.
  virtual std::string XpCurrency() const = 0;
  virtual platform::SpriteReference GetSprite(std::string_view currencyId) const = 0;
  virtual platform::SpriteReference GetRewardSprite(std::string_view currencyId) const = 0;
};

class CurrencyInfoProviderStatic {
 public:
  // Null until set.
  static ICurrencyInfoProvider* Get() { return provider_; }
  // The caller keeps the provider alive while it is installed.
  static void Set(ICurrencyInfoProvider* provider) { provider_ = provider; }

 private:
  static inline ICurrencyInfoProvider* provider_ = nullptr;
};

}  // namespace hollin
