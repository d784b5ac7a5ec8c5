/*
 * Keeps the bank's record in step with what the player spends, times the discount and carries an
 * opening through to a fresh bank. Bus signals raise gems and energy up to their caps; the first
 * time both are full a timestamp is stored, and the discount's window and waiter are computed from
 * it. Open notes how the bank was opened and shows the transition; GrandRewards, run separately,
 * reads those notes, grants the contents and resets the record. Methods reach the record through
 * Record or Data, so they also work without a save.
 */
#include "economy/piggy_bank/piggy_bank_service.h"

#include <algorithm>
#include <cstdlib>

#include "city/city_popup_tab_changed_signal.h"
#include "economy/currency/currency_type.h"
#include "economy/currency/currency_updated_signal.h"
#include "economy/energy/energy_updated_signal.h"
#include "economy/piggy_bank/i_piggy_bank_opening_hook.h"
#include "economy/piggy_bank/piggy_bank_config.h"
#include "economy/piggy_bank/piggy_bank_data.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/time/time_provider_static.h"
#include "frame/utils/collection_extension.h"
#include "liveops/i_perks_hook.h"
#include "platform/async/awaiters.h"
#include "platform/async/task_completion_source.h"
#include "platform/engine/json.h"
#include "platform/engine/random.h"
#include "save/game_data/game_data_service.h"
#include "save/player_info/player_info_service.h"
#include "shop/i_in_app_purchase_service_hook.h"
#include "shop/i_purchase_history_hook.h"
#include "ui/notifications/notification_flag_service.h"

