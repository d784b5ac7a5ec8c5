// The board's custom item properties and presentation configs as content writes them, the retired item
// config fields, and the small rules these records carry.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "merge_board/configs/merge_item_animation_configuration.h"
#include "merge_board/configs/slot_view_components_config.h"
#include "merge_board/configs/vfx_config.h"
#include "merge_board/merge_board_types.h"
#include "merge_board/properties/booster_confirmation_popup_item_property.h"
#include "merge_board/properties/collectible_item_custom_property.h"
#include "merge_board/properties/family_info_popup_options_custom_property.h"
#include "merge_board/properties/haunted_generator_visual_property.h"
#include "merge_board/properties/item_info_popup_description_property.h"
#include "merge_board/properties/not_transferable_item_property.h"
#include "merge_board/properties/transformer_highlight_item_property.h"
#include "merge_engine/configs/merge_item_config.h"
#include "platform/engine/json.h"
#include "platform/engine/type_registry.h"
#include "ui/localization/loca_key_override_custom_property.h"

namespace hollin {
namespace {

// Registers the types before parsing, because `$type` entries are resolved by name. This happens
// on each call, so the tests can run in any order. Parsing overwrites a default-built config, so a
// field absent from the JSON keeps its default. The caller must hold the returned pointer for as
// long as it uses properties taken from the config.
std::unique_ptr<MergeItemConfig> ReadConfig(const std::string& json) {
  RegisterMergeBoardTypes();
  auto config = std::make_unique<MergeItemConfig>();
  platform::json::FromJsonOverwrite(json, *config);
  return config;
}

// The JSON mixes entries without fields, which are checked for presence alone, with entries that
// carry values and entries that set just some of their fields.
TEST(BoardItemProperties, ReadFromItemConfigsByTypeName) {
  const auto read = ReadConfig(R"({"id": "axe_2", "customItemProperties": [
      {"$type": "BoosterConfirmationPopupItemProperty"},
      {"$type": "CollectibleItemCustomProperty"},
      {"$type": "NotTransferableItemProperty"},
      {"$type": "ItemInfoPopupDescriptionProperty", "descLoca": "item_info_wood_desc"},
      {"$type": "TransformerHighlightItemProperty", "scale": 1.2},
      {"$type": "HauntedGeneratorVisualProperty", "applyToAutoGenerator": true},
      {"$type": "FamilyInfoPopupOptionsCustomProperty", "dontDisplayAsItemSource": true,
       "displayOutputItemsAmountsOrChances": true},
      {"$type": "LocaKeyOverrideCustomProperty", "noEffectKeyOverride": "toaster_timeskip_nothing"}]})");
  const MergeItemConfig& config = *read;

  EXPECT_TRUE(config.HasCustomProperty<BoosterConfirmationPopupItemProperty>());
  EXPECT_TRUE(config.HasCustomProperty<CollectibleItemCustomProperty>());
  EXPECT_TRUE(config.HasCustomProperty<NotTransferableItemProperty>());
  EXPECT_EQ(config.GetCustomProperty<ItemInfoPopupDescriptionProperty>()->descLoca, "item_info_wood_desc");
  EXPECT_FLOAT_EQ(config.GetCustomProperty<TransformerHighlightItemProperty>()->scale, 1.2f);
  EXPECT_TRUE(config.GetCustomProperty<HauntedGeneratorVisualProperty>()->applyToAutoGenerator);
  const auto* options = config.GetCustomProperty<FamilyInfoPopupOptionsCustomProperty>();
  // Stops the test when the property is missing, so the reads below do not go through a null
  // pointer.
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->dontDisplayAsItemSource);
  EXPECT_TRUE(options->displayOutputItemsAmountsOrChances);
  // This field is absent from the JSON, so the check shows that the two options set beside it do
  // not switch it on.
  EXPECT_FALSE(options->hideTransformsIntoItem);
  const auto* texts = config.GetCustomProperty<LocaKeyOverrideCustomProperty>();
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->noEffectKeyOverride, "toaster_timeskip_nothing");
  // Left out of the JSON as well: the override for one text must not spill over into another.
  EXPECT_TRUE(texts->descKeyOverride.empty());

  // Defaults where content leaves a field out.
  EXPECT_FLOAT_EQ(ReadConfig(R"({"customItemProperties": [{"$type": "TransformerHighlightItemProperty"}]})")
                      ->GetCustomProperty<TransformerHighlightItemProperty>()
                      ->scale,
                  1.0f);
  // Dynamic item records name the properties by their qualified type name.
  EXPECT_TRUE(platform::TypeRegistry::Find("Hollin.MergeBoard.NotTransferableItemProperty") != nullptr);
}

// Four fields here have no effect: the two key overrides, `displayAsItemSource` and
// `hideTransformsIntoItem`. The others still count, and some of them come after retired ones, so a
// reader that gave up at the first unknown field would lose them.
TEST(BoardItemProperties, RetiredItemConfigFieldsAreIgnored) {
  const auto read = ReadConfig(R"({"id": "wood_1", "titleKeyOverride": "old_title",
      "descKeyOverride": "old_desc", "displayAsItemSource": false, "hideTransformsIntoItem": true,
      "spawnAccentSound": "accent_sc", "timeLockIgnoreTimeSkip": true})");
  const MergeItemConfig& config = *read;
  EXPECT_EQ(config.id, "wood_1");
  EXPECT_EQ(config.spawnAccentSound, "accent_sc");
  EXPECT_TRUE(config.IsAnyIgnoringTimeSkip());
  // The old fields are not turned into the custom properties that now carry such settings.
  EXPECT_FALSE(config.HasCustomProperty<LocaKeyOverrideCustomProperty>());
  EXPECT_FALSE(config.HasCustomProperty<FamilyInfoPopupOptionsCustomProperty>());
  // Writing the config back drops the retired data too, so one read and write is enough to lose
  // it. The first search looks for an old value, the second for an old field name.
  const std::string written = platform::json::ToJson(config, false);
  EXPECT_EQ(written.find("old_title"), std::string::npos) << written;
  EXPECT_EQ(written.find("displayAsItemSource"), std::string::npos) << written;
}

