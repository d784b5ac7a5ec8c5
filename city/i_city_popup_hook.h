#pragma once
// The city popup as the rest of the game reaches it, through Hook<ICityPopupHook>. Until the city popup
// installs itself nothing opens, hides or shows a card, and it has no pool root.

#include "city/city_popup_tab_changed_signal.h"

namespace platform {
class Transform;
}

namespace hollin {

class ICityPopupHook {
 public:
  virtual ~ICityPopupHook() = default;

  // Shows the popup with `tab` selected.
  virtual void ShowTab(CityPopupTab /*tab*/) {}
  virtual void Hide() {}
  // The tutorial card of the popup's carousel for the piggy bank.
  virtual void ShowPiggyBankTutorialCard() {}
  // Shown when a purchase is tapped while the store is not initialised.
  virtual void ShowNoInternetPopup() {}
  // Where the popup's tabs keep their pools; null while there is no popup.
  virtual platform::Transform* PoolRoot() const { return nullptr; }
};

}  // namespace hollin
