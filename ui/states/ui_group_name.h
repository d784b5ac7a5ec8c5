#pragma once
// The HUD element groups a UI state shows or hides. The values are saved in designer configs; 13 is
// not used.

#include <cstdint>

#include "platform/engine/enum_names.h"

namespace hollin {

PLATFORM_ENUM(UIGroupName, int32_t, None = 0, PlayerLevelUI = 1, EnergyUI = 2, SoftCurrencyUI = 3,
              HardCurrencyUI = 4, SettingsButtonUI = 5, MissionMenuUI = 6, ExtraInventoryUI = 7,
              ItemQueueUI = 8, ShopButtonUI = 9, PlayMergeButtonUI = 10, CloseMergeButtonUI = 11,
              ShopTopButtonUI = 12, InGameNotificationListUI = 14, AreaWidgetUI = 15,
              CoinShopButtonTopUI = 16, EventButtonCityOverviewUI = 17, EventButtonMergeBoardUI = 18,
              LiveOpsIconListUI = 19, CityPointsUI = 20)

}  // namespace hollin
