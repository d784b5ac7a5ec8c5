// Item config assets: their JSON with typed custom properties, what counts as a generator, and the
// registry's run-time replacements.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/configs/config_service.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/merge_items_registry.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/configs/properties/generator_bonus_property.h"
#include "merge_engine/configs/properties/item_charges_property.h"
#include "merge_engine/configs/properties/reward_custom_property.h"
#include "merge_engine/configs/properties/sprite_override_custom_property.h"
#include "merge_engine/configs/properties/transforms_into_item_property.h"
#include "merge_engine/configs/properties/unmerge_booster_property.h"
#include "merge_engine/merge_engine_types.h"
#include "merge_engine_fixtures.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/json.h"

namespace hollin {
namespace {

// Checks how item configs are read from JSON, how they classify themselves as generators, how the
// registry swaps them at run time and how a property can replace their sprite. Tests that read
// typed properties register the engine's types first, because the "$type" names are looked up
// among them. The last test also loads the configs collection and registers a service, both
// process-wide, so its set-up order and its clean-up matter.
TEST(ItemConfigJson, ReadsTypedPropertiesOverTheDefaults) {
  RegisterMergeEngineTypes();
  MergeItemConfig config;
  platform::json::FromJsonOverwrite(R"({
    "id": "charger_2", "family": "charger", "tier": 2, "itemSprite": {"$sprite": "charger_2"},
    "drawAmount": "12", "sequenceDefinition": "coin:1",
    "itemRequirements": [{"id": "wood_3", "amount": 2}],
    "customItemProperties": [
      {"$type": "ConsumableChargedGeneratorProperty", "amountForRechargeCycle": 5, "consumableId": "chili"},
      {"$type": "TransformsIntoItemProperty", "transformsIntoId": "charger_3"},
      {"$type": "GeneratorBonusProperty", "bonusItemsDropTable": [{"itemId": "gem_0", "weight": 0.5}]}
    ]})",
                                    config);

  EXPECT_EQ(config.TemplateId(), "charger_2");
  EXPECT_EQ(config.ItemSprite().name, "charger_2");
  // The JSON holds this number as text; the accessor converts it.
  EXPECT_EQ(config.DrawAmount(), 12);
  EXPECT_TRUE(config.isLockedInventorySlot);  // absent: the default stays
  EXPECT_EQ(config.ItemRequirements().at(0).amount, 2);
  const auto* charged = config.GetCustomProperty<ConsumableChargedGeneratorProperty>();
  ASSERT_TRUE(charged);
  EXPECT_EQ(charged->amountForRechargeCycle, 5);
  EXPECT_EQ(charged->consumableId, "chili");
  // The pointer's type selects the property to look for, so no template argument is given.
  const TransformsIntoItemProperty* into = nullptr;
  ASSERT_TRUE(config.TryGetCustomProperty(into));
  EXPECT_EQ(into->transformsIntoId, "charger_3");
  EXPECT_FLOAT_EQ(config.GetCustomProperty<GeneratorBonusProperty>()->bonusItemsDropTable.at(0).weight, 0.5f);
  EXPECT_FALSE(config.HasCustomProperty<RewardCustomProperty>());

  // A property kind nobody registered is a content error: it names the field.
  MergeItemConfig bad;
  // Without a throw, ADD_FAILURE fails the test; the message must also give the entry's index in
  // the list.
  try {
    platform::json::FromJsonOverwrite(R"({"customItemProperties": [{"$type": "MadeUpProperty"}]})", bad);
    ADD_FAILURE() << "an unknown property kind was accepted";
  } catch (const platform::json::JsonError& error) {
    EXPECT_NE(std::string(error.what()).find("customItemProperties[0]"), std::string::npos) << error.what();
  }
}

TEST(ItemConfigJson, ReadsTheBoosterPropertiesContentNames) {
  RegisterMergeEngineTypes();
  MergeItemConfig unmerger;
  platform::json::FromJsonOverwrite(R"({"id": "unmerger", "customItemProperties": [
      {"$type": "UnmergeBoosterProperty", "excludedFamilies": ["stone", "gem"]}]})",
                                    unmerger);
  const auto* unmerge = unmerger.GetCustomProperty<UnmergeBoosterProperty>();
  ASSERT_TRUE(unmerge);
  EXPECT_EQ(unmerge->excludedFamilies, (std::vector<std::string>{"stone", "gem"}));

  MergeItemConfig booster;
  platform::json::FromJsonOverwrite(R"({"id": "booster", "customItemProperties": [
      {"$type": "ItemChargesProperty", "maxCharges": 7}]})",
                                    booster);
  const auto* charges = booster.GetCustomProperty<ItemChargesProperty>();
  ASSERT_TRUE(charges);
  EXPECT_EQ(charges->maxCharges, 7);
  // Reading one property kind must not make another appear.
  EXPECT_FALSE(booster.HasCustomProperty<UnmergeBoosterProperty>());
}

