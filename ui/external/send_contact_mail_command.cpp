/*
 * Builds a mailto URL from a checked address and two localized, escaped texts and passes it to the
 * platform. Execute tests the address first and then fetches the localization service; either
 * failure logs and returns before a URL is built.
 */
#include "ui/external/send_contact_mail_command.h"

#include <algorithm>

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/mail_address.h"
#include "platform/engine/url.h"
#include "ui/localization/localization_service.h"

namespace hollin {

namespace {

// Compares against explicit ASCII ranges, so the result does not depend on the locale and the
// bytes of accented letters are refused.
bool PlainPart(const std::string& part) {
  return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    return letter || digit || c == '.' || c == '-' || c == '_' || c == '+';
  });
}

}  // namespace

bool SendContactMailCommand::IsBareAddress(const std::string& text) {
  const auto parsed = platform::MailAddress::TryParse(text);
  // The parsed address must equal the whole input, so text around the address fails the check
  // instead of being dropped.
  return parsed && parsed->displayName.empty() && parsed->address == text && PlainPart(parsed->user) &&
         PlainPart(parsed->host);
}

std::string SendContactMailCommand::EscapeForMail(const std::string& text) {
  std::string escaped = platform::Url::EscapeForm(text);
  std::string result;
  result.reserve(escaped.size());
  for (const char c : escaped) {
    // A plus here stands for a space, because form escaping writes a literal plus as %2B: "a b+c"
    // becomes a+b%2Bc and then a%20b%2Bc.
    if (c == '+') {
      result += "%20";
    } else {
      result += c;
    }
  }
  return result;
}

void SendContactMailCommand::Execute() {
  if (!IsBareAddress(mailAddress)) {
    platform::Debug::LogError(
        "SendContactMailCommand: \"" + mailAddress +
        "\" is not a bare mail address (name@host of letters, digits and .-_+); no mail opened");
    return;
  }
  const LocalizationService* localization = LocalizationService::TryGet();
  if (!localization) {
    platform::Debug::LogError(
        "SendContactMailCommand: no localization service for the mail's texts; no mail opened");
    return;
  }
  const std::string subject = EscapeForMail(localization->GetLocalizedText(SUBJECT_KEY));
  const std::string body = EscapeForMail(localization->GetLocalizedText(BODY_KEY));
  platform::Application::OpenURL("mailto:" + mailAddress + "?subject=" + subject + "&body=" + body);
}

}  // namespace hollin
