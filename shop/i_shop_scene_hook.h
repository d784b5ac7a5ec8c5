#pragma once
// What other subsystems ask of the shop screen. The shop installs its implementation with
// Hook<IShopSceneHook>::Set once it exists; until then nothing opens.

#include <string>

namespace hollin {

// Where the player came from when the shop opens.
enum class ShopTapSource { UIButton = 2, NotEnoughCurrencyFlow = 3, TokenCapExceededFlow = 4 };

// The shop section to scroll to.
enum class ShopSection { None = 0, HardCurrency = 1, TokenOffer = 7, SoftCurrency = 8 };

class IShopSceneHook {
 public:
  virtual ~IShopSceneHook() = default;
  virtual void OpenShop(ShopTapSource /*tapSource*/, const std::string& /*tapSourceDetail*/,
                        ShopSection /*section*/) {}
};

}  // namespace hollin
