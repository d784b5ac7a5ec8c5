#pragma once
// The standard popups, each a SimpleGenericPopup opened at once without close or background buttons;
// their texts are looked up when the popup is built.

#include <string>
#include <string_view>
#include <vector>

#include "frame/commands/a_sync_command.h"

namespace hollin {

// The error popup. Checks at construction that the popups scene and localization exist; without them
// it logs and shows nothing.
class ShowErrorPopupCommand final : public ASyncCommand {
 public:
  static constexpr std::string_view SERVICES_NOT_READY = "Can't show error as services are not ready.";
  static constexpr std::string_view TITLE_KEY = "generic_error_handling_title";
  static constexpr std::string_view MESSAGE_KEY = "generic_error_handling_subtitle";

  ShowErrorPopupCommand();
  explicit ShowErrorPopupCommand(std::string messageKey);
  ShowErrorPopupCommand(std::string titleKey, std::string messageKey);

  void Execute() override;

 private:
  std::string titleKey_;
  std::string messageKey_;
  bool ready_;
};

class ShowNoInternetPopupCommand final : public ASyncCommand {
 public:
  static constexpr std::string_view MESSAGE_KEY = "shop_popup_no_internet_body";
  void Execute() override;
};

// Confirm quits the application; dismiss only closes.
class ShowQuitGamePopupCommand final : public ASyncCommand {
 public:
  static constexpr std::string_view TITLE_KEY = "quit_game_popup_title";
  static constexpr std::string_view MESSAGE_KEY = "quit_game_popup_content";
  void Execute() override;
};

// The button labels the standard popups share.
inline constexpr std::string_view BUTTON_LABEL_OKAY = "button_label_okay";
inline constexpr std::string_view BUTTON_LABEL_CONFIRM = "button_label_confirm";
inline constexpr std::string_view BUTTON_LABEL_DISMISS = "button_label_dismiss";

// The key's text (formatted with the values, if any), or the key while localization is absent.
std::string LocalizePopupText(std::string_view key, const std::vector<std::string>& values = {});

}  // namespace hollin
