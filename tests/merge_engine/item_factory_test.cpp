// Making items: config lookups, property initializers, and dynamic configs found before listed ones.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/configs/properties/reward_custom_property.h"
#include "merge_engine/factory/dynamic_item_database.h"
#include "merge_engine/factory/dynamic_item_factory.h"
#include "merge_engine_fixtures.h"

namespace hollin {
namespace {

// Drives the item factories and the dynamic item database with small configs built in memory. The
// factory tests look configs up by id or by family and tier, create items from them, and count
// which properties reach an initializer. The database tests put configs in and read the result
// from the model, because the database keeps its saved records there. RecordConverter is the
// bridge in both directions and is handed over through Initialize before a database is used.
// Restoring is the same path run backwards: a second database on the same model rebuilds the
// configs from the records.
class CountingInitializer final : public CustomPropertyInitializer<ConsumableChargedGeneratorProperty> {
 public:
  // Keeps the address and not a copy, so a test can tell which property object was passed. The
  // pointers are good only while the config that owns the properties is alive.
  void Init(const ConsumableChargedGeneratorProperty& property) override { seen.push_back(&property); }
  std::vector<const ConsumableChargedGeneratorProperty*> seen;
};

// Records in, plain configs out; the game's converter builds its own config class.
class RecordConverter final : public IDynamicItemConverter {
 public:
  DynamicItemData ConvertToData(const IItemConfig& config) const override {
    return DynamicItemData::FromConfig(config);
  }
  ItemConfigPtr ConvertToConfig(const DynamicItemData& data) const override {
    // Throwing is how a record is refused: the database logs this message, leaves the record out
    // and goes on with the next.
    if (data.id.empty()) throw std::invalid_argument("a record without an id");
    auto config = testing::MakeConfig(data.id, data.family, data.tier);
    config->sequenceDefinition = data.sequenceDefinition;
    // Nothing is filtered here. The odd_0 record further down carries three properties and ends
    // with one, so unreadable ones are dropped inside these two calls.
    for (const auto& property : data.itemProperties) config->AddCustomProperty(property.GetCustomProperty());
    return config;
  }
};

// wood_1 and wood_1_copy share family and tier, so only their order in the list can decide a
// lookup by family and tier.
std::vector<ItemConfigPtr> Listed() {
  return {testing::MakeConfig("wood_0", "wood", 0), testing::MakeConfig("wood_1", "wood", 1),
          testing::MakeConfig("wood_1_copy", "wood", 1)};
}

TEST(ItemFactoryLookups, ByTemplateAndByFamilyAndTierFirstConfigCounting) {
  MergeItemFactory factory(Listed(), {});
  EXPECT_EQ(factory.FindConfigForTemplate("wood_1")->Tier(), 1);
  EXPECT_EQ(factory.FindConfigByTypeAndTier("wood", 1)->TemplateId(), "wood_1");
  EXPECT_FALSE(factory.FindConfigForTemplate("stone_0"));
  EXPECT_FALSE(factory.FindConfigByTypeAndTier("wood", 2));

  const MergeItemPtr a = factory.Create("wood_0");
  const MergeItemPtr b = factory.Create(factory.FindConfigForTemplate("wood_0"));
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->Uid(), b->Uid());
  // Both ways of creating an item end at the same config, while the uid above belongs to the
  // single item.
  EXPECT_EQ(a->ItemConfig(), b->ItemConfig());

