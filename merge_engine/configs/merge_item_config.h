#pragma once
// The config asset of one merge item: identity, sprite, and every setting the rule modules read for
// generators, automatic generators, consumables, boosters, transformers, time locks and cross-family
// merges. Fields are read through the upper-camel readers; the converter of dynamic items and the
// gameplay modifiers write the fields directly.

#include <optional>
#include <string>
#include <vector>

#include "merge_engine/configs/auto_generator_item_config.h"
#include "merge_engine/configs/generator_item_config.h"
#include "merge_engine/configs/scriptable_item_config.h"
#include "merge_engine/configs/time_lock_config.h"
#include "merge_engine/configs/transformer_config.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"

namespace hollin {

class MergeItemConfig : public ScriptableItemConfig,
                        public IGeneratorItemConfig,
                        public IAutoGeneratorItemConfig,
                        public ITimeLockConfig,
                        public ITransformerConfig {
 public:
  platform::SpriteReference itemSprite;
  std::string id;
  int tier = 0;
  std::string family;
  // Tap generator output, parsed by "defaultSequence"; blank: no tap generator.
  std::string sequenceDefinition;
  // A use needs and spends 1 energy.
  bool costEnergy = false;
  // Produced items carry the locked marker.
  bool spawnsLocked = false;
  // Parsed by "defaultCooldown"; blank: no cooldown.
  std::string cooldownDefinition;
  // Date and time from which a new generator's cooldown counts (unparsable: the item's creation).
  std::string cooldownBeginTime;
  bool generatorIgnoreTimeSkip = false;
  // Draws until used up, as text; not a number reads as 0 (no limit).
  std::string drawAmount;
  bool spawnRandomly = false;
  std::string autoGeneratorSequenceDefinition;
  std::string autoGeneratorCooldownDefinition;
  int autoGeneratorMaxSpawnRadius = 1;
  bool autoGeneratorSpawnsLockedItems = false;
  std::string autoGeneratorCooldownBeginTime;
  bool autoGeneratorIgnoreTimeSkip = false;
  std::string autoGeneratorDrawAmount;
  bool autoGeneratorSpawnRandomly = false;
  // The template id two mergeable items of this config make instead of the next tier.
  std::string crossFamilyMergeId;
  // A currency id or "InfiniteEnergy"; blank: no consumable.
  std::string consumableType;
  int consumableValue = 0;
  // "timeskip", "energyregenerationbooster" or "upgrade_booster"; blank: no booster.
  std::string boosterType;
  std::string boosterValue;
  std::string showAmountLabelFor;
  std::vector<TransformerRequirementConfigData> itemRequirements;
  std::vector<TransformerRequirementConfigData> currencyRequirements;
  bool isLockedInventorySlot = true;
  float timeLockDuration = 0;
  bool timeLockIgnoreTimeSkip = false;
  // Sound names; empty: none. The accent plays when the item spawns.
  std::string autoSpawnSound;
  std::string spawnAccentSound;

  // IItemConfig
  const std::string& TemplateId() const override { return id; }
  const std::string& Id() const { return id; }
  const std::string& Family() const override { return family; }
  int Tier() const override { return tier; }
  // With a SpriteOverrideCustomProperty and the config service running, the sprite the
  // SpriteOverridesConfig holds under the property's id (when set); else itemSprite. A found override
  // is kept for later reads.
  const platform::SpriteReference& ItemSprite() const override;

  // IGeneratorItemConfig / IAutoGeneratorItemConfig
  const std::string& SequenceDefinition() const override { return sequenceDefinition; }
  int DrawAmount() const override;
  const std::string& SequenceSubModuleId() const override;
  const std::string& AutoGeneratorSequenceDefinition() const override {
    return autoGeneratorSequenceDefinition;
  }
  int AutoGeneratorDrawAmount() const override;
  const std::string& AutoGeneratorSequenceSubModuleId() const override;
  const std::string& CooldownDefinition() const { return cooldownDefinition; }
  const std::string& AutoGeneratorCooldownDefinition() const { return autoGeneratorCooldownDefinition; }
  const std::string& CooldownSubModuleId() const;
  const std::string& AutoGeneratorCooldownSubModuleId() const;

  // ITimeLockConfig
  float TimeLockDuration() const override { return timeLockDuration; }

  // ITransformerConfig
  const std::vector<TransformerRequirementConfigData>& ItemRequirements() const override {
    return itemRequirements;
  }
  const std::vector<TransformerRequirementConfigData>& CurrencyRequirements() const override {
    return currencyRequirements;
  }

  // A sequence (tap or automatic) and no reward property: reward boxes are no generators.
  bool IsGenerator() const;
  // A sequence of either kind, reward or not.
  bool IsAnyGenerator() const;
  bool IsBooster() const;
  bool IsConsumable() const;
  // At least one item or currency requirement.
  bool IsTransformer() const;
  // Any of the three ignore-time-skip flags.
  bool IsAnyIgnoringTimeSkip() const;
  bool SpawnsLockedItems() const { return spawnsLocked; }

  PLATFORM_RECORD(MergeItemConfig, customItemProperties, itemSprite, id, tier, family, sequenceDefinition,
                  costEnergy, spawnsLocked, cooldownDefinition, cooldownBeginTime, generatorIgnoreTimeSkip,
                  drawAmount, spawnRandomly, autoGeneratorSequenceDefinition, autoGeneratorCooldownDefinition,
                  autoGeneratorMaxSpawnRadius, autoGeneratorSpawnsLockedItems, autoGeneratorCooldownBeginTime,
                  autoGeneratorIgnoreTimeSkip, autoGeneratorDrawAmount, autoGeneratorSpawnRandomly,
                  crossFamilyMergeId, consumableType, consumableValue, boosterType, boosterValue,
                  showAmountLabelFor, itemRequirements, currencyRequirements, isLockedInventorySlot,
                  timeLockDuration, timeLockIgnoreTimeSkip, autoSpawnSound, spawnAccentSound)

 private:
  mutable std::optional<platform::SpriteReference> overriddenSprite_;
};

}  // namespace hollin
