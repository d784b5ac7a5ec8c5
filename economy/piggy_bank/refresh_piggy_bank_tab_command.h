#pragma once
// Refreshes the bank's tab: the bar and its fill animation, the bank (the discount badge only while no
// key is there) and the open button that fits: the key button with a key on the main board or in the
// stash, else the discounted purchase while discounted, else the regular one.

#include "frame/commands/a_sync_command.h"

namespace hollin {

class PiggyBankUIView;

class RefreshPiggyBankTabCommand final : public ASyncCommand {
 public:
  static constexpr const char* GEMS_FULL_KEY = "piggybank_gems_full";
  static constexpr const char* OPEN_KEY = "generic_open";

  explicit RefreshPiggyBankTabCommand(PiggyBankUIView& view) : view_(&view) {}
  void Execute() override;

 private:
  PiggyBankUIView* view_;
};

}  // namespace hollin
