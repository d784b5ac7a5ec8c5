/*
 * Executes the contact mail command and reads the addresses the application was asked to open,
 * checking the finished link and which recipients are accepted. StartWith has to run first, as it
 * writes the subject and body the command looks up.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/application.h"
#include "tests/ui/localization_fixture.h"
#include "ui/external/send_contact_mail_command.h"

namespace hollin::testing {
namespace {

class FeedbackMail : public LocalizationFixture {
 protected:
  void StartWith(const std::string& subject, const std::string& body) {
    WriteTable(Languages::English,
               {{SendContactMailCommand::SUBJECT_KEY, subject}, {SendContactMailCommand::BODY_KEY, body}});
    Start();
  }
};

TEST_F(FeedbackMail, TheMailCarriesTheLocalizedTextsWithSpacesAsPercent20) {
  // The body holds characters with a meaning of their own in a link: an unescaped & would end the
  // body field, and a + may be read as a space.
  StartWith("Feedback about Hollin", "1+1 & more?");
  SendContactMailCommand("player@example.com").Execute();
  ASSERT_EQ(platform::Application::openedUrls().size(), 1u);
  EXPECT_EQ(platform::Application::openedUrls().back(),
            "mailto:player@example.com?subject=Feedback%20about%20Hollin&body=1%2B1%20%26%20more%3F");
}

TEST_F(FeedbackMail, OnlyABareAddressOpensAMail) {
  StartWith("s", "b");
  struct Case {
    const char* address;
    bool opens;
  };
  const Case cases[] = {
      {"player@example.com", true},
      {"first.last+hollin@mail-host.example.org", true},
      {"a@b.c?cc=x@y.z", false},
      {"a@b.c&bcc=x", false},
      {"a b@c.d", false},
      {"no-at-sign", false},
      {"", false},
      {"Ann <ann@example.com>", false},
      {"\"a?b\"@example.com", false},
      {"a@[127.0.0.1]", false},
      {"a%0d@example.com", false},
  };
  for (const Case& c : cases) {
    // The list of opened links grows throughout the test, so each row counts from where it stood.
    // A refused address opens nothing and logs exactly one error.
    const std::size_t opened = platform::Application::openedUrls().size();
    ClearLogs();
    SendContactMailCommand(c.address).Execute();
    EXPECT_EQ(platform::Application::openedUrls().size() - opened, c.opens ? 1u : 0u) << c.address;
    EXPECT_EQ(loggedErrors().size(), c.opens ? 0u : 1u) << c.address;
  }
}

}  // namespace
}  // namespace hollin::testing
