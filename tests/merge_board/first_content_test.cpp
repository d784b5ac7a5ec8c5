// The game's own content under content/ (not a fixture): it loads through ConfigService, every template id
// it names exists, its sequence and cooldown texts parse, its layouts unpack without a dropped item, and
// it holds what a real board needs.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "conditions/conditions_types.h"
#include "economy/economy_types.h"
#include "frame/configs/config_service.h"
#include "frame/configs/frame_config_types.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_board/configs/slot_view_components_config.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/merge_board_types.h"
#include "merge_board/slot_views/slot_view_components_factory.h"
#include "merge_engine/configs/bonus/bonus_configuration.h"
#include "merge_engine/configs/bonus/bubble_item_config.h"
#include "merge_engine/configs/bonus/special_bubble_configuration.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/configs/properties/transforms_into_item_property.h"
#include "merge_engine/cooldowns/action_cooldown.h"
#include "merge_engine/factory/dynamic_item_factory.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "merge_engine/sequences/item_sequence.h"
#include "merge_engine/serialization/initial_inventory_layout.h"
#include "merge_engine/serialization/inventory_serialization.h"
#include "missions/missions_types.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "tests/merge_engine/merge_engine_fixtures.h"
#include "tests/support/game_services_fixture.h"
#include "tests/support/game_types.h"
#include "ui/ui_types.h"

namespace hollin {
namespace {

// Loads the game's own configs afresh for each test and keeps two views of them: items_ in
// registry order with repeats kept, and ids_ as a set for lookups. The registries own the configs
// and items_ only borrows them, so these pointers must not be used after the reload in TearDown.
class FirstContent : public testing::GameServicesFixture {
 protected:
  // The order matters. The config types have to be registered and the content root set before
  // ConfigService starts and the collection reloads, otherwise the reload would run without the
  // types or against another folder.
  void SetUp() override {
    GameServicesFixture::SetUp();
    testing::RegisterAllGameTypes();  // the real collection lists every folder's configs
    platform::ContentRoot::SetPath(std::string(HOLLIN_SOURCE_DIR) + "/content");
    configs_ = &StartService<ConfigService>();
    platform::ConfigsCollection::Reload();
    for (const MergeItemsRegistry* registry : configs_->LoadAll<MergeItemsRegistry>()) {
      for (const ItemConfigPtr& config : registry->GetItems()) {
        // A registry hands out pointers to a base config type, so an entry of another kind fails
        // the cast and ends up in neither items_ nor ids_.
        if (const auto* typed = dynamic_cast<const MergeItemConfig*>(config.get())) items_.push_back(typed);
      }
    }
    for (const MergeItemConfig* config : items_) ids_.insert(config->id);
  }
  // The content root and the collection are static state that outlives the test. Clearing the root
  // and reloading keeps this content from reaching the next test in the same process.
  void TearDown() override {
    GameServicesFixture::TearDown();
    platform::ContentRoot::SetPath({});
    platform::ConfigsCollection::Reload();
  }

  // Adds a failure naming where the id came from.
  void ExpectKnown(const std::string& id, const std::string& where) {
    // A non-fatal check, so one run reports all the unknown ids it reaches instead of stopping at
    // the first.
    EXPECT_TRUE(ids_.count(id)) << where << " names unknown template id '" << id << "'";
  }

