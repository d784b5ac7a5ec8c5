#pragma once
// What the HUD asks of the shop besides opening it (IShopSceneHook): whether the shop is open and its
// dismissal, in-app purchasing's initialisation, the offer check and the HUD shop button. Installed with
// Hook<IShopHudHook>::Set by the shop once it exists; until then the shop is closed, purchasing never
// initialises, no offer shows and the HUD shop button stays unbound.

#include <functional>
#include <string>

#include "platform/engine/event.h"
#include "shop/i_shop_scene_hook.h"

namespace hollin {

class AClickable;
class CommandQueue;

class IShopHudHook {
 public:
  using InitializeSuccessHandler = platform::Event<>::Handler;

  virtual ~IShopHudHook() = default;
  virtual bool IsShopOpen() const { return false; }
  // Collapses the vendors, hides the shop and refreshes the board.
  virtual void DismissShop() {}
  virtual void HideShop() {}
  virtual bool IsPurchasingInitialized() const { return false; }
  virtual void AddInitializeSuccessListener(const InitializeSuccessHandler& /*handler*/) {}
  virtual void RemoveInitializeSuccessListener(const InitializeSuccessHandler& /*handler*/) {}
  // Whether an offer popup should show, scheduling it when so.
  virtual void QueueTryShowOffer(CommandQueue& /*queue*/) {}
  // The offer of one vendor, not automatic, not allowed over the board.
  virtual void QueueShowOffer(CommandQueue& /*queue*/, const std::string& /*vendorId*/) {}
  // Binds the HUD shop button to the callback with its own section.
  virtual void InitHudShopButton(AClickable& /*button*/, std::function<void(ShopSection)> /*toggle*/) {}
};

}  // namespace hollin
