// Item content that no board can be played on is found once at start, and every problem names the
// file, the asset and the field, so that a designer can go straight to it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "merge_engine/configs/item_content_check.h"
#include "merge_engine/configs/merge_items_registry.h"
#include "merge_engine/merge_engine_types.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"

namespace hollin {
namespace {

namespace fs = std::filesystem;

// Two tiers of wood and an axe that makes wood: content that passes.
const std::map<std::string, std::string> VALID_ITEMS = {
    {"wood_0", R"({"id": "wood_0", "family": "wood", "tier": 0, "itemSprite": {"$sprite": "wood_0"}})"},
    {"wood_1", R"({"id": "wood_1", "family": "wood", "tier": 1, "itemSprite": {"$sprite": "wood_1"}})"},
    {"axe_0", R"({"id": "axe_0", "family": "axe", "tier": 0, "itemSprite": {"$sprite": "axe_0"},
                  "sequenceDefinition": "wood_0:2, wood_1:1"})"},
};

class ItemContentCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMergeEngineTypes();
    std::string pattern = (fs::temp_directory_path() / "hollin-content-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    folder_ = pattern;
  }
  void TearDown() override {
    platform::ContentRoot::SetPath({});
    fs::remove_all(folder_);
  }

  // Writes the items (each under configs/items/<name>.json) and a registry listing them, then loads
  // and checks them as the item service does at start: a loading error is the one problem.
  std::vector<std::string> Check(const std::map<std::string, std::string>& items) {
    std::string collection =
        R"([{"type": "MergeItemsRegistry", "name": "ItemsRegistry", "file": "registry.json"})";
    std::string registry = R"({"items": [)";
    for (const char* name : {"wood_0", "wood_1", "axe_0"}) {
      Write("configs/items/" + std::string(name) + ".json", items.at(name));
      collection += R"(, {"type": "MergeItemConfig", "name": ")" + std::string(name) +
                    R"(", "file": "items/)" + name + R"(.json"})";
      registry += std::string(registry.back() == '[' ? "" : ", ") + R"({"$asset": ")" + name + R"("})";
    }
    Write("configs/collection.json", collection + "]");
    Write("configs/registry.json", registry + "]}");
    platform::ContentRoot::SetPath(folder_);
    try {
      platform::ConfigsCollection::Reload();
    } catch (const std::exception& error) {
      return {error.what()};
    }
    const auto& loaded = platform::ConfigsCollection::Get();
    return ItemContentCheck::Check(*loaded.GetConfig<MergeItemsRegistry>(), loaded);
  }

  void Write(const std::string& relative, const std::string& text) {
    fs::create_directories((folder_ / relative).parent_path());
    std::ofstream(folder_ / relative) << text;
  }

  fs::path folder_;
};

TEST_F(ItemContentCheckTest, ValidContentHasNoProblem) {
  EXPECT_EQ(Check(VALID_ITEMS), std::vector<std::string>{});
}

struct BrokenItem {
  const char* what;
  // The asset the problem is reported at.
  const char* asset;
  // The files that differ from the valid content, by asset.
  std::map<std::string, std::string> items;
  // Beside the file and the asset, in the one problem reported.
  std::vector<std::string> expected;
};

TEST_F(ItemContentCheckTest, EachProblemNamesTheFileTheAssetAndTheField) {
  const BrokenItem cases[] = {
      {"missing field",
       "wood_1",
       {{"wood_1", R"({"id": "wood_1", "family": "wood", "itemSprite": {"$sprite": "wood_1"}})"}},
       {"field 'tier': missing"}},
      {"mistyped field",
       "wood_1",
       {{"wood_1",
         R"({"id": "wood_1", "family": "wood", "tier": "one", "itemSprite": {"$sprite": "wood_1"}})"}},
       {"field 'tier': expected integer, got string \"one\""}},
      {"file that is no object", "wood_1", {{"wood_1", R"("wood_1")"}}, {"top level: expected object"}},
      {"bad sequence text",
       "axe_0",
       {{"axe_0", R"({"id": "axe_0", "family": "axe", "tier": 0, "itemSprite": {"$sprite": "axe_0"},
           "sequenceDefinition": "wood_0:2, (wood_1:1"})"}},
       {"field 'sequenceDefinition': ", "Invalid item sequence 'wood_0:2, (wood_1:1'"}},
      {"unknown id in a sequence",
       "axe_0",
       {{"axe_0", R"({"id": "axe_0", "family": "axe", "tier": 0, "itemSprite": {"$sprite": "axe_0"},
           "autoGeneratorSequenceDefinition": "wood_0:1, wood_9:1"})"}},
       {"field 'autoGeneratorSequenceDefinition': ", "'wood_9'"}},
      {"unknown cross-family id",
       "wood_1",
       {{"wood_1", R"({"id": "wood_1", "family": "wood", "tier": 1, "itemSprite": {"$sprite": "wood_1"},
           "crossFamilyMergeId": "chest_0"})"}},
       {"field 'crossFamilyMergeId': ", "'chest_0'"}},
      // Two wood_1 make an axe, two axes make wood_0, which merges up to wood_1 again.
      {"cross-family merge cycle",
       "wood_1",
       {{"wood_1", R"({"id": "wood_1", "family": "wood", "tier": 1, "itemSprite": {"$sprite": "wood_1"},
           "crossFamilyMergeId": "axe_0"})"},
        {"axe_0", R"({"id": "axe_0", "family": "axe", "tier": 0, "itemSprite": {"$sprite": "axe_0"},
           "crossFamilyMergeId": "wood_0"})"}},
       {"field 'crossFamilyMergeId': ", "wood_1 > axe_0 > wood_0 > wood_1"}},
  };
  for (const BrokenItem& c : cases) {
    std::map<std::string, std::string> items = VALID_ITEMS;
    for (const auto& [asset, json] : c.items) items[asset] = json;
    const std::vector<std::string> problems = Check(items);
    ASSERT_EQ(problems.size(), 1u) << c.what << ": " << ::testing::PrintToString(problems);
    const std::string& problem = problems.front();
    const std::string file = (folder_ / "configs" / "items" / (std::string(c.asset) + ".json")).string();
    EXPECT_NE(problem.find("MergeItemConfig '" + std::string(c.asset) + "' in " + file + ": "),
              std::string::npos)
        << c.what << "\n  gave: " << problem;
    for (const std::string& part : c.expected)
      EXPECT_NE(problem.find(part), std::string::npos) << c.what << "\n  gave: " << problem;
  }
}

}  // namespace
}  // namespace hollin
