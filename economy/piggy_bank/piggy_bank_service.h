#pragma once
// The piggy bank: spent gems (always) and spent energy (once the piggy bank perk is unlocked) fill it;
// each full itemEnergyRequirement of energy earns one reward item, drawn in the fixed order of the
// record's seed over the config's pool, so the same bank always shows the same items. Opening it (by a
// key or a purchase) hands the contents to the opening's screens and replaces it by a fresh bank.
//
// A non-spender whose bank becomes full for the first time gets a time-limited discount after a waiting
// period, once per lifetime. One discount waiter runs on the frame clock; starting another cancels it,
// so each change of the window raises OnDiscountStateChanged once.
//
// The record is the save document's "piggyBankData", changed in place. Saving stays locked from the
// start of a grant until the fresh bank is in place; a grant cut by disposal leaves both as they are
// (the game is reloading). Disposal cancels the waiter and the grant and drops the subscriptions.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/services/abstract_service.h"
#include "platform/async/cancellation.h"
#include "platform/engine/event.h"
#include "ui/notifications/notification_flag_service.h"

namespace hollin {

class PiggyBankConfig;
class SignalBus;
struct CityPopupTabChangedSignal;
struct CurrencyUpdatedSignal;
struct EnergyUpdatedSignal;
struct PiggyBankData;

class PiggyBankService final : public AbstractService<PiggyBankService> {
 public:
  static constexpr std::string_view PIGGY_BANK_NOTIFICATION =
      NotificationFlagService::PIGGY_BANK_NOTIFICATION;
  static constexpr const char* SAVE_KEY = "piggyBankData";
  static constexpr const char* DISCOUNT_USED_KEY = "piggybankdiscountused";
  static constexpr const char* PERK = "PiggyBankPerk";
  static constexpr const char* REWARD_ACTION = "piggybankreward";

  PiggyBankService();
  ~PiggyBankService() override;

  platform::async::Task<> Start() override;
  void Dispose() override;

  const PiggyBankConfig& Config() const;
  const PiggyBankData& Data() const;

  int ItemCount() const;
  // The template ids of the earned items, in the bank's fixed order.
  std::vector<std::string> Items() const;
  bool CanOpen() const { return !Items().empty(); }
  bool IsFeatureUnlocked() const;
  bool IsGemsFull() const;
  bool IsRewardsFull() const;
  bool IsDiscountUsed() const;
  // Days with fractions since the timestamp; 0 while it is not set.
  double DaysSinceGemsFull() const;
  double DaysSinceFull() const;
  // Unix seconds.
  int64_t DiscountStartDate() const;
  int64_t DiscountEndDate() const;
  // The discount test; stores its answer in the record.
  bool IsDiscounted();

  // Does nothing unless CanOpen.
  void Open(bool openedByPurchase);
  platform::async::Task<> GrandRewards();
  void ConfirmPendingIapPurchase();
  void Reset(bool keepGems);
  // The bank's tab has shown `energy` more of the bank's energy filled in.
  void ClaimEnergy(int energy);
  // Answers whether the purchase of `productId` passed; events of other products are not answered.
  platform::async::Task<bool> PurchaseKey(const std::string& productId);

  bool IsIapPurchase() const { return isIapPurchase_; }
  const std::string& InAppBundleId() const { return inAppBundleId_; }

  // Opened by purchase.
  platform::Event<bool> OnOpened;
  platform::Event<> OnCanOpenStateChanged;
  platform::Event<> OnDiscountStateChanged;

 private:
  void OnCurrencyUpdated(const CurrencyUpdatedSignal& signal);
  void OnEnergyUpdated(const EnergyUpdatedSignal& signal);
  void OnCityPopupTabChanged(const CityPopupTabChangedSignal& signal);
  void CheckGemsFull();
  void CheckDiscount();
  void StartDiscountWaiter();
  platform::async::Task<> RunDiscountWaiter(platform::async::CancellationToken token);
  bool IsSpender() const;
  static int64_t Now();
  PiggyBankData& Record();

  const PiggyBankConfig* config_ = nullptr;
  PiggyBankData* data_ = nullptr;
  std::unique_ptr<PiggyBankData> fresh_;
  SignalBus* signalBus_ = nullptr;
  platform::async::CancellationTokenSource lifetime_;
  platform::async::CancellationTokenSource waiter_;
  bool isIapPurchase_ = false;
  std::string inAppBundleId_;
};

}  // namespace hollin
