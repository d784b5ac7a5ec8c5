#pragma once
// The energy popup: 100 energy for today's gem price ("Free" during a tutorial), and, while the
// "RefillEnergy2" video is available and its network reward is energy, a refill for watching it. Titled
// "Energy" while the player has some, "Out of energy" at 0. Opens as a simple generic popup; a missing
// popups scene is logged by the popup command and nothing opens.

#include "frame/commands/a_sync_command.h"

namespace hollin {

class ShowPurchaseEnergyPopupCommand final : public ASyncCommand {
 public:
  static constexpr const char* BUY_BUTTON_LINK_NAME = "PurchaseEnergyPopupButton";
  static constexpr const char* FREE_LABEL_KEY = "shop_free_button_label";
  static constexpr const char* TITLE_KEY = "Energy_Family";
  static constexpr const char* NO_ENERGY_TITLE_KEY = "merge_info_no_energy_title";
  static constexpr const char* ENERGY_REWARD_NAME = "Energy";
  // The editor's mock network names every reward so.
  static constexpr const char* MOCK_REWARD_NAME = "MockReward";
  static constexpr const char* NO_ENERGY_REWARD_ERROR =
      "Placement RefillEnergy2 has no info about energy reward.";
  // {0} the reward amount, {1} the energy sprite, {2} the video sprite.
  static constexpr const char* VIDEO_BUTTON_FORMAT =
      "<size=+15><sprite name=\"{2}_ui\"></size><sprite name=\"{1}_ui\">x{0}";
  // Buttons react only after this long, so a tap meant for the board does not buy.
  static constexpr float INTERACTIVITY_DELAY_SECONDS = 0.5f;

  void Execute() override;
};

}  // namespace hollin
