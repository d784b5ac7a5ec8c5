/*
 * Turns the XP balance held by the currency service into cumulative level requirements and
 * level-up events. Balance updates arrive through the signal bus and are compared with the next
 * level's requirement, while this code changes the level only in SetLevel. A requirement query
 * goes through Config, which replaces invalid values, then RebuildIfChanged, which drops a stale
 * table, and then extends the table on demand from Step. Level data lives in the save record, or
 * in fresh_ without a save service.
 */
#include "ui/xp/player_xp_service.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "economy/currency/currency_deduct_options.h"
#include "economy/currency/currency_service.h"
#include "economy/currency/currency_updated_signal.h"
#include "frame/configs/config_service.h"
#include "frame/log/log.h"
#include "frame/signals/signal_bus_service.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data_service.h"
#include "ui/xp/player_progression_configuration.h"

namespace hollin {

namespace {

// Flattens the configuration for comparison: one override of shown level 3 with 60 XP gives base,
// exponent, 3, 60. Order counts as well, since Step takes the first matching pair.
std::vector<double> ValuesOf(const PlayerProgressionConfiguration& config) {
  std::vector<double> values{config.base, config.exponent};
  for (const RequiredXPPerLevelPair& pair : config.requiredXPOverrides) {
    values.push_back(pair.level);
    values.push_back(pair.requiredXP);
  }
  return values;
}

}  // namespace

PlayerXpService::PlayerXpService() = default;
PlayerXpService::~PlayerXpService() = default;

platform::async::Task<> PlayerXpService::Start() {
  if (GameDataService* save = GameDataService::TryGet())
    data_ = &save->RegisterRecord<PlayerLevelData>(SAVE_KEY);
  // An older save paid the rewards of its saved level; taken now, before a lowering of the level.
  PlayerLevelData& data = data_ != nullptr ? *data_ : fresh_;
  if (!data.highestRewardedLevel.has_value()) data.highestRewardedLevel = data.level;
  if (ConfigService* configs = ConfigService::TryGet())
    config_ = &configs->Load<PlayerProgressionConfiguration>();
  // Subscribing comes last because the handler can run inside Subscribe and reads the level and
  // configuration set above; any earlier, it would test against fresh_ and the default
  // requirements.
  if (SignalBusService* bus = SignalBusService::TryGet()) {
    signalBus_ = &bus->SignalBus();
    // The bus hands the current balances at once: a save with enough XP raises the event at start.
    signalBus_->Subscribe(this, &PlayerXpService::OnCurrencyUpdated, InvokeTime::Immediate);
    subscribed_ = true;
  }
  co_return;
}

void PlayerXpService::Dispose() {
  if (subscribed_ && signalBus_ != nullptr) {
    signalBus_->Unsubscribe(this, &PlayerXpService::OnCurrencyUpdated, InvokeTime::Immediate);
  }
  subscribed_ = false;
  AbstractService::Dispose();
}

int PlayerXpService::Level() const {
  return data_ != nullptr ? data_->level : fresh_.level;
}

void PlayerXpService::SetLevel(int level) {
  PlayerLevelData& data = data_ != nullptr ? *data_ : fresh_;
  const int previous = data.level;
  // Stored before the event, so a handler that calls Level() already sees the new value.
  data.level = level;
  if (level > previous) OnPlayerLeveledUp.Invoke(level);
}

int PlayerXpService::HighestRewardedLevel() const {
  const PlayerLevelData& data = data_ != nullptr ? *data_ : fresh_;
  return data.highestRewardedLevel.value_or(data.level);
}

void PlayerXpService::SetHighestRewardedLevel(int level) {
  (data_ != nullptr ? *data_ : fresh_).highestRewardedLevel = level;
}

int PlayerXpService::Amount() const {
  CurrencyService* currencies = CurrencyService::TryGet();
  return currencies != nullptr ? currencies->GetBalance(XP_CURRENCY) : 0;
}

bool PlayerXpService::CanLevelUp() {
  return Amount() >= GetRequireXPForLevel(Level() + 1);
}

std::tuple<int, int, int> PlayerXpService::ExperiencePointProgress() {
  return {Amount(), GetRequireXPForLevel(Level()), GetRequireXPForLevel(Level() + 1)};
}

// The result is never below startingLevel, even when xp falls short of it. With the default
// configuration, 80 XP from level 0 passes 25 and 77, stops at 156 and gives 2.
int PlayerXpService::GetLevelReachable(int xp, int startingLevel) {
  int level = std::max(0, startingLevel);
  while (level < MAX_LEVEL && xp >= GetRequireXPForLevel(level + 1)) ++level;
  return level;
}

void PlayerXpService::Add(int value, std::string_view actionTag,
                          const platform::Ptr<platform::Transform>& source) {
  if (value == 0) return;
  CurrencyService* currencies = CurrencyService::TryGet();
  if (currencies == nullptr) return;
  if (value > 0) {
    currencies->Add(XP_CURRENCY, value, actionTag, source);
  } else {
    currencies->TryDeduct(XP_CURRENCY, -value, actionTag, CurrencyDeductOptions::IgnoreAll());
  }
}

const PlayerProgressionConfiguration& PlayerXpService::Config() {
  static const PlayerProgressionConfiguration defaults;
  if (config_ == nullptr) return defaults;
  // The replacement is written into the loaded configuration itself, so the next call finds it
  // valid and the error is not logged on every query.
  if (!config_->IsValid()) {
    // A remote override brought values no requirement can be built from: back to the loaded asset.
    Log::Error(
        "PlayerProgressionConfiguration: invalid base, exponent or override level; the loaded values are "
        "used.");
    const auto* loaded = platform::ConfigsCollection::Get().GetConfig<PlayerProgressionConfiguration>();
    const PlayerProgressionConfiguration& source =
        loaded != nullptr && loaded->IsValid() ? *loaded : defaults;
    config_->base = source.base;
    config_->exponent = source.exponent;
    config_->requiredXPOverrides = source.requiredXPOverrides;
  }
  return *config_;
}

// Gives the XP that one internal level adds to the total. An override of 60 for shown level 3
// replaces the default 52 of internal level 2, whose total becomes 85 instead of 77.
int PlayerXpService::Step(const PlayerProgressionConfiguration& config, int level) const {
  for (const RequiredXPPerLevelPair& pair : config.requiredXPOverrides) {
    if (pair.level != level + 1) continue;
    // The first pair of the level decides; a negative value means no override.
    if (pair.requiredXP >= 0) return pair.requiredXP;
    break;
  }
  const float step = config.base * std::pow(static_cast<float>(level), config.exponent);
  const float rounded = std::nearbyint(step);
  // The negated comparison also catches NaN, which a base of 0 times an overflowing power gives;
  // casting NaN or too large a float to int is undefined.
  if (!(rounded < static_cast<float>(INT_MAX))) return INT_MAX;
  return static_cast<int>(rounded);
}

void PlayerXpService::RebuildIfChanged(const PlayerProgressionConfiguration& config) {
  std::vector<double> values = ValuesOf(config);
  if (values == builtFrom_ && !requirements_.empty()) return;
  builtFrom_ = std::move(values);
  requirements_.clear();
}

int PlayerXpService::GetRequireXPForLevel(int level) {
  if (level < 0) return 0;
  const PlayerProgressionConfiguration& config = Config();
  RebuildIfChanged(config);
  // Entry L sums the steps 0 to L: 0, 25, 77 by default. Growth ends at the first INT_MAX entry,
  // so higher levels return INT_MAX without lengthening the table.
  while (static_cast<int>(requirements_.size()) <= level) {
    const int at = static_cast<int>(requirements_.size());
    const int64_t carried = at < 1 ? 0 : requirements_.back();
    if (carried >= INT_MAX) return INT_MAX;
    const int64_t sum = std::min<int64_t>(carried + Step(config, at), INT_MAX);
    requirements_.push_back(static_cast<int>(sum));
  }
  return requirements_[static_cast<std::size_t>(level)];
}

void PlayerXpService::OnCurrencyUpdated(const CurrencyUpdatedSignal& signal) {
  CurrencyUpdatedSignal::CurrencyData xp;
  if (!signal.TryGet(XP_CURRENCY, xp)) return;
  // Only the next level is tested, and the event carries the current level. It is raised again on
  // each XP update while the requirement stays met.
  if (xp.balance < GetRequireXPForLevel(Level() + 1)) return;
  OnPlayerCanLevelUp.Invoke(Level());
  if (GameDataService* save = GameDataService::TryGet()) save->Serialize(false);
}

}  // namespace hollin
