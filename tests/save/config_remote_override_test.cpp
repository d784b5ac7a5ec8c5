/*
 * Checks how remote values change configs and plain records. A developer's file supplies the
 * values, RemoteConfigService reads them, and ConfigOverridesService applies them to the configs
 * that ConfigService has loaded, matching a key to a config type's name. Members missing from a
 * remote value keep what the designer set. A value that cannot be applied is logged and leaves the
 * config as it was.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "frame/configs/config_overrides_service.h"
#include "frame/configs/config_service.h"
#include "platform/engine/json.h"
#include "save/remote_config/remote_config_service.h"
#include "tests/frame/config_test_content.h"

namespace hollin {
namespace {

using testing::TestConfig;
using testing::TunableConfig;

// A plain record a caller overrides by hand, such as a copied set-up.
struct OfferSetup {
  // The defaults double as expected results: a member that the remote value does not name must
  // still hold them afterwards.
  int price = 10;
  std::string offer = "starter";
  PLATFORM_RECORD(OfferSetup, price, offer)
};

class ConfigOverrideTest : public testing::ConfigContentFixture {
 protected:
  // Boots the services in their designed order with these remote values (as the developer's file).
  void Boot(const std::string& remoteValues) {
    // File and collection must both be in place before the services start. ConfigOverridesService
    // comes last because it needs the loaded configs and the remote values.
    std::ofstream(dataDir() / "remote_config.json", std::ios::binary) << remoteValues;
    WriteCollection({{"TunableConfig", "Tunable", R"({"amount": 2, "label": "designer", "steps": [1, 2]})"},
                     {"TestConfig", "Plain", R"({"amount": 3})"}});
    platform::ConfigsCollection::Reload();
    StartService<ConfigService>();
    StartService<RemoteConfigService>();
    StartService<ConfigOverridesService>();
  }
};

TEST_F(ConfigOverrideTest, AnOverridableConfigNamedByAKeyIsOverwrittenInPlaceMemberByMember) {
  // Amount goes from 2 to 9, and steps from [1, 2] to [5]: an array is replaced as a whole, not
  // merged. The label is not named, so it stays.
  Boot(R"({"TunableConfig": {"amount": 9, "steps": [5]}})");

  const TunableConfig& tunable = ConfigService::Get().Load<TunableConfig>();
  EXPECT_EQ(tunable.amount, 9);
  EXPECT_EQ(tunable.steps, std::vector<int>{5});
  EXPECT_EQ(tunable.label, "designer");
  // The override changes the instance ConfigService hands out, while the collection still holds
  // the designer's 2.
  EXPECT_EQ(platform::ConfigsCollection::Get().GetConfig<TunableConfig>()->amount, 2);  // the snapshot source
  EXPECT_TRUE(loggedErrors().empty());
}

TEST_F(ConfigOverrideTest, AConfigTypeThatIsNotOverridableIsLeftAlone) {
  Boot(R"({"TestConfig": {"amount": 99}})");

  EXPECT_EQ(ConfigService::Get().Load<TestConfig>().amount, 3);
  // Naming such a type is reported, not silently ignored, and the single error carries the key.
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find("TestConfig"), std::string::npos);
}

struct BadValueCase {
  std::string name;
  std::string remoteValues;
};

// Reuses Boot from the fixture and runs the same checks for each bad value.
class ConfigBadRemoteValueTable : public ConfigOverrideTest,
                                  public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(ConfigBadRemoteValueTable, IsLoggedAndSkippedAndTheBootGoesOn) {
  Boot(GetParam().remoteValues);

  const TunableConfig& tunable = ConfigService::Get().Load<TunableConfig>();
  EXPECT_EQ(tunable.amount, 2);
  EXPECT_EQ(tunable.label, "designer");  // nothing half-applied
  EXPECT_TRUE(ConfigOverridesService::Exists());
  // Exactly one error naming the config: a bad value is reported once, and the services still
  // start.
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find("TunableConfig"), std::string::npos) << loggedErrors()[0];
}

// The cases fail at different stages: text that does not parse, a value of 5 where an object is
// needed, and an object whose amount has the wrong type. In the last one label comes first and is
// valid, so it would show up as "remote" if members were written before the whole value had been
// checked.
INSTANTIATE_TEST_SUITE_P(BadValues, ConfigBadRemoteValueTable,
                         ::testing::Values(BadValueCase{"NotJson", R"({"TunableConfig": "{\"amount\": "})"},
                                           BadValueCase{"NotAnObject", R"({"TunableConfig": 5})"},
                                           BadValueCase{
                                               "WrongFieldType",
                                               R"({"TunableConfig": {"label": "remote", "amount": "ten"}})"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ConfigOverrideTest, CallersOverrideTheirOwnCopiesByKey) {
  Boot(R"({"StarterOfferSetup": {"price": 4}, "Empty": ""})");
  const ConfigOverridesService& overrides = ConfigOverridesService::Get();

  EXPECT_TRUE(overrides.HasOverride("StarterOfferSetup"));
  EXPECT_FALSE(overrides.HasOverride("Empty"));
  EXPECT_FALSE(overrides.HasOverride("Missing"));

  // The caller owns the record and the service writes into it: price becomes 4, and offer keeps
  // its default because the remote value does not name it.
  OfferSetup setup;
  overrides.OverrideValues("StarterOfferSetup", setup);
  EXPECT_EQ(setup.price, 4);
  EXPECT_EQ(setup.offer, "starter");

  // A missing key leaves the record untouched, so callers need not ask HasOverride first.
  OfferSetup untouched;
  overrides.OverrideValues("Missing", untouched);
  EXPECT_EQ(untouched.price, 10);
}

}  // namespace
}  // namespace hollin
