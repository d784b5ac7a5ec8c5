/*
 * Runs a table of addresses through Url::IsSafeWebAddress, which is expected to accept https, in
 * capitals too, with a host and without spaces or line breaks; user, port, query and fragment may
 * follow.
 */
#include <gtest/gtest.h>

#include "platform/engine/url.h"

namespace {

TEST(UrlSafeWebAddress, OnlyHttpsWithAHostPasses) {
  struct Case {
    const char* url;
    bool safe;
  } cases[] = {
      {"", false},
      {"https://", false},
      {"https:///x", false},
      {"https://@/x", false},
      {"https://:443/x", false},
      {"http://hollin.example/privacy", false},
      {"javascript:alert(1)", false},
      {"intent://hollin.example#Intent;scheme=https;end", false},
      {"file:///etc/passwd", false},
      {"hollin://settings", false},
      {" https://hollin.example/privacy", false},
      {"https://hollin.example/pri vacy", false},
      {"https://hollin.example/\nprivacy", false},
      {"https://hollin.example/privacy", true},
      {"HTTPS://hollin.example", true},
      {"https://user@hollin.example:8443/terms?x=1#top", true},
  };
  // The quotes make a leading space or an empty address visible in the failure text.
  for (const auto& c : cases)
    EXPECT_EQ(platform::Url::IsSafeWebAddress(c.url), c.safe) << '"' << c.url << '"';
}

}  // namespace
