/*
 * Splits mail address text into display name, user and host. TryParse trims the text, peels off a
 * display name if the text ends in '>', and hands the rest to ParseAddress, which checks both
 * sides of the '@' with the character-level helpers. Only syntax is checked; no host is looked up.
 */
#include "platform/engine/mail_address.h"

#include <cstring>

#include "platform/engine/text/strings.h"

namespace platform {

namespace {

bool IsAtomChar(char c) {
  if (static_cast<unsigned char>(c) >= 0x80) return true;  // letters of other alphabets
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  // strchr also matches the terminating zero of its string, so '\0' has to be ruled out first.
  return c != '\0' && std::strchr("!#$%&'*+-/=?^_`{|}~", c) != nullptr;
}

// atom *("." atom)
bool IsDotAtom(std::string_view s) {
  if (s.empty() || s.front() == '.' || s.back() == '.') return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '.') {
      // Reading i + 1 stays in range because a trailing dot was rejected above.
      if (s[i + 1] == '.') return false;
    } else if (!IsAtomChar(s[i])) {
      return false;
    }
  }
  return true;
}

bool IsQuotedString(std::string_view s) {
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') return false;
  for (std::size_t i = 1; i + 1 < s.size(); ++i) {
    if (s[i] == '\\') {
      // Skips the escaped character, which must lie before the closing quote: a backslash directly
      // before that quote would escape it and leave the string open.
      if (++i + 1 >= s.size()) return false;
    } else if (s[i] == '"' || s[i] == '\r' || s[i] == '\n') {
      return false;
    }
  }
  return true;
}

bool IsDomainLiteral(std::string_view s) {
  if (s.size() < 3 || s.front() != '[' || s.back() != ']') return false;
  for (std::size_t i = 1; i + 1 < s.size(); ++i) {
    char c = s[i];
    if (c == '[' || c == ']' || c == '\\' || c == ' ' || static_cast<unsigned char>(c) < 0x21) return false;
  }
  return true;
}

bool ParseAddress(std::string_view addressText, MailAddress& out) {
  // The last '@' splits the text, so a quoted user may contain one itself: "a@b"@host gives the
  // host "host".
  std::size_t at = addressText.rfind('@');
  if (at == std::string_view::npos) return false;
  std::string_view user = addressText.substr(0, at);
  std::string_view host = addressText.substr(at + 1);
  if (!(IsDotAtom(user) || IsQuotedString(user))) return false;
  if (!(IsDotAtom(host) || IsDomainLiteral(host))) return false;
  // Written only once both halves have passed, so a failure leaves out untouched.
  out.user = std::string(user);
  out.host = std::string(host);
  out.address = std::string(addressText);
  return true;
}

}  // namespace

std::optional<MailAddress> MailAddress::TryParse(std::string_view text) {
  std::string_view s = Trim(text);
  MailAddress result;
  if (!s.empty() && s.back() == '>') {
    std::size_t open = s.rfind('<');
    if (open == std::string_view::npos) return std::nullopt;
    std::string_view name = Trim(s.substr(0, open));
    if (IsQuotedString(name)) {
      name = name.substr(1, name.size() - 2);
    } else if (name.find_first_of("<>\"@") != std::string_view::npos) {
      return std::nullopt;
    }
    // The count drops both brackets: in "Ann <a@b>" open is 4 and the size 9, leaving 3
    // characters, "a@b".
    if (!ParseAddress(Trim(s.substr(open + 1, s.size() - open - 2)), result)) return std::nullopt;
    result.displayName = std::string(name);
    return result;
  }
  if (!ParseAddress(s, result)) return std::nullopt;
  return result;
}

}  // namespace platform