  // Setting configs replaces the list instead of adding to it, and both kinds of lookup must
  // follow.
  factory.SetItemConfigs({testing::MakeConfig("stone_0", "stone", 0)});
  EXPECT_FALSE(factory.FindConfigForTemplate("wood_0"));
  EXPECT_TRUE(factory.FindConfigByTypeAndTier("stone", 0));
}

TEST(ItemFactoryLookups, UnknownTemplateGivesNoItemAndAnError) {
  // The recorder has to exist before the calls, since it hears only what is logged while it is
  // alive.
  testing::LogRecorder log;
  MergeItemFactory factory(Listed(), {});
  EXPECT_EQ(factory.Create("stone_0"), nullptr);
  EXPECT_EQ(factory.Create(ItemConfigPtr()), nullptr);
  EXPECT_TRUE(log.Mentions("'stone_0'"));
}

TEST(ItemFactoryInitializers, RunForEveryPropertyOfTheirKindOnEveryItem) {
  auto charged = testing::MakeConfig("charger_0", "charger", 0);
  // The order matters for the checks below: the initializer's kind sits at positions 0 and 2, with
  // another kind between them.
  charged->AddCustomProperty<ConsumableChargedGeneratorProperty>();
  charged->AddCustomProperty<RewardCustomProperty>();
  charged->AddCustomProperty<ConsumableChargedGeneratorProperty>();
  auto initializer = std::make_shared<CountingInitializer>();
  MergeItemFactory factory({charged, testing::MakeConfig("wood_0", "wood", 0)}, {initializer});

  factory.Create("charger_0");
  factory.Create("wood_0");
  factory.Create("charger_0");
  // Two matching properties on each of two chargers make 4 calls; the wood_0 created in between
  // adds none.
  ASSERT_EQ(initializer->seen.size(), 4u);
  EXPECT_EQ(initializer->seen[0], charged->customItemProperties[0].get());
  EXPECT_EQ(initializer->seen[1], charged->customItemProperties[2].get());
}

TEST(DynamicItemFactoryLookups, DynamicConfigsComeFirst) {
  DynamicItemDatabaseModel model;
  auto database = std::make_shared<DynamicItemDatabase>(model);
  database->Initialize(std::make_shared<RecordConverter>());
  // This id is also listed, with family wood, so the family of the created item shows which source
  // won.
  database->AddConfig(testing::MakeConfig("wood_1", "gift", 7));
  database->AddConfig(testing::MakeConfig("gift_2", "gift", 2));
  DynamicItemFactory factory(Listed(), database, {});

  EXPECT_EQ(factory.Create("wood_1")->Family(), "gift");
  EXPECT_EQ(factory.Create("wood_0")->Family(), "wood");
  EXPECT_EQ(factory.FindConfigByTypeAndTier("gift", 2)->TemplateId(), "gift_2");
  // The dynamic wood_1 is gift tier 7 and does not match, so the search goes on to the listed
  // configs and finds the wood_1 there.
  EXPECT_EQ(factory.FindConfigByTypeAndTier("wood", 1)->TemplateId(), "wood_1");
}

TEST(DynamicItemDatabaseRecords, AddRemoveAndPruneKeepTheSavedRecordsInStep) {
  DynamicItemDatabaseModel model;
  // The database works on this model directly, which lets the checks read the records without a
  // save step. The model is declared first so that it outlives the database.
  DynamicItemDatabase database(model);
  database.Initialize(std::make_shared<RecordConverter>());
  auto generator = testing::MakeConfig("gift_gen_0", "gift_gen", 0);
  generator->sequenceDefinition = "coin:4";
  generator->AddCustomProperty<RewardCustomProperty>();
  database.AddConfig(generator);
  database.AddConfig(testing::MakeConfig("gift_gen_0", "other", 9));  // the id is taken: ignored
  database.AddConfig(testing::MakeConfig("gift_1", "gift", 1));
  database.AddConfig(testing::MakeConfig("gift_2", "gift", 2));

  // Four adds, one of them ignored, leave three records in the order they were added.
  ASSERT_EQ(model.configsData.size(), 3u);
  EXPECT_EQ(model.configsData[0].sequenceDefinition, "coin:4");
  ASSERT_EQ(model.configsData[0].itemProperties.size(), 1u);
  // The full type name is what gets saved, so this text is part of the save format. Loading also
  // takes the bare class name, as the next test does.
  EXPECT_EQ(model.configsData[0].itemProperties[0].type,
            "Hollin.MergeEngine.RewardCustomProperty, Hollin.MergeEngine, Version=0.0.0.0, Culture=neutral, "
            "PublicKeyToken=null");
  EXPECT_TRUE(database.IsFamilyAvailable("gift"));
  EXPECT_EQ(database.FindConfigs([](const IItemConfig& c) { return c.Tier() > 0; }).size(), 2u);

  // The argument is a new config with the same values, so removal cannot depend on passing the
  // object that was added.
  database.RemoveConfig(*testing::MakeConfig("gift_1", "gift", 1));
  EXPECT_FALSE(database.IsItemAvailable("gift_1"));
  // The list names the ids to keep: gift_2 is missing from it and goes, gift_gen_0 stays, and an
  // id the database never held does no harm.
  database.ClearOutdatedIds({"gift_gen_0", "not_dynamic"});
  ASSERT_EQ(model.configsData.size(), 1u);
  EXPECT_EQ(model.configsData[0].id, "gift_gen_0");
  EXPECT_FALSE(database.IsFamilyAvailable("gift"));

  // A restart rebuilds the same configs from the saved records, properties included.
  DynamicItemDatabase restored(model);
  restored.Initialize(std::make_shared<RecordConverter>());
  ASSERT_TRUE(restored.IsItemAvailable("gift_gen_0"));
  EXPECT_TRUE(restored.Find("gift_gen_0")->HasCustomProperty<RewardCustomProperty>());
}

TEST(DynamicItemDatabaseRecords, UnreadableRecordsAndUnknownPropertyKindsAreSkipped) {
  testing::LogRecorder log;
  DynamicItemDatabaseModel model;
  DynamicItemData broken;  // no id: the converter refuses it
  DynamicItemData odd;
  odd.id = "odd_0";
  odd.itemProperties.push_back({"System.Reflection.Assembly, mscorlib", "{}", {}});
  odd.itemProperties.push_back({"RewardCustomProperty", "[1,2]", {}});
  odd.itemProperties.push_back({"RewardCustomProperty", "", {}});
  // The refused record comes first, to show that its failure does not stop the loading of those
  // after it.
  model.configsData = {broken, odd};
  DynamicItemDatabase database(model);
  database.Initialize(std::make_shared<RecordConverter>());

  ASSERT_EQ(database.Configs().size(), 1u);
  const ItemConfigPtr config = database.Find("odd_0");
  ASSERT_EQ(config->CustomProperties().size(), 1u);  // only the readable one
  EXPECT_TRUE(config->HasCustomProperty<RewardCustomProperty>());
  EXPECT_TRUE(log.Mentions("a record without an id"));
  EXPECT_TRUE(log.Mentions("System.Reflection.Assembly"));
}

}  // namespace
}  // namespace hollin
