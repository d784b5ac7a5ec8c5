/*
 * Puts the balances to work for the game: it loads them from the save, passes gains and spends on
 * to CurrencyManager, and adds sounds, tracking and popups. Start builds the manager, fills it
 * from the document and registers the callback that writes the balances back before serialization;
 * Dispose undoes this. A spend runs from TryDeduct to Spend, directly or by way of the
 * confirmation popup, and ends in a callback or in HandleShortfall. Balance and cap queries read 0
 * while there is no manager.
 */
#include "economy/currency/currency_service.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "economy/currency/currencies_config.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/legacy_currency_data.h"
#include "economy/currency/show_purchase_failure_popup_command.h"
#include "economy/doobering/doobering_service.h"
#include "frame/configs/config_service.h"
#include "frame/features/feature_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_board/saves/saved_record_reader.h"
#include "platform/engine/application.h"
#include "platform/engine/json.h"
#include "platform/engine/text/strings.h"
#include "save/game_data/game_data.h"
#include "save/game_data/game_data_records.h"
#include "save/game_data/game_data_service.h"
#include "save/remote_config/remote_config_service.h"
#include "shop/i_shop_scene_hook.h"
#include "ui/audio/audio_service.h"
#include "ui/popups/popups_scene_controller.h"
#include "ui/popups/show_error_popup_command.h"

