#pragma once
// Refreshes the tab's purchase buttons: "Loading…" until the store is initialised, then "Open for" the
// product's localized price (the discounted product while discounted), the regular price to cross out,
// and the countdown to the discount's end (depth 3, then "Last chance!").

#include "frame/commands/a_sync_command.h"

namespace hollin {

class PiggyBankUIView;

class RefreshPiggyBankIAPButtonCommand final : public ASyncCommand {
 public:
  static constexpr const char* LOADING_KEY = "generic_loading_label";
  static constexpr const char* OPEN_IAP_KEY = "piggybank_button_open_iap";

  explicit RefreshPiggyBankIAPButtonCommand(PiggyBankUIView& view) : view_(&view) {}
  void Execute() override;

 private:
  PiggyBankUIView* view_;
};

}  // namespace hollin
