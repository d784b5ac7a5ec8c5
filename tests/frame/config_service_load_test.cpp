/*
 * Writes small config assets to disk, loads them into the static ConfigsCollection and checks what
 * ConfigService hands out. The service gives callers its own cached copies, so most checks compare
 * addresses as well as values: the same config must come back as one object, apart from the one in
 * the collection. Broken input is tested through the exact error text or the parts of it that
 * matter.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "frame/configs/config_service.h"
#include "tests/frame/config_test_content.h"

namespace hollin {
namespace {

using platform::ConfigsCollection;
using testing::DerivedTestConfig;
using testing::DisposableConfig;
using testing::MissingConfig;
using testing::TestConfig;
using testing::TunableConfig;

// Returns a fixed text when nothing is thrown, so a missing error shows up as a readable mismatch
// in the comparison.
template <class F>
std::string ErrorOf(F&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "no exception";
}

class ConfigServiceTest : public testing::ConfigContentFixture {
 protected:
  // The order matters: the files must exist before Reload reads them, and the collection must be
  // filled before the service starts.
  ConfigService& LoadCollection(const std::vector<Asset>& assets) {
    WriteCollection(assets);
    ConfigsCollection::Reload();
    return StartService<ConfigService>();
  }
};

TEST_F(ConfigServiceTest, LoadByTypeTakesTheFirstOfExactlyThatTypeAndSharesOneCopy) {
  // The derived config stands first on purpose. If Load accepted derived types, the amount below
  // would be 5 instead of 2.
  ConfigService& configs = LoadCollection({{"DerivedTestConfig", "Derived", R"({"amount": 5, "extra": 1})"},
                                           {"TestConfig", "First", R"({"amount": 2})"},
                                           {"TestConfig", "Second", R"({"amount": 3, "label": "b"})"}});

  const TestConfig& first = configs.Load<TestConfig>();
  EXPECT_EQ(first.amount, 2);
  EXPECT_EQ(first.label, "default");  // the file lists only what differs
  EXPECT_EQ(configs.Load<DerivedTestConfig>().amount, 5);
  EXPECT_EQ(&configs.Load<TestConfig>(), &first);
  // Lookup by type and lookup by name end at the same cached object.
  EXPECT_EQ(&configs.Load<TestConfig>("First"), &first);
  EXPECT_NE(&first, ConfigsCollection::Get().GetConfig<TestConfig>());  // the asset is copied first

  // The derived asset is left out here too, which leaves two of the three.
  const auto all = configs.LoadAll<TestConfig>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], &first);
  EXPECT_EQ(all[1]->label, "b");
  EXPECT_EQ(&configs.Load<TestConfig>("Second"), all[1]);
}

TEST_F(ConfigServiceTest, MissingAndMistypedConfigsThrowTheDesignedTexts) {
  ConfigService& configs = LoadCollection({{"TestConfig", "First", "{}"}});

  EXPECT_EQ(ErrorOf([&] { configs.Load<MissingConfig>(); }),
            "Configuration of type MissingConfig is not added to ConfigsCollection.");
  EXPECT_EQ(ErrorOf([&] { configs.Load<TestConfig>("Nope"); }),
            "Configuration Nope is not added to ConfigsCollection.");
  // The name exists under another type, which is reported as a failed cast and not as a missing
  // config; Has answers false in both situations.
  EXPECT_EQ(ErrorOf([&] { configs.Load<TunableConfig>("First"); }),
            "Unable to cast object of type 'TestConfig' to type 'TunableConfig'.");

  EXPECT_TRUE(configs.Has<TestConfig>("First"));
  EXPECT_FALSE(configs.Has<TestConfig>("Nope"));
  EXPECT_FALSE(configs.Has<TunableConfig>("First"));
}

TEST_F(ConfigServiceTest, TwoAssetsWithOneNameStopTheCollection) {
  // Names must be unique across types, not just within one, and the clash already surfaces in
  // Reload, before a service is involved.
  WriteCollection({{"TestConfig", "Twice", "{}"}, {"TunableConfig", "Twice", "{}"}});
  EXPECT_EQ(ErrorOf([] { ConfigsCollection::Reload(); }),
            "Multiple configurations with the same name - Twice");
}

TEST_F(ConfigServiceTest, ABadFieldNamesTheFileAndTheField) {
  WriteCollection({{"TestConfig", "Broken", R"({"label": "ok", "amount": "ten"})"}});
  const std::string error = ErrorOf([] { ConfigsCollection::Reload(); });
  // Searches for the two useful parts only, so the rest of the message may change freely.
  EXPECT_NE(error.find("Broken.json"), std::string::npos) << error;
  EXPECT_NE(error.find("amount"), std::string::npos) << error;
}

TEST_F(ConfigServiceTest, AnOverridableConfigIsOneSharedObjectThatMayChangeInPlace) {
  ConfigService& configs = LoadCollection({{"TunableConfig", "Tunable", R"({"amount": 4})"}});

  TunableConfig& tunable = configs.Load<TunableConfig>();  // writable: its type is overridable
  tunable.amount = 40;

  EXPECT_EQ(configs.Load<TunableConfig>().amount, 40);
  EXPECT_EQ(configs.Load<TunableConfig>("Tunable").amount, 40);
  // The write went to the service's copy, so the collection still holds the 4 from the file.
  EXPECT_EQ(ConfigsCollection::Get().GetConfig<TunableConfig>()->amount, 4);  // the loaded values stay
}

TEST_F(ConfigServiceTest, ClearingTheCacheDisposesDisposableConfigsOnce) {
  // The counter is static and would otherwise carry over from an earlier test.
  DisposableConfig::disposed = 0;
  ConfigService& configs =
      LoadCollection({{"DisposableConfig", "Disposable", "{}"}, {"TestConfig", "Plain", "{}"}});
  const DisposableConfig& before = configs.Load<DisposableConfig>();
  configs.Load<TestConfig>();

  // Empties the cache. Two configs are cached, but only the disposable one counts, so the counter
  // reaches 1.
  configs.OnApplicationQuit();
  EXPECT_EQ(DisposableConfig::disposed, 1);
  EXPECT_NE(&configs.Load<DisposableConfig>(), &before);  // a fresh copy after the cache was emptied

  // Disposes the copy loaded after the quit, which makes 2. The configs reference must not be used
  // beyond this point.
  Services::Clear();
  EXPECT_EQ(DisposableConfig::disposed, 2);
}

}  // namespace
}  // namespace hollin
