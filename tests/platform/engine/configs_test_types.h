/*
 * Declares config structs whose fields are listed by PLATFORM_RECORD and whose type names are made
 * known to ConfigsCollection by RegisterFixtureConfigTypes. CurrencyInfo and UIStatePair are not
 * configs themselves: they live by value in the vectors of the configs that hold them. Configs
 * refer to one another through const pointers, which own nothing and are null by default.
 */
#pragma once
// Config classes of the content fixture in data/content, shared by the collection and resources tests.

#include <string>
#include <vector>

#include "platform/engine/asset_refs.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/json.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scriptable_object.h"

namespace platform::testing_support {

PLATFORM_ENUM(FixtureCurrency, int, Coins = 0, Gems = 1, Energy = 2)
PLATFORM_ENUM(FixtureUIState, int, None = 0, Merge = 1, World = 2)

inline std::string FixtureContent() {
  // The source folder is a macro that must be defined as a string when compiling.
  return std::string(HOLLIN_SOURCE_DIR) + "/tests/platform/engine/data/content";
}

struct ColorValue : ScriptableObject {
  Color value;
  PLATFORM_RECORD(ColorValue, value)
};

struct RewardViewConfig : ScriptableObject {
  Color tint = Color::white();
  Vector2 size{100, 100};
  const ColorValue* accent = nullptr;
  PrefabReference viewTemplate;
  PLATFORM_RECORD(RewardViewConfig, tint, size, accent, viewTemplate)
};

// The record list repeats the four inherited fields before its own, so a field added to the base
// list has to be added here too.
struct SpecialRewardViewConfig : RewardViewConfig {
  int sparkle = 0;
  PLATFORM_RECORD(SpecialRewardViewConfig, tint, size, accent, viewTemplate, sparkle)
};

struct CurrencyInfo {
  FixtureCurrency currency = FixtureCurrency::Coins;
  int amount = 0;
  SpriteReference icon;
  PLATFORM_RECORD(CurrencyInfo, currency, amount, icon)
};

struct CurrenciesConfig : ScriptableObject {
  std::vector<CurrencyInfo> currencies;
  int startCoins = 100;
  float regenSeconds = 120;
  const RewardViewConfig* rewardView = nullptr;
  AssetReference music;
  PLATFORM_RECORD(CurrenciesConfig, currencies, startCoins, regenSeconds, rewardView, music)
};

struct UIStatePair {
  int groupName = 0;
  bool visible = false;
  PLATFORM_RECORD(UIStatePair, groupName, visible)
};

// No field is required: the tests load this type from files that hold just {}.
struct UIStateConfig : ScriptableObject {
  FixtureUIState uiState = FixtureUIState::None;
  std::vector<UIStatePair> uiStatePairs;
  const ColorValue* background = nullptr;
  PLATFORM_RECORD(UIStateConfig, uiState, uiStatePairs, background)
};

// Has to run before ConfigsCollection::Reload. A derived config gets a name of its own beside its
// base.
inline void RegisterFixtureConfigTypes() {
  ConfigsCollection::RegisterType<ColorValue>("ColorValue");
  ConfigsCollection::RegisterType<RewardViewConfig>("RewardViewConfig");
  ConfigsCollection::RegisterType<SpecialRewardViewConfig>("SpecialRewardViewConfig");
  ConfigsCollection::RegisterType<CurrenciesConfig>("CurrenciesConfig");
  ConfigsCollection::RegisterType<UIStateConfig>("UIStateConfig");
}

}  // namespace platform::testing_support
