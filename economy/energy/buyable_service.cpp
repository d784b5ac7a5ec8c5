/*
 * Prices and records gem purchases, and hands the bought energy to EnergyService. The price comes
 * from the count in the saved record, which Buy raises and CheckResetEnergyPurchasableCommand
 * clears by removing the entry. The service also acts as the energy purchase hook, through which
 * callers queue the reset check and the popup as commands. Start has to run before purchases reach
 * the saved document.
 */
#include "economy/energy/buyable_service.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include "economy/energy/check_reset_energy_purchasable_command.h"
#include "economy/energy/energy_purchase_helpers.h"
#include "economy/energy/energy_service.h"
#include "economy/energy/show_purchase_energy_popup_command.h"
#include "frame/commands/command_queue.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/time/time_provider_static.h"
#include "platform/engine/json.h"
#include "platform/engine/text/parse.h"
#include "save/game_data/game_data_service.h"
#include "save/remote_config/remote_config_service.h"

namespace hollin {
namespace {

bool IsTutorialRunning() {
  return Hook<ITutorialHook>::Get().IsTutorialRunning();
}

// Without a time provider the result is 0, which the daily reset later reads as 1 January 1970 and
// so as another day.
int64_t NowUnixSeconds() {
  const ITimeProvider* time = TimeProviderStatic::TryGet();
  return time != nullptr ? time->GetTime().ToUnixTimeSeconds() : 0;
}

}  // namespace

BuyableService::BuyableService() = default;

BuyableService::~BuyableService() {
  // Repeats what Dispose does, so that the hook is not left pointing at a destroyed service when
  // Dispose was not called.
  Hook<IEnergyPurchaseHook>::ResetIf(this);
}

platform::async::Task<> BuyableService::Start() {
  GameDataService* save = GameDataService::TryGet();
  // Without a save service Buyables gets null and works on a record of its own, so prices still
  // rise but nothing reaches the document.
  buyables_.emplace(save != nullptr ? &save->RegisterRecord<BuyableListData>(SAVE_KEY) : nullptr);
  Hook<IEnergyPurchaseHook>::Set(this);
  co_return;
}

void BuyableService::Dispose() {
  Hook<IEnergyPurchaseHook>::ResetIf(this);
  AbstractService::Dispose();
}

std::optional<double> BuyableService::CostMultiplier(std::string_view id) const {
  const RemoteConfigService* remote = RemoteConfigService::TryGet();
  const std::string key = REMOTE_CONFIG_COST_MULTIPLIER_PREFIX + std::string(id);
  // No value means the key is not set, and the base price stands. That differs from the 1.0 below,
  // which stands for a value that is set but unusable.
  if (remote == nullptr || !remote->HasKey(key)) return std::nullopt;
  const std::string text = remote->GetStringValue(key);
  const std::optional<float> value = platform::TryParseFloat(text);
  if (!value || !std::isfinite(*value) || *value < 0) {
    Log::Error(
        "BuyableService: the remote value {0} '{1}' is not a finite number of 0 or more; the price "
        "is not scaled",
        key, text);
    return 1.0;
  }
  return static_cast<double>(*value);
}

int BuyableService::CostForItemId(std::string_view id) const {
  if (IsTutorialRunning()) return 0;
  int amount = 0;
  if (buyables_) {
    if (const BuyableData* data = buyables_->Find(id)) amount = data->amount;
  }
  // A saved count outside 0..MAX_AMOUNT is read as the nearest count the game writes.
  const int base = BUYABLE_BASE_COST << std::clamp(amount, 0, MAX_AMOUNT);
  const std::optional<double> multiplier = CostMultiplier(id);
  // With one purchase counted the base is 5 << 1 = 10; a multiplier of 0.25 gives 2.5, which
  // rounds to 2.
  if (!multiplier) return base;
  // Halves go to the even neighbour; a huge multiplier stops at the largest price.
  const double scaled = std::nearbyint(*multiplier * base);
  // The comparison is made in double, because converting a double beyond the int range is
  // undefined behaviour.
  const int price = scaled >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(scaled);
  // A multiplier of 0, or 0.05 on a base of 5 (0.25 rounds to 0), would otherwise make the item
  // free outside a tutorial.
  return std::max(price, 1);
}

void BuyableService::Buy(std::string_view id) {
  // A purchase before Start still needs a list to work on, so it gets an unsaved one, which Start
  // later replaces.
  if (!buyables_) buyables_.emplace();
  // Read before the count goes up: the first purchase of the day is tracked at the base of 5, not
  // at the 10 the next one costs (before scaling).
  const int price = CostForItemId(id);
  const int64_t now = NowUnixSeconds();
  // UpdateData throws for an id without an entry, so one is created first with a count of 0. In a
  // tutorial the count stays there.
  if (!buyables_->ContainsDataWithId(id)) buyables_->Add(BuyableData{std::string(id), now, 0});
  if (!IsTutorialRunning()) buyables_->UpdateData(id, MAX_AMOUNT, now);
  if (id != ENERGY_ID) return;
  if (EnergyService* energy = EnergyService::TryGet()) energy->Add(ENERGY_AMOUNT, HudScreenCentre());
  TrackItemPurchase(id, price, "hardcurrency", id, buyables_->Find(id)->amount);
}

const BuyableData* BuyableService::BuyableDataForId(std::string_view id) {
  return buyables_ ? buyables_->Find(id) : nullptr;
}

void BuyableService::RemoveItemForId(std::string_view id) {
  if (buyables_) buyables_->RemoveItemForId(id);
}

void BuyableService::QueueCheckResetEnergyPurchasable(CommandQueue& queue) {
  queue.Add(std::make_shared<CheckResetEnergyPurchasableCommand>());
}

void BuyableService::QueueShowPurchaseEnergyPopup(CommandQueue& queue) {
  queue.Add(std::make_shared<ShowPurchaseEnergyPopupCommand>());
}

}  // namespace hollin
