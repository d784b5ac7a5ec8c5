/*
 * Builds a playable mission config from a saved record. ConvertToConfig finds the record's
 * definition, makes item configs for the objective and the boxes through ConvertItemDataToConfig,
 * and then adds the token and bonus rewards. Nothing is cached: each call makes new item configs
 * and reads the definition as it is now, so a bonus provider set on the definition affects only
 * missions converted afterwards.
 */
#include "missions/daily/daily_mission_data_helper.h"

#include "economy/currency/currency_type.h"
#include "frame/log/log.h"
#include "merge_board/dynamic/one_pass_draw_amount.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/properties/family_info_popup_options_custom_property.h"
#include "merge_board/tiers/ignore_family_discovery_custom_property.h"
#include "merge_engine/configs/properties/sprite_override_custom_property.h"
#include "missions/daily/daily_mission_reward_box_custom_property.h"
#include "missions/daily/generated_mission_data.h"
#include "missions/daily/i_mission_generator_config.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/rewards/currency_reward.h"
#include "missions/rewards/item_reward.h"
#include "ui/localization/loca_key_override_custom_property.h"

namespace hollin {

namespace {

// Null tables, entries and configs are passed over. The first match wins, so an id that is also in
// the default table is never taken from an override table.
const IMissionDefinitionConfig* FindIn(const IMissionDefinitionTableConfig* table, const std::string& id) {
  if (table == nullptr) return nullptr;
  for (const IMissionDefinitionEntry* entry : table->MissionDefinitionEntries()) {
    if (entry != nullptr && entry->Config() != nullptr && entry->Config()->Id() == id) return entry->Config();
  }
  return nullptr;
}

}  // namespace

const IMissionDefinitionConfig* DailyMissionDataHelper::GetMissionDefinitionConfig(
    const IMissionGeneratorConfig& config, const std::string& definitionId) {
  if (const auto* found = FindIn(config.DefaultMissionDefinitionTableConfig(), definitionId)) return found;
  for (const IMissionDefinitionTableOverrideConfig* table : config.OverrideDefinitionTables()) {
    if (table == nullptr) continue;
    if (const auto* found = FindIn(table->OverrideTableConfig(), definitionId)) return found;
  }
  return nullptr;
}

// The tokens are granted when the energy refund, less what the tokens are worth, still reaches the
// threshold. For example, cost 64 at 0.75 refunds 48; one token worth 10 leaves 38, which passes a
// threshold of 20 but not one of 40.
bool DailyMissionDataHelper::GrantsTokenReward(const IMissionGeneratorConfig& config,
                                               const IMissionDefinitionConfig& definition,
                                               float objectivesEnergyCost) {
  const float refund = objectivesEnergyCost * definition.RefundEnergyPercent();
  const int tokenValue = config.TokenEnergyValue() * definition.TokenRewardAmount();
  return refund - static_cast<float>(tokenValue) >= static_cast<float>(config.ExcludeTokenRewardThreshold());
}

std::shared_ptr<GeneratedMissionConfig> DailyMissionDataHelper::ConvertToConfig(
    const IMissionGeneratorConfig& config, const GeneratedMissionData& record) {
  const IMissionDefinitionConfig* definition = GetMissionDefinitionConfig(config, record.missionDefinitionId);
  if (definition == nullptr) {
    Log::Error("Cannot find mission definition with id " + record.missionDefinitionId + ".");
    return nullptr;
  }
  auto mission = std::make_shared<GeneratedMissionConfig>();
  mission->id = record.id;
  mission->missionDefinitionId = record.missionDefinitionId;
  mission->missionTitle = record.missionTitle;
  mission->missionDesc = record.missionDesc;
  mission->citizenId = record.citizenId;

  auto objective = std::make_shared<ItemMissionObjective>();
  for (const auto& [item, amount] : record.missionObjective.ItemAmounts()) {
    if (item == nullptr) continue;
    auto& itemConfig = mission->runTimeItemConfigs.emplace_back(ConvertItemDataToConfig(*item, false));
    // The objective is given a plain pointer, so runTimeItemConfigs must keep the item config
    // alive for as long as the objective is used.
    objective->AddItemsToRequirement(itemConfig.get(), amount);
  }
  mission->missionObjectives = {objective};

  for (const GeneratedMissionItemAmountsData& box : record.rewards) {
    for (const auto& [item, amount] : box.ItemAmounts()) {
      if (item == nullptr) continue;
      auto reward = std::make_shared<ItemReward>();
      reward->amount = amount;
      // Here the reward itself holds the item config, so it needs no entry in runTimeItemConfigs.
      reward->SetOwnedItemConfig(ConvertItemDataToConfig(*item, true));
      mission->rewards.push_back(std::move(reward));
    }
  }
  // The amount is tested first: with 0 tokens the refund rule could still pass and would add an
  // empty reward.
  if (definition->TokenRewardAmount() > 0 &&
      GrantsTokenReward(config, *definition, record.objectivesEnergyCost)) {
    auto token = std::make_shared<CurrencyReward>();
    token->currencyId = GameConstants::Currencies::TOKEN;
    token->amount = definition->TokenRewardAmount();
    mission->rewards.push_back(std::move(token));
  }
  // A custom provider takes the place of the fixed bonus, even when it returns null. The fixed
  // bonus is not cloned: missions of one definition share the same reward object, so changing its
  // amount in one would change it in the others and in the definition.
  std::shared_ptr<IReward> bonus =
      definition->CustomBonusRewardProvider() != nullptr
          ? definition->CustomBonusRewardProvider()->GetBonusReward(*definition, record)
          : definition->BonusReward();
  if (bonus != nullptr) mission->rewards.push_back(std::move(bonus));
  return mission;
}

// Both kinds share id, family, sequence and draw amount. A required item then takes the sprite of
// its registered config, while a reward box gets the custom properties that set its look, texts
// and popup.
std::shared_ptr<MergeItemConfig> DailyMissionDataHelper::ConvertItemDataToConfig(
    const GeneratedMissionItemData& item, bool isRewardBox) {
  auto config = std::make_shared<MergeItemConfig>();
  config->id = item.TemplateId();
  config->family = item.family;
  config->sequenceDefinition = item.sequenceDefinition;
  config->drawAmount = OnePassDrawAmount(item.TemplateId(), item.sequenceDefinition);
  if (!isRewardBox) {
    // An unregistered template leaves the config's sprite at its default.
    if (auto sprite = GetRegistryItemSprite(item.TemplateId())) config->itemSprite = *sprite;
    return config;
  }
  config->AddCustomProperty<SpriteOverrideCustomProperty>().spriteId =
      GetRewardBoxSpriteOverrideId(item.family);
  config->AddCustomProperty<DailyMissionRewardBoxCustomProperty>();
  auto& loca = config->AddCustomProperty<LocaKeyOverrideCustomProperty>();
  loca.titleKeyOverride = REWARD_BOX_LOCA_KEY;
  loca.familyKeyOverride = REWARD_BOX_LOCA_KEY;
  auto& popup = config->AddCustomProperty<FamilyInfoPopupOptionsCustomProperty>();
  popup.displayOutputItemsAmountsOrChances = true;
  popup.displayOutputItemsAsDiscovered = true;
  config->AddCustomProperty<IgnoreFamilyDiscoveryCustomProperty>();
  return config;
}

// Takes the text between the first and second "%", or up to the end when there is only one:
// "a%b%c" and "a%b" both give "b", and "a" gives "default". In "a%%c" the part is empty, so the id
// ends in "%".
std::string DailyMissionDataHelper::GetRewardBoxSpriteOverrideId(const std::string& family) {
  const size_t first = family.find('%');
  std::string part = "default";
  if (first != std::string::npos) {
    const size_t second = family.find('%', first + 1);
    part = family.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  }
  return std::string(REWARD_BOX_OVERRIDE_PREFIX) + "%" + part;
}

std::optional<platform::SpriteReference> DailyMissionDataHelper::GetRegistryItemSprite(
    const std::string& templateId) {
  MergeItemService* items = MergeItemService::TryGet();
  if (items == nullptr) return std::nullopt;
  // A config of another type than ScriptableItemConfig counts as having no sprite, just like a
  // missing one.
  const auto* config =
      dynamic_cast<const ScriptableItemConfig*>(items->FindConfigForTemplate(templateId).get());
  if (config == nullptr) return std::nullopt;
  return config->ItemSprite();
}

}  // namespace hollin