TEST(ItemConfigGenerators, RewardBoxesAreNoGeneratorsAndDrawAmountsReadAsNumbers) {
  struct Case {
    // The sequence for taps and the one for automatic drawing; either alone is enough to make a
    // generator.
    std::string tap, automatic;
    bool reward;
    bool isGenerator, isAnyGenerator;
  };
  // Text of only spaces or tabs counts as no sequence. The reward case splits the two answers:
  // with "a:1" and a reward property, IsGenerator is false while IsAnyGenerator stays true.
  for (const Case& c : {Case{"", "", false, false, false}, Case{"a:1", "", false, true, true},
                        Case{" ", "b:1", false, true, true}, Case{"a:1", "", true, false, true},
                        Case{"  ", "\t", false, false, false}}) {
    // A new config for each case, since an added reward property would otherwise carry over into
    // the next one.
    auto config = testing::MakeConfig("x_0", "x", 0);
    config->sequenceDefinition = c.tap;
    config->autoGeneratorSequenceDefinition = c.automatic;
    if (c.reward) config->AddCustomProperty<RewardCustomProperty>();
    EXPECT_EQ(config->IsGenerator(), c.isGenerator) << c.tap << "|" << c.automatic;
    EXPECT_EQ(config->IsAnyGenerator(), c.isAnyGenerator) << c.tap << "|" << c.automatic;
  }
  auto config = testing::MakeConfig("x_0", "x", 0);
  // Spaces around a number are ignored, so " 7 " reads as 7, and text that is no number gives 0
  // instead of an error.
  for (const auto& [text, amount] :
       std::vector<std::pair<std::string, int>>{{"4", 4}, {" 7 ", 7}, {"", 0}, {"lots", 0}}) {
    config->drawAmount = text;
    EXPECT_EQ(config->DrawAmount(), amount) << text;
  }
  // Neither id was set on this config, so these are the names it falls back to.
  EXPECT_EQ(config->SequenceSubModuleId(), "defaultSequence");
  EXPECT_EQ(config->CooldownSubModuleId(), "defaultCooldown");
}

TEST(ItemsRegistryOverrides, ReplacementsAnswerInRegistryOrderUntilReset) {
  auto wood = testing::MakeConfig("wood_0", "wood", 0);
  auto tree = testing::MakeConfig("tree_0", "tree", 0);
  MergeItemsRegistry registry;
  // The registry is handed bare pointers; wood and tree stay owned by this test and must live as
  // long as the registry is used.
  registry.items = {wood.get(), tree.get()};
  auto boosted = testing::MakeConfig("wood_0", "wood", 0);
  boosted->sequenceDefinition = "gem_0:1";

  // The replacement has the same id as the original, so the checks below compare addresses to tell
  // the two apart.
  registry.OverrideConfig("wood_0", boosted);
  std::vector<ItemConfigPtr> items = registry.GetItems();
  // Still two: the replacement takes the original's place at index 0 and adds no entry of its own.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].get(), boosted.get());
  EXPECT_EQ(items[1].get(), tree.get());
  EXPECT_EQ(registry.GetItem("wood_0").get(), boosted.get());
  // An unknown id gives an empty result, not an exception.
  EXPECT_FALSE(registry.GetItem("stone_0"));

  // The registry's own list was never altered, so dropping the replacement brings the first wood
  // config back, by list and by id.
  registry.ResetOverrides();
  EXPECT_EQ(registry.GetItems()[0].get(), wood.get());
  EXPECT_EQ(registry.GetItem("wood_0").get(), wood.get());
}

TEST(ItemConfigSprites, AnOverridePropertyTakesTheSpriteRegisteredUnderItsId) {
  RegisterMergeEngineTypes();
  platform::ContentRoot::SetPath(std::string(HOLLIN_SOURCE_DIR) + "/tests/merge_engine/data");
  // Reads from the content root, so the path has to be set first.
  platform::ConfigsCollection::Reload();
  // Builds a new config for each call and attaches the override property only when an id is given,
  // so an empty id tests a config with no such property.
  auto sprite = [](const std::string& spriteId) {
    auto config = testing::MakeConfig("wood_0", "wood", 0);
    config->itemSprite.name = "wood_0";
    if (!spriteId.empty()) config->AddCustomProperty<SpriteOverrideCustomProperty>().spriteId = spriteId;
    return config->ItemSprite().name;
  };
  // Without the config service the config's own sprite is shown.
  EXPECT_EQ(sprite("winter"), "wood_0");
  // From here on the override can be resolved; the same "winter" config gave its own sprite just
  // before.
  Services::Register<ConfigService>();
  EXPECT_EQ(sprite("winter"), "wood_0_snow");
  // An id that yields no sprite falls back to the config's own, so a gap in the content still
  // shows the item.
  EXPECT_EQ(sprite("unset"), "wood_0");
  EXPECT_EQ(sprite("summer"), "wood_0");
  EXPECT_EQ(sprite(""), "wood_0");
  // Services and the content root outlive the test, and left in place they would change what later
  // tests in this process see.
  Services::Clear();
  platform::ContentRoot::SetPath({});
}

}  // namespace
}  // namespace hollin
