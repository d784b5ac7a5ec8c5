#pragma once
// Opens a feedback mail to the caller's address, with the localized subject
// "rating_popup_feedback_mail_subject" and body "rating_popup_feedback_mail_body", through the
// platform's URL opener. Only a bare address opens: no display name, and a local part and host of
// letters, digits and ".-_+" alone, so nothing in it can add headers or change the mail's fields;
// another address is logged and nothing opens. The game holds no default address.

#include <string>

#include "frame/commands/a_sync_command.h"

namespace hollin {

class SendContactMailCommand final : public ASyncCommand {
 public:
  static constexpr const char* SUBJECT_KEY = "rating_popup_feedback_mail_subject";
  static constexpr const char* BODY_KEY = "rating_popup_feedback_mail_body";

  explicit SendContactMailCommand(std::string address) : mailAddress(std::move(address)) {}

  std::string mailAddress;

  void Execute() override;

  static bool IsBareAddress(const std::string& text);
  // Form escaping with every "+" turned into "%20", so mail apps read a space, not a plus.
  static std::string EscapeForMail(const std::string& text);
};

}  // namespace hollin
