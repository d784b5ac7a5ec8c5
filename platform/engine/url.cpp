/*
 * Percent-encodes text byte by byte for form data and decides whether an address is an https one
 * with a host. Both functions only read their input and keep no state.
 */
#include "platform/engine/url.h"

#include <cctype>

namespace platform {

std::string Url::EscapeForm(std::string_view text) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) {
    // Plain char may be signed; a negative value would index HEX out of bounds after the shift
    // below.
    auto c = static_cast<unsigned char>(ch);
    bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out.push_back(ch);
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      // High half first: the bytes C3 A9 become "%C3%A9". A literal plus sign becomes "%2B", so it
      // can't be mistaken for an encoded space.
      out.push_back(HEX[c >> 4]);
      out.push_back(HEX[c & 0x0F]);
    }
  }
  return out;
}

bool Url::IsSafeWebAddress(std::string_view url) {
  static constexpr std::string_view SCHEME = "https://";
  // Refuses the bare scheme and also keeps the indexing in the loop below within the text.
  if (url.size() <= SCHEME.size()) return false;
  for (std::size_t i = 0; i < SCHEME.size(); ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (std::tolower(c) != SCHEME[i]) return false;
  }
  for (char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= ' ' || c == 0x7F) return false;
  }
  std::string_view authority = url.substr(SCHEME.size());
  authority = authority.substr(0, authority.find_first_of("/?#"));
  // The host sits after any user part and before any port.
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (const auto colon = authority.find(':'); colon != std::string_view::npos)
    authority = authority.substr(0, colon);
  return !authority.empty();
}

}  // namespace platform
