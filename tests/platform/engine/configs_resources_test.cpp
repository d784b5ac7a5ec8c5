/*
 * Checks how resources load from the content root: one at a time by path without extension, a
 * whole folder at once, and after a read-ahead. The root and the config collection are reached
 * through static calls, so they are shared state: tests that load configs from a folder of their
 * own first fill a TempFolder, then set it as the root, then reload the collection. Loaded objects
 * are compared by address as well as by content, since loading the same path again has to give the
 * same object. Failures show up in three ways: a null or empty result, an error caught by
 * LoggedErrors, or a JsonError for malformed files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "configs_test_types.h"
#include "content_test_support.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/json.h"
#include "platform/engine/resources.h"

namespace platform {
namespace {

using namespace testing_support;

class ResourcesTest : public ::testing::Test {
 protected:
  // Reload comes last because it reads the content under the root and needs the config types by
  // name, so both have to be in place first.
  void SetUp() override {
    RegisterFixtureConfigTypes();
    ContentRoot::SetPath(FixtureContent());
    ConfigsCollection::Reload();
  }
  // By now a test's own TempFolder, a local of the test body, is already deleted, so the root must
  // not go on pointing at it.
  void TearDown() override { ContentRoot::SetPath({}); }
};

TEST_F(ResourcesTest, TextResourcesLoadByPathWithoutExtension) {
  LoggedErrors errors;
  TextAsset* inventory = Resources::Load<TextAsset>("data/initial_inventories/main");
  ASSERT_NE(inventory, nullptr);
  EXPECT_EQ(inventory->text(), "{\"items\": [1, 2, 3]}\n");
  EXPECT_EQ(inventory->name(), "main");
  EXPECT_EQ(Resources::Load<TextAsset>("data/initial_inventories/main"), inventory);  // kept for the run

  TextAsset* version = Resources::Load<TextAsset>("version-android");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text(), "1.2.3");

  // A missing file and a path that spells out the extension are both ordinary misses: they give
  // null, and the check below proves that nothing is logged for them.
  EXPECT_EQ(Resources::Load<TextAsset>("version-ios"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("data/initial_inventories/main.json"), nullptr);
  EXPECT_TRUE(errors.messages().empty());
}

TEST_F(ResourcesTest, ConfigResourcesReadLikeCollectionEntries) {
  std::vector<UIStateConfig*> states = Resources::LoadAll<UIStateConfig>("UIStates");
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]->name(), "merge");
  EXPECT_EQ(states[0]->uiState, FixtureUIState::Merge);
  ASSERT_EQ(states[0]->uiStatePairs.size(), 2u);
  EXPECT_TRUE(states[0]->uiStatePairs[0].visible);
  EXPECT_EQ(states[0]->uiStatePairs[1].groupName, 2);
  EXPECT_EQ(states[1]->uiState, FixtureUIState::World);
  // Both sides are pointers, so this proves that the config refers to the collection's own
  // ColorValue and not to an equal copy.
  EXPECT_EQ(states[1]->background, ConfigsCollection::Get().GetConfig<ColorValue>());
  EXPECT_EQ(Resources::Load<UIStateConfig>("UIStates/world"), states[1]);
  // A reloaded collection replaces the assets config resources refer to: they are read again.
  ConfigsCollection::Reload();
  // The config has to be loaded again here: the pointers gathered in states before the reload are
  // not used past it.
  EXPECT_EQ(Resources::Load<UIStateConfig>("UIStates/world")->background,
            ConfigsCollection::Get().GetConfig<ColorValue>());

  // The one text found is initial_inventories/main, a level further down, so LoadAll descends into
  // subfolders.
  EXPECT_EQ(Resources::LoadAll<TextAsset>("data").size(), 1u);
  EXPECT_TRUE(Resources::LoadAll<TextAsset>("no_such_folder").empty());
}

// A folder of many configs is read at once: the objects still come in the files' order, one already
// loaded stays the same object, and a malformed file is reported by name.
TEST_F(ResourcesTest, ManyConfigResourcesLoadInOrder) {
  TempFolder content;
  // An empty list gives a collection without entries; the configs under resources load without
  // being named in it.
  content.Write("configs/collection.json", "[]");
  // Counting from 100 keeps the names at three digits, s100 to s129, so the order by name is also
  // the order by number. Plain 0 to 29 would put s10 before s2.
  for (int i = 0; i < 30; ++i) content.Write("resources/many/s" + std::to_string(100 + i) + ".json", "{}");
  ContentRoot::SetPath(content.path());
  ConfigsCollection::Reload();
  UIStateConfig* early = Resources::Load<UIStateConfig>("many/s117");
  ASSERT_NE(early, nullptr);
  std::vector<UIStateConfig*> states = Resources::LoadAll<UIStateConfig>("many");
  ASSERT_EQ(states.size(), 30u);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(states[i]->name(), "s" + std::to_string(100 + i));
  // s117 was written with i = 17, so it sits at index 17, and it must be the very object loaded
  // before the folder was.
  EXPECT_EQ(states[17], early);

  content.Write("resources/broken/a.json", "{}");
  // The array is never closed, which makes this the one malformed file among the 22 in the folder.
  content.Write("resources/broken/b.json", R"({"uiStatePairs": [)");
  for (int i = 0; i < 20; ++i) content.Write("resources/broken/c" + std::to_string(i) + ".json", "{}");
  try {
    Resources::LoadAll<UIStateConfig>("broken");
    // Reached only if LoadAll returns. ADD_FAILURE records the failure without throwing, so the
    // handler below still sees nothing but JSON errors.
    ADD_FAILURE() << "loaded";
  } catch (const json::JsonError& error) {
    EXPECT_NE(std::string(error.what()).find("b.json: malformed JSON"), std::string::npos) << error.what();
  }
}

// What was read ahead loads as if LoadAll had read it: the same objects in order, a file added in
// between included, a malformed file reported by name.
TEST_F(ResourcesTest, AFolderReadAheadLoadsAsItsFilesNowAre) {
  TempFolder content;
  content.Write("configs/collection.json", "[]");
  for (int i = 0; i < 12; ++i) content.Write("resources/ahead/s" + std::to_string(10 + i) + ".json", "{}");
  content.Write("resources/late/a.json", "{}");
  content.Write("resources/bad/a.json", "{}");
  content.Write("resources/bad/b.json", R"({"uiStatePairs": [)");
  ContentRoot::SetPath(content.path());
  ConfigsCollection::Reload();
  for (const char* folder : {"ahead", "late", "bad"}) Resources::ReadAheadConfigs(folder);

  std::vector<UIStateConfig*> states = Resources::LoadAll<UIStateConfig>("ahead");
  ASSERT_EQ(states.size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(states[i]->name(), "s" + std::to_string(10 + i));
  // Comparing the vectors compares addresses, so the second call has to return the same 12 objects
  // in the same order.
  EXPECT_EQ(Resources::LoadAll<UIStateConfig>("ahead"), states);

  // Written after the read-ahead of this folder was asked for, when it held only a.json. The load
  // must still find two files, and the parsed pair shows that b was really read.
  content.Write("resources/late/b.json", R"({"uiStatePairs": [{"visible": true}]})");
  std::vector<UIStateConfig*> late = Resources::LoadAll<UIStateConfig>("late");
  ASSERT_EQ(late.size(), 2u);
  EXPECT_EQ(late[1]->name(), "b");
  ASSERT_EQ(late[1]->uiStatePairs.size(), 1u);

  try {
    Resources::LoadAll<UIStateConfig>("bad");
    ADD_FAILURE() << "loaded";
  } catch (const json::JsonError& error) {
    EXPECT_NE(std::string(error.what()).find("b.json: malformed JSON"), std::string::npos) << error.what();
  }

  // Created only now, so that it counts just the error for a folder path that climbs out with
  // "..".
  LoggedErrors errors;
  Resources::ReadAheadConfigs("../ahead");
  EXPECT_EQ(errors.messages().size(), 1u);
}

// One config read ahead loads as its file now is: unchanged, rewritten (longer, or of the same size at
// a later time), added or removed after the read-ahead began, or malformed (worded as when read here).
// A folder read ahead sees a file rewritten in between as well.
TEST_F(ResourcesTest, AConfigReadAheadLoadsAsItsFileNowIs) {
  TempFolder content;
  content.Write("configs/collection.json", "[]");
  // The first two texts differ in one digit and have the same length, so a file's size cannot tell
  // them apart; the third is longer. The group numbers show afterwards which text was loaded.
  const std::string one = R"({"uiStatePairs": [{"groupName": 1}]})";
  const std::string other = R"({"uiStatePairs": [{"groupName": 2}]})";
  const std::string two = R"({"uiStatePairs": [{"groupName": 1}, {"groupName": 1}]})";
  for (const char* name : {"kept", "longer", "sameSize", "removed"})
    content.Write(std::string("resources/s/") + name + ".json", one);
  content.Write("resources/s/bad.json", R"({"uiStatePairs": [)");
  content.Write("resources/f/a.json", one);
  ContentRoot::SetPath(content.path());
  ConfigsCollection::Reload();
  // "added" has no file yet at this point, so its read-ahead starts from a missing file.
  for (const char* name : {"kept", "longer", "sameSize", "added", "removed", "bad"})
    Resources::ReadAheadConfig(std::string("s/") + name);
  Resources::ReadAheadConfigs("f");

  // Rewrites a file and sets its time one second past the old one. Two writes in quick succession
  // may get the same timestamp, and with an equal size too the file would look unchanged.
  auto later = [&](const std::string& relative, const std::string& text) {
    const std::filesystem::path file = content.path() / relative;
    const auto before = std::filesystem::last_write_time(file);
    content.Write(relative, text);
    std::filesystem::last_write_time(file, before + std::chrono::seconds(1));
  };
  // The time is not moved on here: the longer text already changes the file's size.
  content.Write("resources/s/longer.json", two);
  later("resources/s/sameSize.json", other);
  later("resources/f/a.json", other);
  content.Write("resources/s/added.json", two);
  std::filesystem::remove(content.path() / "resources/s/removed.json");

  // Lists the group numbers in file order. A null config gives an empty list, so a failed load
  // shows up as a mismatch and not as a crash.
  auto pairs = [](const UIStateConfig* config) {
    std::vector<int> groups;
    if (config) {
      for (const auto& pair : config->uiStatePairs) groups.push_back(pair.groupName);
    }
    return groups;
  };
  EXPECT_EQ(pairs(Resources::Load<UIStateConfig>("s/kept")), std::vector<int>{1});
  EXPECT_EQ(pairs(Resources::Load<UIStateConfig>("s/longer")), (std::vector<int>{1, 1}));
  EXPECT_EQ(pairs(Resources::Load<UIStateConfig>("s/sameSize")), std::vector<int>{2});
  EXPECT_EQ(pairs(Resources::Load<UIStateConfig>("s/added")), (std::vector<int>{1, 1}));
  // The file existed when its read-ahead was asked for, yet the load has to go by the folder as it
  // is now.
  EXPECT_EQ(Resources::Load<UIStateConfig>("s/removed"), nullptr);
  const std::vector<UIStateConfig*> folder = Resources::LoadAll<UIStateConfig>("f");
  ASSERT_EQ(folder.size(), 1u);
  EXPECT_EQ(pairs(folder[0]), std::vector<int>{2});

  std::vector<std::string> failures;
  for (int attempt = 0; attempt < 2; ++attempt) {  // the first from the read-ahead, the second read here
    try {
      Resources::Load<UIStateConfig>("s/bad");
      ADD_FAILURE() << "loaded";
    } catch (const json::JsonError& error) {
      failures.push_back(error.what());
    }
  }
  ASSERT_EQ(failures.size(), 2u);
  // A failed load is not remembered as a result: the second attempt throws again, and with the
  // same words.
  EXPECT_EQ(failures[0], failures[1]);
  EXPECT_NE(failures[0].find("bad.json: malformed JSON"), std::string::npos) << failures[0];

  LoggedErrors errors;
  Resources::ReadAheadConfig("../s/kept");
  EXPECT_EQ(errors.messages().size(), 1u);
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheResourcesFolderAreRejected) {
  TempFolder content;
  content.Write("secret.txt", "outside");
  content.Write("resources/inside.txt", "inside");
  ContentRoot::SetPath(content.path());
  // Names the file outside without its extension, as Load expects, so the path would lead to a
  // real file if absolute paths were accepted.
  const std::string absolute = (content.path() / "secret").string();
  for (const std::string& path :
       {std::string("../secret"), std::string("a/../../secret"), std::string(".."), absolute,
        std::string("..\\secret"), std::string("a\\b"), std::string("")}) {
    // A new recorder for each path, so that each must log exactly one error; a shared one would
    // only show the sum.
    LoggedErrors errors;
    EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
    EXPECT_EQ(errors.messages().size(), 1u) << path;
  }
  LoggedErrors errors;
  // A rejected folder gives an empty list where a rejected single path gives null.
  EXPECT_TRUE(Resources::LoadAll<TextAsset>("..").empty());
  EXPECT_EQ(errors.messages().size(), 1u);
  EXPECT_EQ(Resources::LoadAll<TextAsset>("").size(), 1u);  // the whole folder is fine
  EXPECT_EQ(Resources::Load<TextAsset>("inside")->text(), "inside");
}

}  // namespace
}  // namespace platform