TEST(BoardItemProperties, ItemKindsFollowTheirFields) {
  struct Case {
    const char* json;
    bool booster, consumable, transformer;
  };
  // The flags are booster, consumable and transformer, in that order. A `boosterType` made of two
  // spaces counts as blank, so a plain check for an empty string would not be enough. Item
  // requirements or currency requirements make a transformer on their own.
  const std::vector<Case> cases = {
      {R"({"boosterType": "timeskip"})", true, false, false},
      {R"({"boosterType": "  "})", false, false, false},
      {R"({"consumableType": "SoftCurrency"})", false, true, false},
      {R"({"itemRequirements": [{"id": "wood_2", "amount": 2}]})", false, false, true},
      {R"({"currencyRequirements": [{"id": "SoftCurrency", "amount": 20}]})", false, false, true},
      {R"({})", false, false, false},
  };
  for (const Case& c : cases) {
    // A new config per row keeps one row's fields out of the next. Parsing over a shared object
    // would leave the earlier fields in place, because absent fields are not reset.
    const auto config = ReadConfig(c.json);
    EXPECT_EQ(config->IsBooster(), c.booster) << c.json;
    EXPECT_EQ(config->IsConsumable(), c.consumable) << c.json;
    EXPECT_EQ(config->IsTransformer(), c.transformer) << c.json;
  }
}

TEST(BoardItemProperties, OutputsShownAsDiscovered) {
  struct Case {
    bool asUndiscovered, asDiscovered, discovered, shown;
  };
  // With neither option set, the real state passes through. In the third row a discovered output
  // is shown as undiscovered; in the last two rows an undiscovered one is shown as discovered.
  const std::vector<Case> cases = {
      {false, false, true, true}, {false, false, false, false}, {true, false, true, false},
      {false, true, false, true}, {true, true, false, true},  // both set: discovered wins
  };
  for (const Case& c : cases) {
    FamilyInfoPopupOptionsCustomProperty options;
    options.displayOutputItemsAsUndiscovered = c.asUndiscovered;
    options.displayOutputItemsAsDiscovered = c.asDiscovered;
    EXPECT_EQ(options.OutputShowsAsDiscovered(c.discovered), c.shown)
        << c.asUndiscovered << c.asDiscovered << c.discovered;
  }
}

TEST(PresentationConfigs, SpawnFlightTimeGrowsWithDistanceWithinItsRange) {
  RegisterMergeBoardTypes();
  MergeItemAnimationConfiguration config;
  platform::json::FromJsonOverwrite(R"({"spawnMoveEasing": 6, "spawnMoveDuration": [0.25, 0.6]})", config);
  // The easing is written as a number in JSON, and 6 reads as `OutQuad`. The range scale is not in
  // the JSON, so the next line pins the default that the table below depends on.
  EXPECT_EQ(config.spawnMoveEasing, platform::tween::Ease::OutQuad);
  EXPECT_FLOAT_EQ(config.spawnMoveDurationRangeScale, 0.0005f);
  // Distance times scale gives the position within the duration range, capped at 1. At 1000 that
  // is 0.5, so the time is 0.25 + 0.5 * 0.35 = 0.425 seconds. At 2000 the position reaches 1 and
  // gives 0.6, and at 5000 the 2.5 is cut back to the same 0.6.
  const std::vector<std::pair<float, float>> cases = {{0, 0.25f}, {1000, 0.425f}, {2000, 0.6f}, {5000, 0.6f}};
  for (const auto& [distance, seconds] : cases) EXPECT_FLOAT_EQ(config.SpawnMoveDuration(distance), seconds);
}

TEST(PresentationConfigs, VfxAndSlotTemplatesReadFromJson) {
  RegisterMergeBoardTypes();
  VfxConfig vfx;
  platform::json::FromJsonOverwrite(R"({"genericMissionPfxProperties":
      {"missionCompletionPfx": {"$prefab": "MissionCompletionPfx"}, "missionCompletionScale": 2.5}})",
                                    vfx);
  EXPECT_EQ(vfx.genericMissionPfxProperties.missionCompletionPfx.name, "MissionCompletionPfx");
  EXPECT_FLOAT_EQ(vfx.genericMissionPfxProperties.missionCompletionScale, 2.5f);

  // One template has a prefab name and one has a blank name, while `CursorComponent` is not listed
  // at all. The last two are both reported missing, in the order in which they were asked for.
  SlotViewComponentsConfig slots;
  platform::json::FromJsonOverwrite(R"({"templates": [
      {"componentType": "BackgroundComponent", "template": {"$prefab": "SlotBackground"}},
      {"componentType": "LabelComponent", "template": {"$prefab": ""}}]})",
                                    slots);
  ASSERT_TRUE(slots.FindTemplate("BackgroundComponent"));
  EXPECT_EQ(slots.FindTemplate("BackgroundComponent")->name, "SlotBackground");
  // An empty template is as good as none: the board would have nothing to draw.
  EXPECT_EQ(slots.MissingTemplates({"BackgroundComponent", "LabelComponent", "CursorComponent"}),
            (std::vector<std::string>{"LabelComponent", "CursorComponent"}));
}

}  // namespace
}  // namespace hollin
