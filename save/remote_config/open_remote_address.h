#pragma once
// Opens a web address held by a remote configuration key ("privacy_url", "terms_url") with the
// platform's opener, but only an https address with a host (platform::Url::IsSafeWebAddress); anything
// else, an empty value included, is logged with the key and not opened.

#include <string_view>

namespace hollin {

// True when the address was opened.
bool OpenRemoteAddress(std::string_view key, std::string_view url);

}  // namespace hollin
