#pragma once
// An e-mail address as players type it: "name@example.com", or with a display name,
// "Ann <ann@example.com>" / "\"Ann B\" <ann@example.com>".

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct MailAddress {
  std::string address;  // user@host
  std::string displayName;
  std::string user;
  std::string host;

  // The local part is dot-separated atoms or a quoted string; the host dot-separated atoms (one is
  // enough: "a@localhost") or a bracketed literal. Letters beyond ASCII are allowed. Anything else,
  // including a display name without angle brackets, gives nullopt.
  static std::optional<MailAddress> TryParse(std::string_view text);
};

}  // namespace platform
