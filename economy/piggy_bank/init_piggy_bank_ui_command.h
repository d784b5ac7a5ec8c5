#pragma once
// Wires the bank's tab once, when the city popup initialises it: the bank view's pool, the key button
// to the key opening, both purchase buttons to the purchase, the info button to the bank's tutorial
// card of the city popup.
//
// The key opening asks first; only after its button closed the popup, and only while a key is there
// and the bank can still open, it takes the first key (the main board before the stash) under a save
// lock that the grant's end lifts, so the key leaves the save only together with the rewards.

#include <functional>
#include <memory>

#include "frame/commands/a_sync_command.h"

namespace hollin {

class PiggyBankUIView;

class InitPiggyBankUICommand final : public ASyncCommand {
 public:
  static constexpr const char* TITLE_KEY = "market_popup_tab_bank";
  static constexpr const char* CONFIRM_KEY = "piggybank_confirm_popup_confirm_key";
  static constexpr const char* MISSING_KEY = "piggybank_confirm_popup_missing_key";
  static constexpr const char* OPEN_KEY = "generic_open";
  static constexpr const char* CLOSE_KEY = "generic_close";
  static constexpr float CONFIRMATION_SPRITE_SCALE = 0.5f;

  explicit InitPiggyBankUICommand(PiggyBankUIView& view) : view_(&view) {}
  void Execute() override;

  static void HandleOpenTapped();
  // Both purchase buttons off, then the purchase unless the store is not initialised (the city popup's
  // no-internet popup instead; the buttons stay off until the tab is refreshed).
  static void HandleIapTapped(PiggyBankUIView& view);

 private:
  PiggyBankUIView* view_;
};

}  // namespace hollin
