/*
 * Feeds a table of texts to MailAddress::TryParse and checks the address and display name of the
 * accepted ones and the empty result of the rejected ones. One more address is then checked for
 * its split into user and host.
 */
#include <gtest/gtest.h>

#include "platform/engine/mail_address.h"

namespace {

using platform::MailAddress;

TEST(MailAddressParse, AcceptsAddressesWithOrWithoutDisplayName) {
  struct Case {
    const char* text;
    const char* address;  // nullptr: rejected
    // An empty string means accepted without a name. Quotes around a display name are dropped, so
    // "Ann, B" comes back as Ann, B, while quotes around the part before the @ stay in the
    // address.
    const char* displayName;
  } cases[] = {
      {"ann@example.com", "ann@example.com", ""},
      {"  ann.b+tag@mail.example.co.uk ", "ann.b+tag@mail.example.co.uk", ""},
      {"a@localhost", "a@localhost", ""},
      {"\"ann b\"@example.com", "\"ann b\"@example.com", ""},
      {"user@[192.168.0.1]", "user@[192.168.0.1]", ""},
      {"jürgen@exämple.de", "jürgen@exämple.de", ""},
      {"Ann <ann@example.com>", "ann@example.com", "Ann"},
      {"\"Ann, B\" <ann@example.com>", "ann@example.com", "Ann, B"},
      {"<ann@example.com>", "ann@example.com", ""},
      {"", nullptr, nullptr},
      {"ann", nullptr, nullptr},
      {"ann@", nullptr, nullptr},
      {"@example.com", nullptr, nullptr},
      {"ann@@example.com", nullptr, nullptr},
      {"ann..b@example.com", nullptr, nullptr},
      {".ann@example.com", nullptr, nullptr},
      {"ann@example..com", nullptr, nullptr},
      {"ann@example.com.", nullptr, nullptr},
      {"ann b@example.com", nullptr, nullptr},
      {"Ann ann@example.com", nullptr, nullptr},
      {"Ann <ann@example.com", nullptr, nullptr},
      {"ann@exa(mple).com", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    auto parsed = MailAddress::TryParse(c.text);
    // displayName is null in these rows too, so the loop must move on before the comparisons
    // below.
    if (c.address == nullptr) {
      EXPECT_FALSE(parsed.has_value()) << c.text;
      continue;
    }
    // ASSERT ends the test on an unexpected rejection, because the next lines dereference parsed.
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(parsed->address, c.address);
    EXPECT_EQ(parsed->displayName, c.displayName);
  }
  auto parsed = MailAddress::TryParse("ann.b@example.com");
  EXPECT_EQ(parsed->user, "ann.b");
  EXPECT_EQ(parsed->host, "example.com");
}

}  // namespace