namespace hollin {

namespace {

constexpr int64_t SECONDS_PER_DAY = 86400;

}  // namespace

PiggyBankService::PiggyBankService() = default;
PiggyBankService::~PiggyBankService() = default;

// Config and record come before the subscriptions because the handlers use both. The checks that
// follow stamp a saved bank that is already full but has no timestamp, and the waiter picks up a
// window that began in an earlier run.
platform::async::Task<> PiggyBankService::Start() {
  if (ConfigService* configs = ConfigService::TryGet()) config_ = &configs->Load<PiggyBankConfig>();
  if (GameDataService* save = GameDataService::TryGet())
    data_ = &save->RegisterRecord<PiggyBankData>(SAVE_KEY);
  if (SignalBusService* bus = SignalBusService::TryGet()) {
    signalBus_ = &bus->SignalBus();
    signalBus_->Subscribe(this, &PiggyBankService::OnEnergyUpdated, InvokeTime::Immediate);
    signalBus_->Subscribe(this, &PiggyBankService::OnCurrencyUpdated, InvokeTime::Immediate);
    signalBus_->Subscribe(this, &PiggyBankService::OnCityPopupTabChanged, InvokeTime::Immediate);
  }
  CheckDiscount();
  CheckGemsFull();
  StartDiscountWaiter();
  co_return;
}

// Each Unsubscribe has to name the same method and InvokeTime as its Subscribe in Start. Clearing
// signalBus_ makes a second call skip them.
void PiggyBankService::Dispose() {
  lifetime_.Cancel();
  waiter_.Cancel();
  if (signalBus_ != nullptr) {
    signalBus_->Unsubscribe(this, &PiggyBankService::OnEnergyUpdated, InvokeTime::Immediate);
    signalBus_->Unsubscribe(this, &PiggyBankService::OnCurrencyUpdated, InvokeTime::Immediate);
    signalBus_->Unsubscribe(this, &PiggyBankService::OnCityPopupTabChanged, InvokeTime::Immediate);
    signalBus_ = nullptr;
  }
  AbstractService::Dispose();
}

const PiggyBankConfig& PiggyBankService::Config() const {
  static const PiggyBankConfig empty;
  // A static object, so the returned reference stays valid when no config was loaded.
  return config_ != nullptr ? *config_ : empty;
}

const PiggyBankData& PiggyBankService::Data() const {
  // Reading may have to create the stand-alone record first, hence the cast.
  return const_cast<PiggyBankService*>(this)->Record();
}

PiggyBankData& PiggyBankService::Record() {
  if (data_ != nullptr) return *data_;
  // Without a save service (tools, some tests) the bank lives for the run.
  if (!fresh_) fresh_ = std::make_unique<PiggyBankData>();
  return *fresh_;
}

int PiggyBankService::ItemCount() const {
  const int requirement = Config().itemEnergyRequirement;
  return requirement > 0 ? Data().EnergyCount / requirement : 0;
}

std::vector<std::string> PiggyBankService::Items() const {
  std::vector<std::string> ids;
  // Negative counts are raised to 0 before the cast, which would otherwise make them huge. The
  // pool bounds the rest: 5 earned items from a pool of 3 give 3 ids.
  const std::size_t count =
      std::min(static_cast<std::size_t>(std::max(0, ItemCount())), Config().mergeItemPool.size());
  if (count == 0) return ids;
  // A new generator from the stored seed on each call; one kept between calls would go on from its
  // last draw and change the order.
  platform::SubtractiveRng generator(Data().RandomSeed);
  // Lazily: later draws are never taken, so earning one more item appends one id and keeps the rest.
  for (const MergeItemConfig* item : CollectionExtension::Shuffle(Config().mergeItemPool, generator)) {
    // An empty pool entry keeps its place as an empty id, so the items after it do not move up.
    ids.push_back(item != nullptr ? item->TemplateId() : std::string());
    if (ids.size() == count) break;
  }
  return ids;
}

bool PiggyBankService::IsFeatureUnlocked() const {
  return Hook<IPerksHook>::Get().IsPerkUnlocked(PERK);
}

bool PiggyBankService::IsGemsFull() const {
  return Data().Gems >= Config().gemCap;
}

bool PiggyBankService::IsRewardsFull() const {
  return Data().EnergyCount >= Config().MaxEnergy();
}

bool PiggyBankService::IsDiscountUsed() const {
  const PlayerInfoService* info = PlayerInfoService::TryGet();
  return info != nullptr && info->GetBool(DISCOUNT_USED_KEY, false);
}

double PiggyBankService::DaysSinceGemsFull() const {
  const int64_t since = Data().GemsFilledTimestamp;
  // A negative timestamp means not set. Otherwise 129600 seconds give 1.5 days.
  return since < 0 ? 0 : static_cast<double>(Now() - since) / SECONDS_PER_DAY;
}

double PiggyBankService::DaysSinceFull() const {
  const int64_t since = Data().AllFilledTimestamp;
  return since < 0 ? 0 : static_cast<double>(Now() - since) / SECONDS_PER_DAY;
}

// Filled at second 1000000 with a threshold of 2 days, the discount starts at 1172800; a duration
// of 3 days more ends it at 1432000.
int64_t PiggyBankService::DiscountStartDate() const {
  return Data().AllFilledTimestamp + static_cast<int64_t>(Config().discountThresholdDays) * SECONDS_PER_DAY;
}

int64_t PiggyBankService::DiscountEndDate() const {
  return Data().AllFilledTimestamp +
         static_cast<int64_t>(Config().discountDurationDays + Config().discountThresholdDays) *
             SECONDS_PER_DAY;
}

bool PiggyBankService::IsDiscounted() {
  PiggyBankData& data = Record();
  const int64_t now = Now();
  // The start belongs to the window, the end does not. Asking for at least 1 leaves out the
  // negative unset value and also the 0 that Now gives without a clock.
  const bool inWindow = data.AllFilledTimestamp >= 1 && DiscountStartDate() <= now && now < DiscountEndDate();
  // A player who pays while the discount shows keeps it until the window ends.
  if (inWindow && data.DiscountActive) return true;
  if (IsSpender() || IsDiscountUsed()) {
    data.DiscountActive = false;
    return false;
  }
  // Full gems and rewards are needed to switch the discount on; the early return above keeps it on
  // without asking for them again.
  data.DiscountActive = inWindow && IsRewardsFull() && IsGemsFull();
  return data.DiscountActive;
}

void PiggyBankService::Open(bool openedByPurchase) {
  if (!CanOpen()) return;
  // Asked before the used flag is written below, and once, so the bundle id and the flag rest on
  // the same answer.
  const bool discounted = IsDiscounted();
  isIapPurchase_ = openedByPurchase;
  inAppBundleId_ = discounted ? Config().discountIAPBundleId : Config().unlockIAPBundleId;
  if (openedByPurchase && discounted) {
    if (PlayerInfoService* info = PlayerInfoService::TryGet()) info->SetData(DISCOUNT_USED_KEY, true);
    OnDiscountStateChanged.Invoke();
    // With the flag set the new waiter ends at once, so what this does is cancel the running one.
    StartDiscountWaiter();
  }
  Hook<IPiggyBankOpeningHook>::Get().ShowOpeningTransition();
}

platform::async::Task<> PiggyBankService::GrandRewards() {
  // Copied into the coroutine, so the check after the grant touches no member of a service
  // disposed in between.
  const platform::async::CancellationToken lifetime = lifetime_.Token();
  // Without the lock a save during the grant could hold the new rewards beside a bank that is
  // still full.
  if (GameDataService* save = GameDataService::TryGet()) save->LockSerialisation(this);
  co_await Hook<IPiggyBankOpeningHook>::Get().GrantRewards(Items(), Record().Gems);
  // Disposed meanwhile: the game is reloading; the record and the lock stay as they are.
  if (lifetime.IsCancellationRequested()) co_return;
  // Raised before the reset, because listeners such as the tracking module still read the opened
  // bank's gems, energy and items.
  OnOpened.Invoke(isIapPurchase_);
  Reset(false);
  // Comes after the grant, so a grant cut short by disposal leaves the purchase pending.
  if (isIapPurchase_) ConfirmPendingIapPurchase();
  OnCanOpenStateChanged.Invoke();
  if (GameDataService* save = GameDataService::TryGet()) save->UnlockSerialisation(this);
}

// The history entry is marked as collected if there is one; the store is told to confirm either
// way.
void PiggyBankService::ConfirmPendingIapPurchase() {
  IPurchaseHistoryHook& history = Hook<IPurchaseHistoryHook>::Get();
  if (std::optional<PurchaseHistoryEntry> pending = history.GetPendingPurchaseByBundleId(inAppBundleId_))
    history.SetPurchaseRewardCollected(pending->offerId, inAppBundleId_);
  Hook<IInAppPurchaseServiceHook>::Get().ConfirmPendingPurchase(inAppBundleId_);
}

void PiggyBankService::Reset(bool keepGems) {
  PiggyBankData fresh;
  // Taken over before the assignment below overwrites the old record.
  if (keepGems) fresh.Gems = Record().Gems;
  // In place: the save document holds this object.
  Record() = fresh;
}

void PiggyBankService::ClaimEnergy(int energy) {
  PiggyBankData& data = Record();
  // Claimed energy may not pass earned energy: 80 claimed plus 50 with 100 earned gives 100.
  data.ClaimedEnergyCount = std::min(data.ClaimedEnergyCount + energy, data.EnergyCount);
}

// Turns the store's two events into one awaited answer. The coroutine owns the Answer, and the
// handlers inside it hold it weakly; a shared pointer there would make the Answer keep itself
// alive.
platform::async::Task<bool> PiggyBankService::PurchaseKey(const std::string& productId) {
  IInAppPurchaseServiceHook& store = Hook<IInAppPurchaseServiceHook>::Get();
  struct Answer {
    platform::async::TaskCompletionSource<bool> result;
    platform::Event<const std::string&, bool>::Handler passed;
    platform::Event<const std::string&, const std::string&>::Handler failed;
  };
  auto answer = std::make_shared<Answer>();
  std::weak_ptr<Answer> weak = answer;
  const auto finish = [&store, weak](bool passed) {
    std::shared_ptr<Answer> held = weak.lock();
    if (!held) return;
    // Both handlers go before the result is set, so code resumed by it does not find them still
    // listening.
    store.OnPurchasePassed.Remove(held->passed);
    store.OnPurchaseFail.Remove(held->failed);
    held->result.TrySetResult(passed);
  };
  // Only this product's events answer: a restored or concurrent purchase of another product is left to
  // its own handlers.
  answer->passed = platform::Event<const std::string&, bool>::Handler::FromLambda(
      [productId, finish](const std::string& product, bool) {
        if (product == productId) finish(true);
      });
  answer->failed = platform::Event<const std::string&, const std::string&>::Handler::FromLambda(
      [productId, finish](const std::string& product, const std::string&) {
        if (product == productId) finish(false);
      });
  // Handlers are in place before the purchase starts, since the store may answer within the call.
  store.OnPurchasePassed.Add(answer->passed);
  store.OnPurchaseFail.Add(answer->failed);
  platform::async::Task<bool> result = answer->result.task();
  store.BuyProductID(productId);
  co_return co_await result;
}

void PiggyBankService::OnCurrencyUpdated(const CurrencyUpdatedSignal& signal) {
  CurrencyUpdatedSignal::CurrencyData hard;
  if (!signal.TryGet(GameConstants::Currencies::HARD, hard) || hard.delta >= 0) return;
  PiggyBankData& data = Record();
  // Spending has a negative delta, so subtracting it adds: 95 gems and a delta of -10 make 105,
  // held to 100 by a cap of 100. The sum is made in 64 bits so it cannot overflow before the cap
  // applies.
  data.Gems = static_cast<int>(
      std::min<int64_t>(static_cast<int64_t>(data.Gems) - static_cast<int64_t>(hard.delta), Config().gemCap));
  CheckGemsFull();
  CheckDiscount();
}

void PiggyBankService::OnEnergyUpdated(const EnergyUpdatedSignal& signal) {
  if (signal.Diff >= 0 || !IsFeatureUnlocked()) return;
  PiggyBankData& data = Record();
  const int before = ItemCount();
  data.EnergyCount = static_cast<int>(std::min<int64_t>(
      static_cast<int64_t>(data.EnergyCount) - static_cast<int64_t>(signal.Diff), Config().MaxEnergy()));
  const int after = ItemCount();
  // The event reports a changed item count, not each bit of energy: at 100 per item and with room
  // below the maximum, 190 to 205 raises it, 205 to 220 does not. The notification flag needs a
  // gain.
  if (after != before) OnCanOpenStateChanged.Invoke();
  if (after > before) {
    if (NotificationFlagService* flags = NotificationFlagService::TryGet())
      flags->SetFlag(PIGGY_BANK_NOTIFICATION);
    CheckDiscount();
  }
}

void PiggyBankService::OnCityPopupTabChanged(const CityPopupTabChangedSignal& signal) {
  if (signal.PreviousTab != CityPopupTab::PiggyBank) return;
  PiggyBankData& data = Record();
  // Leaving the tab counts the whole energy as claimed, however far ClaimEnergy had come.
  data.ClaimedEnergyCount = data.EnergyCount;
}

void PiggyBankService::CheckGemsFull() {
  PiggyBankData& data = Record();
  // Written while unset, so later spending on a full bank does not move the date.
  if (data.GemsFilledTimestamp < 0 && IsGemsFull()) data.GemsFilledTimestamp = Now();
}

void PiggyBankService::CheckDiscount() {
  PiggyBankData& data = Record();
  // Gems and energy can fill in either order, so both handlers call this and the later one passes.
  // A stored timestamp stops a second start.
  if (IsDiscountUsed() || !IsGemsFull() || !IsRewardsFull() || data.AllFilledTimestamp >= 0) return;
  data.AllFilledTimestamp = Now();
  OnDiscountStateChanged.Invoke();
  StartDiscountWaiter();
}

void PiggyBankService::StartDiscountWaiter() {
  // One waiter at a time: a new one replaces the running one.
  waiter_.Cancel();
  waiter_ = platform::async::CancellationTokenSource();
  RunDiscountWaiter(waiter_.Token()).Forget();
}

platform::async::Task<> PiggyBankService::RunDiscountWaiter(platform::async::CancellationToken token) {
  const PiggyBankData& data = Record();
  const int64_t now = Now();
  if (IsDiscountUsed() || data.AllFilledTimestamp < 0 || IsSpender() || DiscountEndDate() < now) co_return;
  // Sleeps to the next edge of the window. Filled on day 10 with a threshold of 2 days and a
  // duration of 3, it wakes on day 12 and again on day 15, where the remaining wait is 0 and the
  // chain ends.
  const int64_t wait = now < DiscountStartDate() ? DiscountStartDate() - now : DiscountEndDate() - now;
  if (wait <= 0) co_return;
  // Real time, polled each frame: the window is on the calendar, so neither a paused game nor long
  // frames may stretch it.
  co_await platform::async::Delay(platform::TimeSpan::FromSeconds(static_cast<double>(wait)),
                                  platform::async::DelayType::Realtime, platform::Timing::Update, token);
  // A replaced waiter must stop here: going on would raise the event again and cancel its
  // successor.
  if (token.IsCancellationRequested()) co_return;
  OnDiscountStateChanged.Invoke();
  StartDiscountWaiter();
}

bool PiggyBankService::IsSpender() const {
  return Hook<IPurchaseHistoryHook>::Get().IsSpender();
}

int64_t PiggyBankService::Now() {
  const ITimeProvider* time = TimeProviderStatic::TryGet();
  return time != nullptr ? time->GetTime().ToUnixTimeSeconds() : 0;
}

}  // namespace hollin
