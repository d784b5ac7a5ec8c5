#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "configs_test_types.h"
#include "content_test_support.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/resources.h"

namespace platform {
namespace {

using namespace testing_support;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFixtureConfigTypes();
    ContentRoot::SetPath(FixtureContent());
    ConfigsCollection::Reload();
  }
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
  EXPECT_EQ(states[1]->background, ConfigsCollection::Get().GetConfig<ColorValue>());
  EXPECT_EQ(Resources::Load<UIStateConfig>("UIStates/world"), states[1]);
  // A reloaded collection replaces the assets config resources refer to: they are read again.
  ConfigsCollection::Reload();
  EXPECT_EQ(Resources::Load<UIStateConfig>("UIStates/world")->background,
            ConfigsCollection::Get().GetConfig<ColorValue>());

  EXPECT_EQ(Resources::LoadAll<TextAsset>("data").size(), 1u);
  EXPECT_TRUE(Resources::LoadAll<TextAsset>("no_such_folder").empty());
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheResourcesFolderAreRejected) {
  TempFolder content;
  content.Write("secret.txt", "outside");
  content.Write("resources/inside.txt", "inside");
  ContentRoot::SetPath(content.path());
  const std::string absolute = (content.path() / "secret").string();
  for (const std::string& path :
       {std::string("../secret"), std::string("a/../../secret"), std::string(".."), absolute,
        std::string("..\\secret"), std::string("a\\b"), std::string("")}) {
    LoggedErrors errors;
    EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
    EXPECT_EQ(errors.messages().size(), 1u) << path;
  }
  LoggedErrors errors;
  EXPECT_TRUE(Resources::LoadAll<TextAsset>("..").empty());
  EXPECT_EQ(errors.messages().size(), 1u);
  EXPECT_EQ(Resources::LoadAll<TextAsset>("").size(), 1u);  // the whole folder is fine
  EXPECT_EQ(Resources::Load<TextAsset>("inside")->text(), "inside");
}

}  // namespace
}  // namespace platform
