#pragma once
// The game's only way to change currency balances. Gains are positive and tagged with an action for
// analytics; spends go through TryDeduct, which may ask the player to confirm a large spend, plays the
// spend sound, and on a shortfall calls back or opens the not-enough popup that leads to the shop. A
// spend's outcome reaches the caller only through its options' callbacks: the confirm callback runs
// only when the currency was spent, the cancel callback when the player declined the confirmation or it
// was closed or replaced unanswered.
//
// Start sets up a new player's balances (with the remote multiplier on the starting gems), hands the
// saved record to the one CurrencyManager, moves the two legacy records once, and registers the
// pre-save packer of "currencyData". Started after the doobering service and before the services that
// grant or spend.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "economy/currency/currency_deduct_options.h"
#include "economy/currency/currency_type.h"
#include "frame/services/abstract_service.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/ptr.h"

namespace platform {
class Transform;
}

namespace hollin {

class CurrenciesConfig;
class CurrencyManager;
class GameData;
class GameDataService;

class CurrencyService final : public AbstractService<CurrencyService> {
 public:
  static constexpr const char* SAVE_KEY = "currencyData";
  static constexpr const char* LEGACY_HARD_CURRENCY_KEY = "hardCurrency";
  static constexpr const char* LEGACY_SOFT_CURRENCY_KEY = "softCurrency";
  static constexpr const char* STARTING_HC_MULTIPLIER_KEY = "starting_hc_multiplier";
  static constexpr const char* SAVE_PACKER_NAME = "CurrencyService";
  static constexpr const char* ACTION_NOT_ASSIGNED = "Currency action parameter was not assigned";
  static constexpr const char* TRACKING_EVENT = "currencybalancechange";
  static constexpr const char* SHOP_FEATURE = "Shop";

  CurrencyService();
  ~CurrencyService() override;

  platform::async::Task<> Start() override;
  // Disposes the manager (its late-subscriber state goes), then the service.
  void Dispose() override;

  int GetBalance(std::string_view currencyId) const;
  bool IsEnough(std::string_view currencyId, int amountNeeded) const;
  // 0: none.
  int GetCapValue(std::string_view currencyId) const;
  // max(0, cap − balance); 2147483647 − balance without a cap.
  int GetAmountToReachCap(std::string_view currencyId) const;
  platform::SpriteReference GetIcon(std::string_view currencyId) const;
  platform::SpriteReference GetRewardIcon(std::string_view currencyId) const;
  platform::SpriteReference GetShopItemIcon(std::string_view currencyId) const;
  // Empty when not set.
  std::string GetInlineIconSpriteName(std::string_view currencyId) const;

  // A gain; an amount ≤ 0 is ignored. `dooberFrom` is where it flies from (may be empty: it counts up).
  void Add(std::string_view currencyId, int amount, std::string_view action,
           const platform::Ptr<platform::Transform>& dooberFrom = {});
  // A spend by the rules above; returns at once, the options' callbacks tell the outcome.
  void TryDeduct(std::string_view currencyId, int amount, std::string_view action,
                 std::optional<CurrencyDeductOptions> options = std::nullopt);
  // The not-enough popup of coins and gems while the shop is on; nothing otherwise.
  void HandleNotEnoughCurrencyPopup(std::string_view currencyId, int amount);

  // The manager the balances live in; null before Start.
  CurrencyManager* Manager() const { return manager_.get(); }
  const CurrenciesConfig* Config() const { return config_; }

 private:
  void InitialisePlayerData(GameData& data);
  void ApplyStartingGemsOverride();
  void MigrateLegacyRecord(GameData& data, const char* key, const char* currencyId);
  void Spend(const std::string& currencyId, int amount, const std::string& action,
             const std::optional<CurrencyDeductOptions>& options);
  void HandleShortfall(const std::string& currencyId, int amount,
                       const std::optional<CurrencyDeductOptions>& options);
  void ShowConfirmPopup(const std::string& currencyId, int amount, const std::string& action,
                        const std::optional<CurrencyDeductOptions>& options);
  void CheckAction(std::string_view action) const;
  void PlayDeductSound(std::string_view currencyId) const;
  void TrackBalanceChange(std::string_view currencyId, int diff, std::string_view action) const;

  const CurrenciesConfig* config_ = nullptr;
  std::unique_ptr<CurrencyManager> manager_;
  GameDataService* save_ = nullptr;
};

}  // namespace hollin