namespace hollin {
namespace {

namespace json = platform::json;
using Currencies = GameConstants::Currencies;

constexpr std::string_view CONFIRM_TITLE_KEY = "generic_warning_attention";
constexpr std::string_view CONFIRM_CONTENT_KEY = "currency_confirm_spend_popup_desc";
constexpr std::string_view CANCEL_KEY = "generic_cancel";

}  // namespace

CurrencyService::CurrencyService() = default;

CurrencyService::~CurrencyService() {
  if (manager_) Dispose();
}

// Data goes in before the save callback is registered, so a save can't pick up a manager that has
// not been filled yet. Needs the save, config and signal bus services to be there already; only
// the doobering service is optional, and without it visual balances equal the stored ones.
platform::async::Task<> CurrencyService::Start() {
  save_ = &GameDataService::Get();
  config_ = &ConfigService::Get().Load<CurrenciesConfig>();
  SignalBus& bus = SignalBusService::Get().SignalBus();
  manager_ = std::make_unique<CurrencyManager>(config_->currenciesSetup, bus, bus.SubscriptionInitializer());
  if (DooberingService* doobering = DooberingService::TryGet())
    manager_->ActivateVisualsManager(doobering->Manager(), doobering->TargetsManager());
  InitialisePlayerData(save_->Data());
  save_->RegisterBeforeSerialize(SAVE_PACKER_NAME, [this](GameData& data) {
    if (manager_) data.SetRecord(SAVE_KEY, json::ToValue(manager_->currencyData));
  });
  return {};
}

void CurrencyService::Dispose() {
  // Unregisters only from the save service that is still the current one; after a replacement
  // save_ may point to an object that is gone, so it is compared and not used.
  if (save_ != nullptr && GameDataService::TryGet() == save_)
    save_->UnregisterBeforeSerialize(SAVE_PACKER_NAME);
  save_ = nullptr;
  if (manager_) manager_->Dispose();
  manager_.reset();
  AbstractService::Dispose();
}

// A null record, one without the list and one of the wrong shape all lead to starting balances,
// but the wrong shape is set aside first, before SetRecord below puts a new record under the same
// key.
void CurrencyService::InitialisePlayerData(GameData& data) {
  // A new document holds an empty record: only a record with its list is a player's.
  bool saved = false;
  const json::Value* record = data.FindRecord(SAVE_KEY);
  if (record != nullptr && !record->is_null()) {
    if (!record->is_object()) {
      data.SetAsideUnreadable(SAVE_KEY, "field 'currencyData': expected an object");
    } else if (auto list = record->find("currencies"); list != record->end()) {
      if (list->is_array()) {
        saved = true;
      } else {
        data.SetAsideUnreadable(SAVE_KEY, "field 'currencyData.currencies': expected a list");
      }
    }
  }
  if (saved) {
    manager_->SetData(
        ReadSavedRecordWithList(*record, &CurrencyData::currencies, "currencies", "CurrencyService"));
  } else {
    manager_->InitializeNewPlayerData();
    ApplyStartingGemsOverride();
    data.SetRecord(SAVE_KEY, json::ToValue(manager_->currencyData));
  }
  // Runs last, so a legacy amount replaces whatever was loaded or granted: starting gems of 20 and
  // a legacy amount of 150 give 150.
  MigrateLegacyRecord(data, LEGACY_HARD_CURRENCY_KEY, Currencies::HARD);
  MigrateLegacyRecord(data, LEGACY_SOFT_CURRENCY_KEY, Currencies::SOFT);
}

// Scales the configured starting gems by a remote factor: 20 times "1.5" gives 30, and 5 times
// "0.5" is 2.5 and rounds to 2. Runs for new balances only, since it overwrites the hard currency.
void CurrencyService::ApplyStartingGemsOverride() {
  const RemoteConfigService* remote = RemoteConfigService::TryGet();
  if (remote == nullptr || !remote->HasKey(STARTING_HC_MULTIPLIER_KEY)) return;
  const std::string value = remote->GetStringValue(STARTING_HC_MULTIPLIER_KEY);
  const std::string_view text = platform::Trim(value);
  const int initial = config_->currenciesSetup.GetConfig(Currencies::HARD).initialValue;
  float multiplier = 0;
  // from_chars skips no leading blanks, hence the trim, and stops at the first character that
  // doesn't fit, hence the end check: "2x" is refused. It also accepts "inf" and "nan", which
  // isfinite turns away.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), multiplier);
  const bool number = error == std::errc() && end == text.data() + text.size() && std::isfinite(multiplier);
  double gems = number ? static_cast<double>(multiplier) * initial : 0;
  // The range is checked as a double before the cast, because converting a value outside int is
  // undefined.
  if (!number || multiplier < 0 || gems > INT_MAX) {
    Log::Error(
        "CurrencyService: the remote value {0} '{1}' is not a finite number of 0 or more within the "
        "balance's "
        "range; the starting gems stay {2}",
        STARTING_HC_MULTIPLIER_KEY, text, initial);
    gems = initial;
  }
  // Halves go to the even neighbour.
  manager_->currencyData.SetCurrency(Currencies::HARD, static_cast<int>(std::nearbyint(gems)));
}

void CurrencyService::MigrateLegacyRecord(GameData& data, const char* key, const char* currencyId) {
  // Only saves from before "currencyData" have the record: its absence, or the null an older build wrote
  // for a record it never made, is the usual case, not news.
  const json::Value* saved = data.FindRecord(key);
  if (saved == nullptr || saved->is_null()) return;
  std::optional<LegacyCurrencyData> legacy = ReadSavedRecord<LegacyCurrencyData>(data, key);
  // The migrated flag keeps a later start from laying the old amount over a balance that has
  // changed since.
  if (!legacy || legacy->migrated) return;
  if (legacy->amount > 0) manager_->currencyData.SetCurrency(currencyId, legacy->amount);
  legacy->amount = 0;
  legacy->migrated = true;
  // Only the legacy record is written here; the balance gets into the document through the
  // callback registered in Start.
  data.SetRecord(key, json::ToValue(*legacy));
}

int CurrencyService::GetBalance(std::string_view currencyId) const {
  return manager_ ? manager_->Get(currencyId) : 0;
}

bool CurrencyService::IsEnough(std::string_view currencyId, int amountNeeded) const {
  return GetBalance(currencyId) >= amountNeeded;
}

int CurrencyService::GetCapValue(std::string_view currencyId) const {
  return manager_ ? manager_->GetCapValue(currencyId) : 0;
}

// The largest gain that still fits: cap 100 and balance 95 give 5, balance 120 gives 0. Without a
// cap the limit is INT_MAX; the 64-bit subtraction keeps a negative balance from overflowing
// before the clamp.
int CurrencyService::GetAmountToReachCap(std::string_view currencyId) const {
  const long long cap = GetCapValue(currencyId);
  const long long limit = cap != 0 ? cap : INT_MAX;
  return static_cast<int>(std::clamp<long long>(limit - GetBalance(currencyId), 0, INT_MAX));
}

// An id without a setup gets the default setup's empty icon; the same goes for the two getters
// below.
platform::SpriteReference CurrencyService::GetIcon(std::string_view currencyId) const {
  return config_ ? config_->currenciesSetup.GetConfig(currencyId).icon : platform::SpriteReference{};
}

platform::SpriteReference CurrencyService::GetRewardIcon(std::string_view currencyId) const {
  return config_ ? config_->currenciesSetup.GetConfig(currencyId).rewardIcon : platform::SpriteReference{};
}

platform::SpriteReference CurrencyService::GetShopItemIcon(std::string_view currencyId) const {
  return config_ ? config_->currenciesSetup.GetConfig(currencyId).shopItemIcon : platform::SpriteReference{};
}

std::string CurrencyService::GetInlineIconSpriteName(std::string_view currencyId) const {
  return config_ ? config_->GetInfo(currencyId).InlineIconSpriteName() : std::string();
}

void CurrencyService::CheckAction(std::string_view action) const {
  if (platform::Application::isDevelopmentBuild() && platform::IsNullOrWhiteSpace(action))
    Log::Error(ACTION_NOT_ASSIGNED);
}

void CurrencyService::Add(std::string_view currencyId, int amount, std::string_view action,
                          const platform::Ptr<platform::Transform>& dooberFrom) {
  CheckAction(action);
  // The manager refuses what is not positive; the game's grants are only ignored.
  if (amount <= 0 || !manager_) return;
  manager_->Add(currencyId, amount, dooberFrom);
  TrackBalanceChange(currencyId, amount, action);
}

void CurrencyService::TryDeduct(std::string_view currencyId, int amount, std::string_view action,
                                std::optional<CurrencyDeductOptions> options) {
  const std::string id(currencyId);
  // Something free counts as bought: the confirm callback runs without sound, tracking or a look
  // at the manager.
  if (amount < 1) {
    if (options && options->confirmCallback) options->confirmCallback();
    return;
  }
  if (!manager_) return;
  // Affordability comes before the confirmation, so the player is not asked about a spend that
  // can't be paid.
  if (!manager_->IsEnough(id, amount)) {
    HandleShortfall(id, amount, options);
    return;
  }
  const bool askAllowed =
      !Hook<ITutorialHook>::Get().IsTutorialRunning() && !(options && options->ignoreThreshold);
  const int threshold = config_->GetInfo(id).spendAmountConfirmationThreshold;
  // With a threshold of 50, a spend of 50 asks and one of 49 goes straight through; a running
  // tutorial never asks.
  if (askAllowed && threshold > 0 && amount >= threshold) {
    ShowConfirmPopup(id, amount, std::string(action), options);
    return;
  }
  Spend(id, amount, std::string(action), options);
}

// Does the payment with no threshold check, since the confirm button calls it too and a check
// would open the popup again. The callback comes last, when the balance is already reduced.
void CurrencyService::Spend(const std::string& currencyId, int amount, const std::string& action,
                            const std::optional<CurrencyDeductOptions>& options) {
  CheckAction(action);
  if (!manager_ || !manager_->Deduct(currencyId, amount)) {
    // Only after a confirmation: the balance fell meanwhile, so nothing was paid.
    HandleShortfall(currencyId, amount, options);
    return;
  }
  PlayDeductSound(currencyId);
  TrackBalanceChange(currencyId, -amount, action);
  if (options && options->confirmCallback) options->confirmCallback();
}

// Without options a shortfall is silent. The popup is left for options that neither ignore the
// shortfall nor bring a callback of their own.
void CurrencyService::HandleShortfall(const std::string& currencyId, int amount,
                                      const std::optional<CurrencyDeductOptions>& options) {
  if (!options || options->ignoreNotEnoughCallback) return;
  if (options->notEnoughCallback) {
    options->notEnoughCallback();
    return;
  }
  HandleNotEnoughCurrencyPopup(currencyId, amount);
}

void CurrencyService::ShowConfirmPopup(const std::string& currencyId, int amount, const std::string& action,
                                       const std::optional<CurrencyDeductOptions>& options) {
  PopupsSceneController* popups = PopupsSceneController::Get();
  if (popups == nullptr) {
    // Failing to ask counts as a refusal: the spend is cancelled, not made without consent.
    Log::Error(
        "CurrencyService: the spend of {0} {1} needs the player's confirmation, but the popups scene does "
        "not "
        "exist; nothing is spent",
        amount, currencyId);
    if (options && options->cancelCallback) options->cancelCallback();
    return;
  }
  GenericPopupConfig popup;
  popup.titleText = LocalizePopupText(CONFIRM_TITLE_KEY);
  // The currency's name is looked up by its lower-case id, so "HardCurrency" needs the key
  // "generic_hardcurrency".
  popup.contentText = LocalizePopupText(
      CONFIRM_CONTENT_KEY,
      {std::to_string(amount), LocalizePopupText("generic_" + platform::ToLowerInvariant(currencyId))});
  GenericPopupConfig::ButtonConfig confirm;
  confirm.text = LocalizePopupText(BUTTON_LABEL_CONFIRM);
  confirm.type = PopupButton::Type::Negative;
  // The service of this run, if it is still there once the popup has closed.
  confirm.postCloseAction = [currencyId, amount, action, options] {
    if (CurrencyService* service = CurrencyService::TryGet())
      service->Spend(currencyId, amount, action, options);
  };
  GenericPopupConfig::ButtonConfig cancel;
  cancel.text = LocalizePopupText(CANCEL_KEY);
  cancel.type = PopupButton::Type::Regular;
  if (options && options->cancelCallback) cancel.postCloseAction = options->cancelCallback;
  AddConfirmationButtons(popup, std::move(confirm), std::move(cancel));
  popups->ShowSimplePopup(std::move(popup));
}

void CurrencyService::PlayDeductSound(std::string_view currencyId) const {
  AudioService* audio = AudioService::TryGet();
  if (audio == nullptr) return;
  if (currencyId == Currencies::HARD) {
    audio->PlaySound(Sound::accent_hc_spend);
  } else if (currencyId == Currencies::SOFT) {
    audio->PlaySound(Sound::accent_sc);
  }
}

// Must be called after the change, as it reads the balance itself; a spend passes a negative diff.
void CurrencyService::TrackBalanceChange(std::string_view currencyId, int diff,
                                         std::string_view action) const {
  Hook<ITrackingHook>::Get().TrackEvent(TRACKING_EVENT, {{"currencytype", std::string(currencyId)},
                                                         {"diff", std::to_string(diff)},
                                                         {"balance", std::to_string(GetBalance(currencyId))},
                                                         {"action", std::string(action)}});
}

void CurrencyService::HandleNotEnoughCurrencyPopup(std::string_view currencyId, int amount) {
  const CurrencyType type = CurrencyTypeHelper::ToCurrencyType(currencyId);
  if (type != CurrencyType::SoftCurrency && type != CurrencyType::HardCurrency) return;
  // No shop, no popup: its action leads to the shop, so it isn't offered while that feature is
  // off.
  const FeatureService* features = FeatureService::TryGet();
  if (features == nullptr || !features->IsFeatureEnabled(SHOP_FEATURE)) return;
  const ShopSection section =
      type == CurrencyType::HardCurrency ? ShopSection::HardCurrency : ShopSection::SoftCurrency;
  // Copied into a string that the callback can hold, since the callback may outlive this call.
  const std::string detail(platform::EnumName(type));
  ShowPurchaseFailurePopupCommand(type, amount, [detail, section] {
    Hook<IShopSceneHook>::Get().OpenShop(ShopTapSource::NotEnoughCurrencyFlow, detail, section);
  }).Execute();
}

}  // namespace hollin
