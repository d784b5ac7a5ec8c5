#pragma once
// Fired by the city popup when its focused tab changes.

namespace hollin {

enum class CityPopupTab { None = 0, MyCity = 1, Perks = 2, CityReward = 3, PiggyBank = 4 };

struct CityPopupTabChangedSignal {
  CityPopupTab PreviousTab = CityPopupTab::None;
  CityPopupTab NewTab = CityPopupTab::None;
};

}  // namespace hollin
