#pragma once
// The economy's controls in the HUD's places, as the HUD's scene builder wires them: a counter with
// its icon for a currency, the energy widget, and the flight targets ("CurrencyUi" / the currency id,
// "Energy" / "Hud") that the counters' icons offer.

#include <string>

namespace platform {
class GameObject;
}

namespace hollin {

class AClickable;
class CurrencyView;
class EnergyUIView;
class SimpleDooberingTarget;

// The target registerer of the pair on a child of `place` at its icon; the target is that icon.
SimpleDooberingTarget& AddDooberTarget(platform::GameObject& icon, const std::string& groupId,
                                       const std::string& targetUid);

// The counter of the currency in the place: its icon on the left, the balance beside it.
CurrencyView& BuildCurrencyCounter(platform::GameObject& place, const std::string& currencyId,
                                   const std::string& iconSprite);

// The energy widget in the place, with the purchase button the HUD made there (may be null).
EnergyUIView& BuildEnergyCounter(platform::GameObject& place, AClickable* purchaseButton);

}  // namespace hollin
