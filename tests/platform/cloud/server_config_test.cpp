// What hollin-server reads from its configuration file: the stand-in identity provider's default follows
// the host, since it lets whoever reaches the server sign in as any subject.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/platform/engine/content_test_support.h"
#include "tools/hollin_server/hollin_server.h"

namespace hollin::tools {
namespace {

TEST(ServerConfig, TheStandInIdentityProviderIsOnByDefaultOnlyOnLoopback) {
  struct Case {
    std::string host;
    std::optional<bool> setting;
    bool expected;
  };
  const Case cases[] = {
      {"127.0.0.1", std::nullopt, true}, {"localhost", std::nullopt, true}, {"::1", std::nullopt, true},
      {"0.0.0.0", std::nullopt, false},  {"10.1.2.3", std::nullopt, false}, {"0.0.0.0", true, true},
      {"127.0.0.1", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host + (c.setting ? (*c.setting ? " set on" : " set off") : " by default"));
    platform::testing_support::TempFolder folder;
    std::string text = R"({"store": "cloud.sqlite", "host": ")" + c.host + "\"";
    if (c.setting) text += std::string(R"(, "standInIdentityProvider": )") + (*c.setting ? "true" : "false");
    folder.Write("server.json", text + "}");
    EXPECT_EQ(LoadServerConfig(folder.path() / "server.json").standInIdentityProvider, c.expected);
  }
}

}  // namespace
}  // namespace hollin::tools
