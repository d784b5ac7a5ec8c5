/*
 * Derives an item's kinds from which of its fields are filled, turns the draw amounts from text
 * into numbers and picks the sprite to show. The kinds are tested independently, so one config can
 * be a generator, a booster and a transformer at once. Only the sprite lookup reaches outside the
 * config, through the config service.
 */
#include "merge_engine/configs/merge_item_config.h"

#include "frame/configs/config_service.h"
#include "merge_engine/configs/properties/reward_custom_property.h"
#include "merge_engine/configs/properties/sprite_override_custom_property.h"
#include "merge_engine/configs/sprite_overrides_config.h"
#include "merge_engine/sequences/engine_sub_modules.h"
#include "platform/engine/text/parse.h"
#include "platform/engine/text/strings.h"

namespace hollin {

namespace {

// The sub-module getters return references, so the ids need objects that outlive the call; all
// configs share these two.
const std::string SEQUENCE_ID = DEFAULT_SEQUENCE_SUB_MODULE_ID;
const std::string COOLDOWN_ID = DEFAULT_COOLDOWN_SUB_MODULE_ID;

int ParseDrawAmount(const std::string& text) {
  // "5" gives 5; blank text or "abc" gives 0, which means no limit.
  return platform::TryParseInt(text).value_or(0);
}

}  // namespace

int MergeItemConfig::DrawAmount() const {
  return ParseDrawAmount(drawAmount);
}
int MergeItemConfig::AutoGeneratorDrawAmount() const {
  return ParseDrawAmount(autoGeneratorDrawAmount);
}
const std::string& MergeItemConfig::SequenceSubModuleId() const {
  return SEQUENCE_ID;
}
const std::string& MergeItemConfig::AutoGeneratorSequenceSubModuleId() const {
  return SEQUENCE_ID;
}
const std::string& MergeItemConfig::CooldownSubModuleId() const {
  return COOLDOWN_ID;
}
const std::string& MergeItemConfig::AutoGeneratorCooldownSubModuleId() const {
  return COOLDOWN_ID;
}

const platform::SpriteReference& MergeItemConfig::ItemSprite() const {
  // Once an override has been found, the config service and the properties are not consulted
  // again.
  if (overriddenSprite_) return *overriddenSprite_;
  const auto* property = GetCustomProperty<SpriteOverrideCustomProperty>();
  ConfigService* configs = property ? ConfigService::TryGet() : nullptr;
  if (configs != nullptr) {
    if (const platform::SpriteReference* sprite =
            configs->Load<SpriteOverridesConfig>().Find(property->spriteId)) {
      // Only a hit is stored. While the service is not running or has no sprite for the id,
      // itemSprite is returned and the next call looks again.
      overriddenSprite_ = *sprite;
      return *overriddenSprite_;
    }
  }
  return itemSprite;
}

bool MergeItemConfig::IsAnyGenerator() const {
  return !platform::IsNullOrWhiteSpace(sequenceDefinition) ||
         !platform::IsNullOrWhiteSpace(autoGeneratorSequenceDefinition);
}

bool MergeItemConfig::IsGenerator() const {
  return IsAnyGenerator() && !HasCustomProperty<RewardCustomProperty>();
}

bool MergeItemConfig::IsBooster() const {
  return !platform::IsNullOrWhiteSpace(boosterType);
}

bool MergeItemConfig::IsConsumable() const {
  return !platform::IsNullOrWhiteSpace(consumableType);
}

bool MergeItemConfig::IsTransformer() const {
  return !itemRequirements.empty() || !currencyRequirements.empty();
}

bool MergeItemConfig::IsAnyIgnoringTimeSkip() const {
  return generatorIgnoreTimeSkip || autoGeneratorIgnoreTimeSkip || timeLockIgnoreTimeSkip;
}

}  // namespace hollin