  ConfigService* configs_ = nullptr;
  std::vector<const MergeItemConfig*> items_;
  std::set<std::string> ids_;
};

TEST_F(FirstContent, EveryTemplateIdItNamesExists) {
  // With no items the loops over items_ would pass without checking a thing.
  ASSERT_FALSE(items_.empty());
  // ids_ has already dropped repeats, so duplicates have to be counted from items_.
  std::map<std::string, int> seen;
  for (const MergeItemConfig* config : items_) ++seen[config->id];
  for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << id << " is listed twice";

  for (const MergeItemConfig* config : items_) {
    const std::string at = "item " + config->id;
    // An id follows from family and tier: family "wood" with tier 3 must be "wood_3".
    EXPECT_EQ(config->id, config->family + "_" + std::to_string(config->tier)) << at;
    // Walks pointers to the two texts, so the strings aren't copied. An empty text is allowed and
    // skipped.
    for (const auto* definition : {&config->sequenceDefinition, &config->autoGeneratorSequenceDefinition}) {
      if (definition->empty()) continue;
      ItemSequence sequence;
      // Fatal on a throw, because the ids of a sequence that failed to parse can't be checked.
      ASSERT_NO_THROW(sequence.Initialize(*definition)) << at << ": " << *definition;
      for (const std::string& id : sequence.GetItemConfigIds()) ExpectKnown(id, at + " sequence");
    }
    for (const auto* definition : {&config->cooldownDefinition, &config->autoGeneratorCooldownDefinition}) {
      if (definition->empty()) continue;
      ActionCooldown cooldown;
      ASSERT_NO_THROW(cooldown.Initialize(*definition)) << at << ": " << *definition;
      // A text can parse and still hold a cooldown of zero, so the value is checked as well.
      EXPECT_GT(cooldown.Config().ActivationConfig().activationCooldown, 0) << at << ": " << *definition;
    }
    if (!config->crossFamilyMergeId.empty())
      ExpectKnown(config->crossFamilyMergeId, at + " crossFamilyMergeId");
    // The lookup gives a null pointer for an item without the property, so only items that have it
    // need a known target.
    if (const auto* into = config->GetCustomProperty<TransformsIntoItemProperty>())
      ExpectKnown(into->transformsIntoId, at + " transformsIntoId");
    for (const auto& requirement : config->itemRequirements)
      ExpectKnown(requirement.id, at + " itemRequirements");
    if (!config->showAmountLabelFor.empty())
      ExpectKnown(config->showAmountLabelFor, at + " showAmountLabelFor");
    // A transformer shows at most three requirement buttons: more can never all be paid.
    EXPECT_LE(config->itemRequirements.size() + config->currencyRequirements.size(), 3u) << at;
  }

  for (const BubbleItemConfig* bubble : configs_->LoadAll<BubbleItemConfig>())
    ExpectKnown(bubble->unopenedBubbleItemTemplateId, "bubble " + bubble->name());
  const SpecialBubbleConfiguration& special = configs_->Load<SpecialBubbleConfiguration>();
  // The special bubble refers to its chance config by config name and not by template id, so the
  // question is whether a BubbleItemConfig of that name exists.
  EXPECT_TRUE(configs_->Has<BubbleItemConfig>(special.bubbleChanceConfigID)) << special.bubbleChanceConfigID;
  EXPECT_TRUE(configs_->Has<BubbleItemConfig>(MergeItemService::DEFAULT_BUBBLE_CONFIG_NAME));
  for (const BubbleLootPair& pair : special.bubbleLootTable.bubbleLootPairs)
    ExpectKnown(pair.mergeItem, "loot");
  // A bonus group names items in its entries and again in itemsList. Both are checked, and a
  // failure carries the group's id.
  for (const BonusGroupConfig& group : configs_->Load<BonusConfiguration>().bonusGroupConfigs) {
    for (const BonusGroupEntry& entry : group.bonusGroupEntries)
      ExpectKnown(entry.bonusItemId, group.groupId);
    for (const std::string& id : group.itemsList) ExpectKnown(id, group.groupId + " itemsList");
  }
}

// Runs the real item service over the real content. The signal bus is started first, and the later
// lookups are judged by their results and by the errors they log.
TEST_F(FirstContent, TheItemServiceReadsEveryFamilyAndDescription) {
  StartService<SignalBusService>();
  MergeItemService& service = StartService<MergeItemService>();
  ASSERT_TRUE(service.GetBubbleItemConfig() && service.GetSpecialBubbleItemConfig());
  EXPECT_EQ(service.GetSpecialBubbleItemConfig()->name(),
            service.GetSpecialBubbleConfiguration()->bubbleChanceConfigID);
  // Recording starts once the service is up, so only errors logged by the lookups below are
  // counted.
  testing::LogRecorder log;
  for (const auto& config : service.AllConfigs()) {
    // The result isn't used here. The call matters for the errors it may log, which the recorder
    // collects.
    service.GetFamilyInfo(config->family);
    EXPECT_FALSE(service.GetItemDescription(*config).empty()) << config->id;
  }
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  EXPECT_EQ(service.GetFamilyInfo("wood").CrossMergeIntoFamily, "chest");
  EXPECT_FALSE(service.GetSourcesForFamily("wood").empty());
}

// Unpacks each layout with a factory built from the real items, then compares what landed in slots
// with what the file lists. An item lost on the way shows up as a lower count even if nothing was
// logged.
TEST_F(FirstContent, LayoutsUnpackEveryItem) {
  testing::FakeClockScope clock;  // auto-unlocking time locks start at unpacking
  std::vector<ItemConfigPtr> configs;
  // The configs stay owned by their registries. The wrappers only give the factory the pointer
  // type it takes, so the factory must not outlive the loaded content.
  for (const MergeItemConfig* config : items_) configs.push_back(NonOwningConfig(config));
  DynamicItemFactory factory(configs, nullptr, {});
  for (const std::string& name :
       {InitialInventoryLayout::PathFor("main"), InitialInventoryLayout::PathFor("extra_inventory"),
        InitialInventoryLayout::PathFor("extra_inventory_b"),
        std::string("data/InventoryTemplates/main_full")}) {
    SCOPED_TRACE(name);
    const SerializableInventory record = InitialInventoryLayout::LoadInventoryFromFile(name);
    // Fatal, so a record without columns never reaches Unpack.
    ASSERT_GT(record.columns, 0);
    // The stash's slots from 49 on are inactive: it needs 63.
    EXPECT_EQ(record.size, 63);
    // Positions must be unique and lie between 0 and size - 1, which makes 62 the last valid one
    // for size 63. The second value insert returns is false when the position was already taken.
    std::set<int> positions;
    for (const SerializableMergeItem& item : record.items) {
      ExpectKnown(item.templateId, "layout " + name);
      EXPECT_TRUE(positions.insert(item.position).second) << "two items at " << item.position;
      EXPECT_GE(item.position, 0);
      EXPECT_LT(item.position, record.size);
    }
    // A new recorder for each layout ties the errors to the name in the trace.
    testing::LogRecorder log;
    auto inventory = InventorySerialization::Unpack(&record, factory);
    // The text after << is evaluated only when the check fails, so front() isn't called on an
    // empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    int placed = 0;
    for (const auto& slot : inventory->Slots()) placed += slot->IsEmpty() ? 0 : 1;
    EXPECT_EQ(placed, static_cast<int>(record.items.size()));
  }

  const SerializableInventory main =
      InitialInventoryLayout::LoadInventoryFromFile(InitialInventoryLayout::PathFor("main"));
  // The boards of the loop are gone by now, so main is unpacked once more to look at the state of
  // its items.
  auto board = InventorySerialization::Unpack(&main, factory);
  int locked = 0;
  int blocked = 0;
  for (const auto& slot : board->Slots()) {
    locked += MergeItemExtensions::IsLocked(slot->Item()) ? 1 : 0;
    blocked += MergeItemExtensions::IsBlocked(slot->Item()) ? 1 : 0;
  }
  EXPECT_GE(locked, 1);
  EXPECT_GE(blocked, 1);
}

// Gathers one flag per feature over all items. Different items may supply different features and
// one item may supply several, so a flag that stays false means that no item in the content has
// that feature.
TEST_F(FirstContent, HoldsWhatARealBoardNeeds) {
  std::map<std::string, int> tiersPerFamily;
  bool energyGenerator = false, automaticGenerator = false, booster = false, consumable = false;
  bool transformer = false, timeLock = false, chargedGenerator = false;
  for (const MergeItemConfig* config : items_) {
    // Counts the items of a family and not its highest tier: tiers 0 to 7 give 8, the least that
    // the largest family must reach.
    ++tiersPerFamily[config->family];
    // One and the same item has to be a generator and cost energy; two items with one trait each
    // don't count.
    energyGenerator = energyGenerator || (config->IsGenerator() && config->costEnergy);
    automaticGenerator = automaticGenerator || !config->autoGeneratorSequenceDefinition.empty();
    booster = booster || config->IsBooster();
    consumable = consumable || config->IsConsumable();
    transformer = transformer || config->IsTransformer();
    timeLock = timeLock || config->timeLockDuration > 0;
    chargedGenerator = chargedGenerator || config->HasCustomProperty<ConsumableChargedGeneratorProperty>();
  }
  EXPECT_GE(std::max_element(tiersPerFamily.begin(), tiersPerFamily.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; })
                ->second,
            8);
  EXPECT_TRUE(energyGenerator);
  EXPECT_TRUE(automaticGenerator);
  EXPECT_TRUE(booster);
  EXPECT_TRUE(consumable);
  EXPECT_TRUE(transformer);
  EXPECT_TRUE(timeLock);
  EXPECT_TRUE(chargedGenerator);

  // Every slot view component type the board draws has a template.
  EXPECT_EQ(configs_->Load<SlotViewComponentsConfig>().MissingTemplates(
                SlotViewComponentsFactory::ComponentTypes()),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace hollin
