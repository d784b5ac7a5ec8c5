// Every text key the bottom info panel asks for with the shipped content is in every language table:
// the item titles and the tier note, the consumables' generic titles, the grills' names and the
// action buttons' labels and titles.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "merge_board/info_panel/action_tool_view_config.h"
#include "merge_board/info_panel/consumable_charged_generator_info_panel_view.h"
#include "merge_board/info_panel/refresh_merge_item_info_command.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/merge_items_registry.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "platform/engine/resources.h"
#include "platform/engine/text/strings.h"
#include "tests/merge_board/slot_view_content_fixture.h"
#include "ui/localization/language_data.h"
#include "ui/localization/loca_key_override_custom_property.h"

namespace hollin {
namespace {

// Derives the text keys that the panel config and the item registry call for, then looks each one
// up in each loaded language table. The fixture supplies the content, KeysThePanelAsksFor reduces
// it to a set of keys, and the test crosses that set with the tables. A new kind of key in the
// panel has to be added to that helper before this test can cover it.
class InfoPanelTexts : public testing::SlotViewContentTest {};

std::set<std::string> KeysThePanelAsksFor(const ActionToolViewConfig& panel,
                                          const MergeItemsRegistry& registry) {
  // A set folds duplicates: ten items of one consumable type ask for one generic title, which is
  // then looked up once per table.
  std::set<std::string> keys = {RefreshMergeItemInfoCommand::TIER_NOTE_KEY};
  for (const ActionButtonInfo& info : panel.actionsInfo) {
    if (info.isLocalisedLabel) keys.insert(info.buttonLabel);
    if (!info.title.empty()) keys.insert(info.title);
  }
  for (const ItemConfigPtr& item : registry.GetItems()) {
    const auto* config = dynamic_cast<const MergeItemConfig*>(item.get());
    // Registry entries of another config type give a null cast and add no key.
    if (config == nullptr) continue;
    const auto* overrides = config->GetCustomProperty<LocaKeyOverrideCustomProperty>();
    // An override whose title key is empty counts as no override, so the template id is the key in
    // both cases.
    keys.insert(overrides != nullptr && !overrides->titleKeyOverride.empty() ? overrides->titleKeyOverride
                                                                             : config->TemplateId());
    if (config->IsConsumable())
      keys.insert(RefreshMergeItemInfoCommand::CONSUMABLE_TITLE_PREFIX +
                  platform::ToLowerInvariant(config->consumableType));
    if (config->GetCustomProperty<ConsumableChargedGeneratorProperty>() != nullptr)
      keys.insert(ConsumableChargedGeneratorInfoPanelView::NAME_KEY_PREFIX + config->TemplateId());
  }
  return keys;
}

TEST_F(InfoPanelTexts, EveryKeyThePanelAsksForIsInEveryLanguageTable) {
  const auto* panel = platform::ConfigsCollection::Get().GetConfig<ActionToolViewConfig>();
  const auto* registry = platform::ConfigsCollection::Get().GetConfig<MergeItemsRegistry>();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(registry, nullptr);
  ASSERT_EQ(panel->actionsInfo.size(), 8u) << "one record per action type";
  const std::set<std::string> keys = KeysThePanelAsksFor(*panel, *registry);
  // Keeps the test from passing on nearly empty content, where the loops below would have little
  // to look up.
  ASSERT_GT(keys.size(), 40u);

  const std::vector<LanguageData*> tables = platform::Resources::LoadAll<LanguageData>("Localization");
  // With no table loaded the outer loop would run zero times and the test would pass.
  ASSERT_FALSE(tables.empty());
  for (const LanguageData* table : tables) {
    for (const std::string& key : keys)
      EXPECT_TRUE(table->ContainsKey(key)) << key << " in " << table->name();
  }
}

}  // namespace
}  // namespace hollin
