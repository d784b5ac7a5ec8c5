/*
 * Loads config collections from a content folder and checks the assets, their references to each
 * other and the errors of failed loads. The list in configs/collection.json gives each asset's
 * type, name and file; Reload reads it from the current ContentRoot, and Get returns the
 * collection loaded last. Both the root and the collection outlive a test, so the fixture loads
 * the shared content anew each time. Tests with content of their own write a TempFolder, point
 * ContentRoot at it and then reload. ReadAhead may come between those two steps and must not
 * change what Reload gives.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "configs_test_types.h"
#include "content_test_support.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/json.h"

namespace platform {
namespace {

using namespace testing_support;

class ConfigsCollectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: loading looks types up by name and reads from the path set before it.
    // Reload is used and not Get because an earlier test may have left another collection loaded.
    RegisterFixtureConfigTypes();
    ContentRoot::SetPath(FixtureContent());
    ConfigsCollection::Reload();
  }
  // Only the path is reset; the collection loaded last stays until the next SetUp replaces it.
  void TearDown() override { ContentRoot::SetPath({}); }
};

std::vector<std::string> NamesOf(const std::vector<ScriptableObject*>& assets) {
  std::vector<std::string> names;
  for (const ScriptableObject* asset : assets) names.push_back(asset->name());
  return names;
}

template <class T>
std::vector<ScriptableObject*> AsAssets(const std::vector<T*>& typed) {
  // A vector of derived pointers does not convert to a vector of base pointers, so each pointer is
  // converted on its own, in the same order.
  return std::vector<ScriptableObject*>(typed.begin(), typed.end());
}

TEST_F(ConfigsCollectionTest, AssetsComeInCollectionOrderAndByExactType) {
  auto& collection = ConfigsCollection::Get();
  EXPECT_EQ(&collection, &ConfigsCollection::Get());  // cached
  EXPECT_EQ(NamesOf(collection.All()),
            (std::vector<std::string>{"CurrenciesConfig", "BigRewardView", "SpecialRewardView",
                                      "DefaultRewardViewConfig", "AccentColor"}));
  // Two assets have this type, and the one listed first is returned.
  EXPECT_EQ(collection.GetConfig<RewardViewConfig>()->name(), "BigRewardView");
  // Exactly the type: the derived SpecialRewardViewConfig is not a RewardViewConfig here.
  EXPECT_EQ(NamesOf(AsAssets(collection.GetConfigs<RewardViewConfig>())),
            (std::vector<std::string>{"BigRewardView", "DefaultRewardViewConfig"}));
  EXPECT_EQ(collection.GetConfig<SpecialRewardViewConfig>()->name(), "SpecialRewardView");
  // A type with no asset in the list gives null, or an empty list from GetConfigs, and no
  // exception.
  EXPECT_EQ(collection.GetConfig<UIStateConfig>(), nullptr);
  EXPECT_TRUE(collection.GetConfigs<UIStateConfig>().empty());
  EXPECT_EQ(collection.FindByName("AccentColor"), collection.GetConfig<ColorValue>());
  EXPECT_EQ(collection.FindByName("Nope"), nullptr);

  std::set<int> ids;
  for (ScriptableObject* asset : collection.All()) {
    ids.insert(asset->GetInstanceID());
    EXPECT_EQ(ScriptableObject::FindByInstanceId(asset->GetInstanceID()), asset);
  }
  // The set drops repeated ids, so equal sizes mean that no two assets share one.
  EXPECT_EQ(ids.size(), collection.All().size());

  // Reload builds new assets, so pointers obtained earlier must not be used after it; `before` is
  // only compared, not read through.
  ScriptableObject* before = collection.FindByName("AccentColor");
  EXPECT_NE(ConfigsCollection::Reload().FindByName("AccentColor"), before);
}

TEST_F(ConfigsCollectionTest, FilesOverwriteTheInCodeDefaults) {
  const auto& currencies = *ConfigsCollection::Get().GetConfig<CurrenciesConfig>();
  ASSERT_EQ(currencies.currencies.size(), 2u);
  EXPECT_EQ(currencies.currencies[0].currency, FixtureCurrency::Coins);  // by name
  EXPECT_EQ(currencies.currencies[0].icon.name, "coins_ui");
  EXPECT_EQ(currencies.currencies[1].currency, FixtureCurrency::Gems);  // by number
  EXPECT_TRUE(currencies.currencies[1].icon.empty());
  EXPECT_EQ(currencies.startCoins, 400);
  EXPECT_EQ(currencies.regenSeconds, 120);  // not in the file
  EXPECT_EQ(currencies.music.address, "audio/default_theme");

  // The cast is unchecked and relies on the fixture listing this name with a type that is a
  // RewardViewConfig.
  const auto& big = *static_cast<RewardViewConfig*>(ConfigsCollection::Get().FindByName("BigRewardView"));
  EXPECT_EQ(big.tint, Color(1, 0, 0, 128 / 255.0f));
  EXPECT_EQ(big.size, Vector2(300, 200.5f));
  EXPECT_EQ(ConfigsCollection::Get().GetConfig<SpecialRewardViewConfig>()->size, Vector2(100, 100));
}

TEST_F(ConfigsCollectionTest, AssetReferencesResolveOnceEveryAssetIsLoaded) {
  auto& collection = ConfigsCollection::Get();
  const auto* currencies = collection.GetConfig<CurrenciesConfig>();
  const auto* defaultView = static_cast<RewardViewConfig*>(collection.FindByName("DefaultRewardViewConfig"));
  // Listed after the asset that refers to it.
  EXPECT_EQ(currencies->rewardView, defaultView);
  EXPECT_EQ(defaultView->accent, collection.GetConfig<ColorValue>());
  EXPECT_EQ(defaultView->viewTemplate.name, "RewardView");
  EXPECT_EQ(collection.GetConfig<ColorValue>()->value, Color(0.25f, 0.5f, 1, 1));

  // At run time a reference is the asset's instance id, and a copy points at the same asset.
  json::Value written = currencies->ToValue();
  // Files name the target under "$asset"; the written value carries the id of the loaded object
  // instead.
  EXPECT_EQ(written["rewardView"], json::Value({{"instanceID", defaultView->GetInstanceID()}}));
  auto copy = currencies->Clone();
  EXPECT_EQ(static_cast<CurrenciesConfig&>(*copy).rewardView, defaultView);
}

// One content folder that must fail to load. Every string in `expected` has to occur in the
// message, in any order, so the parts need not spell out the folder's path, which is not known
// beforehand.
struct BrokenContent {
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;  // under configs/
  std::vector<std::string> expected;                       // parts of the message
};

TEST_F(ConfigsCollectionTest, LoadingErrorsNameTheFileAndTheField) {
  // A correct entry, shared by the cases whose fault lies in coins.json itself or in its absence.
  const std::string coins = R"({"type": "CurrenciesConfig", "name": "Coins", "file": "coins.json"})";
  const BrokenContent cases[] = {
      {"no collection", {}, {"collection.json: cannot read the configs collection"}},
      {"collection not a list",
       {{"collection.json", "{}"}},
       {"collection.json: top level: expected array, got object"}},
      {"entry without file",
       {{"collection.json", R"([{"type": "CurrenciesConfig", "name": "Coins"}])"}},
       {"collection.json: field '[0].file': missing"}},
      {"unknown type",
       {{"collection.json", R"([{"type": "Nope", "name": "N", "file": "n.json"}])"}},
       {"collection.json: field '[0].type': unknown config type 'Nope'"}},
      {"empty entry", {{"collection.json", "[{}]"}}, {"field '[0].type': missing"}},
      {"listed file absent",
       {{"collection.json", "[" + coins + "]"}},
       {"collection.json: field '[0].file': cannot read", "coins.json"}},
      {"malformed file",
       {{"collection.json", "[" + coins + "]"}, {"coins.json", R"({"startCoins": })"}},
       {"coins.json: malformed JSON"}},
      {"bad field",
       {{"collection.json", "[" + coins + "]"},
        {"coins.json", R"({"currencies": [{"amount": 1}, {"amount": "lots"}]})"}},
       {"coins.json: field 'currencies[1].amount': expected integer, got string \"lots\""}},
      {"unresolved reference",
       {{"collection.json", "[" + coins + "]"}, {"coins.json", R"({"rewardView": {"$asset": "Gone"}})"}},
       {"coins.json: field 'rewardView': no config asset named 'Gone'"}},
      {"reference of another type",
       {{"collection.json", "[" + coins + "]"}, {"coins.json", R"({"rewardView": {"$asset": "Coins"}})"}},
       {"coins.json: field 'rewardView': config asset 'Coins' is a CurrenciesConfig, not a "
        "RewardViewConfig"}},
  };
  // The same errors whether the files were read ahead or not.
  for (const bool readAhead : {false, true}) {
    for (const auto& c : cases) {
      // A fresh folder for each case and mode, so that no file of an earlier case supplies what
      // this one lacks.
      TempFolder content;
      for (const auto& [file, text] : c.files) content.Write("configs/" + file, text);
      ContentRoot::SetPath(content.path());
      // It runs after SetPath, as it reads from the current root, and outside the try: broken
      // content must not make it throw, because the error has to come from Reload.
      if (readAhead) ConfigsCollection::ReadAhead();
      try {
        ConfigsCollection::Reload();
        // Reached only if Reload returned. An exception of another type is not caught here and
        // fails the test too.
        ADD_FAILURE() << c.what << ": loaded";
      } catch (const json::JsonError& error) {
        for (const std::string& part : c.expected) {
          EXPECT_NE(std::string(error.what()).find(part), std::string::npos)
              << c.what << (readAhead ? " (read ahead)" : "") << "\n  gave: " << error.what();
        }
      }
    }
  }
  // A failed reload keeps the collection that was loaded.
  EXPECT_NE(ConfigsCollection::Get().FindByName("AccentColor"), nullptr);
}

// What was read ahead gives way to a list or file changed since, and a file removed since is missed.
TEST_F(ConfigsCollectionTest, ReadingAheadGivesWayToFilesChangedSince) {
  TempFolder content;
  auto color = [](const std::string& red) {
    // The red value serves as a marker of which version of a file was loaded.
    return R"({"value": {"r": )" + red + R"(, "g": 0, "b": 0, "a": 1}})";
  };
  auto entry = [](int i) {
    // entry(1) gives {"type": "ColorValue", "name": "C1", "file": "color1.json"}.
    return R"({"type": "ColorValue", "name": "C)" + std::to_string(i) + R"(", "file": "color)" +
           std::to_string(i) + R"(.json"})";
  };
  content.Write("configs/color0.json", color("0"));
  content.Write("configs/color1.json", color("1"));
  content.Write("configs/collection.json", "[" + entry(0) + "," + entry(1) + "]");
  ContentRoot::SetPath(content.path());
  auto red = [](const ConfigsCollection& loaded, const std::string& name) {
    const auto* found = dynamic_cast<const ColorValue*>(loaded.FindByName(name));
    // -1 means that the asset is missing or has another type; the reds written here are 0 or more,
    // so the two cannot be confused.
    return found ? found->value.r : -1.0f;
  };

  ConfigsCollection::ReadAhead();
  // `first` is read only before the next Reload, as are `changed` and `same` further down, since a
  // reload replaces the assets.
  const auto& first = ConfigsCollection::Reload();
  EXPECT_EQ(NamesOf(first.All()), (std::vector<std::string>{"C0", "C1"}));
  EXPECT_EQ(red(first, "C1"), 1.0f);

  // Also a file listed under a second name, and one outside the configs folder.
  ConfigsCollection::ReadAhead();
  // These writes come after ReadAhead: C1 goes from 1 to 0.75, color2.json is new and the list
  // grows from two entries to five. Reload must give the state on disk at its own call.
  content.Write("configs/color1.json", color("0.75"));
  content.Write("configs/color2.json", color("2"));
  content.Write("outside.json", color("3"));
  // Two entries may share a file as long as their names differ; each becomes an asset of its own.
  const std::string again = R"({"type": "ColorValue", "name": "C0 again", "file": "color0.json"})";
  // File paths are relative to the configs folder, so "../" leads to the content root.
  const std::string outside = R"({"type": "ColorValue", "name": "Outside", "file": "../outside.json"})";
  content.Write("configs/collection.json",
                "[" + entry(0) + "," + entry(1) + "," + entry(2) + "," + again + "," + outside + "]");
  const auto& changed = ConfigsCollection::Reload();
  EXPECT_EQ(NamesOf(changed.All()), (std::vector<std::string>{"C0", "C1", "C2", "C0 again", "Outside"}));
  EXPECT_EQ(red(changed, "C1"), 0.75f);
  EXPECT_EQ(red(changed, "C2"), 2.0f);
  EXPECT_EQ(red(changed, "C0 again"), 0.0f);
  EXPECT_EQ(red(changed, "Outside"), 3.0f);

  // Read ahead with nothing changed since: the same assets as a load of its own.
  ConfigsCollection::ReadAhead();
  const auto& same = ConfigsCollection::Reload();
  EXPECT_EQ(NamesOf(same.All()), (std::vector<std::string>{"C0", "C1", "C2", "C0 again", "Outside"}));
  EXPECT_EQ(red(same, "C0 again"), 0.0f);
  EXPECT_EQ(red(same, "C1"), 0.75f);

  // The list still names color0.json, so the content read ahead must not stand in for the deleted
  // file.
  ConfigsCollection::ReadAhead();
  std::filesystem::remove(content.path() / "configs/color0.json");
  EXPECT_THROW(
      {
        try {
          ConfigsCollection::Reload();
        } catch (const json::JsonError& error) {
          EXPECT_NE(std::string(error.what()).find("field '[0].file': cannot read"), std::string::npos)
              << error.what();
          // Thrown again so that EXPECT_THROW still sees the exception after its message was
          // checked.
          throw;
        }
      },
      json::JsonError);
}

// Many files are read and parsed at once; the error reported is still the first in the list's order.
TEST_F(ConfigsCollectionTest, ManyFilesLoadInListOrderAndTheFirstBrokenOneIsReported) {
  TempFolder content;
  std::string list = "[";
  for (int i = 0; i < 60; ++i) {
    const std::string file = "color" + std::to_string(i) + ".json";
    // The comma goes before every entry but the first, because JSON allows none after the last;
    // the closing bracket is added when the list is written.
    list += std::string(i ? "," : "") + R"({"type": "ColorValue", "name": "C)" + std::to_string(i) +
            R"(", "file": ")" + file + R"("})";
    content.Write("configs/" + file,
                  R"({"value": {"r": )" + std::to_string(i) + R"(, "g": 0, "b": 0, "a": 1}})");
  }
  content.Write("configs/collection.json", list + "]");
  ContentRoot::SetPath(content.path());
  const auto& loaded = ConfigsCollection::Reload();
  ASSERT_EQ(loaded.GetConfigs<ColorValue>().size(), 60u);
  for (int i = 0; i < 60; ++i) {
    const auto* color = dynamic_cast<const ColorValue*>(loaded.FindByName("C" + std::to_string(i)));
    ASSERT_NE(color, nullptr) << i;
    EXPECT_EQ(color->value.r, static_cast<float>(i));
    // Checks the position as well: files may finish loading in any order, but asset i must stay at
    // place i.
    EXPECT_EQ(loaded.GetConfigs<ColorValue>()[i], color);
  }

  // A malformed file at 41 and a missing one at 50: the malformed one comes first in the list.
  content.Write("configs/color41.json", R"({"value": )");
  std::filesystem::remove(content.path() / "configs/color50.json");
  try {
    ConfigsCollection::Reload();
    ADD_FAILURE() << "loaded";
  } catch (const json::JsonError& error) {
    EXPECT_NE(std::string(error.what()).find("ColorValue 'C41' in "), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("color41.json: malformed JSON"), std::string::npos)
        << error.what();
  }
  // With file 41 mended, the missing file at 50 is the only fault left, and it must now be the one
  // reported.
  content.Write("configs/color41.json", R"({"value": {"r": 1, "g": 0, "b": 0, "a": 1}})");
  try {
    ConfigsCollection::Reload();
    ADD_FAILURE() << "loaded";
  } catch (const json::JsonError& error) {
    // The index counts from 0, so [50] is the entry of C50. A missing file is reported as a field
    // of the list, a malformed one under its own path.
    EXPECT_NE(std::string(error.what()).find("field '[50].file': cannot read"), std::string::npos)
        << error.what();
  }
}

TEST_F(ConfigsCollectionTest, DuplicateNamesFailWithTheDesignedMessage) {
  TempFolder content;
  // Both entries use the same file, which the loader accepts under different names, so the
  // repeated name is the only fault.
  content.Write("configs/collection.json", R"([
    {"type": "ColorValue", "name": "Accent", "file": "a.json"},
    {"type": "ColorValue", "name": "Accent", "file": "a.json"}])");
  content.Write("configs/a.json", "{}");
  ContentRoot::SetPath(content.path());
  try {
    ConfigsCollection::Reload();
    ADD_FAILURE() << "loaded";
  } catch (const std::runtime_error& error) {
    // This message holds no path, so it can be compared whole.
    EXPECT_STREQ(error.what(), "Multiple configurations with the same name - Accent");
  }
}

TEST_F(ConfigsCollectionTest, ContentRootDefaultsToTheEnvironmentFolder) {
  ::setenv("HOLLIN_CONTENT_DIR", "/tmp/hollin-content-elsewhere", 1);
  // The empty path drops the folder set in SetUp and makes the environment variable count. The
  // folder need not exist, since only the path is compared.
  ContentRoot::SetPath({});
  EXPECT_EQ(ContentRoot::path(), "/tmp/hollin-content-elsewhere");
  ::unsetenv("HOLLIN_CONTENT_DIR");
  // Set again after the variable is gone, so that a folder taken from it earlier does not remain.
  ContentRoot::SetPath({});
  EXPECT_NE(ContentRoot::path(), "/tmp/hollin-content-elsewhere");
}

}  // namespace
}  // namespace platform
