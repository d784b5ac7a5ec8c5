/*
 * Decides whether a returning player gets a gift and schedules the popup for it. The constructor
 * fills in the inputs the caller left empty; Execute reads them, compares the time away with the
 * cooldown and hands the config to OpenGiftPopup. That sums the gifts, builds the inbox entry and
 * schedules it, with tracking attached to the popup's end.
 */
#include "ui/welcome_back/try_show_welcome_back_command.h"

#include <memory>

#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/time/time_provider_static.h"
#include "messaging/i_inbox_popup_hook.h"
#include "save/game_data/game_data_service.h"
#include "save/remote_config/remote_config_service.h"
#include "ui/interruptions/gameplay_interruption_service.h"
#include "ui/localization/localization_service.h"
#include "ui/welcome_back/welcome_back_gift_config.h"

namespace hollin {

namespace {

// Fills only the empty members, so a caller can replace one source and keep the others. Services
// are looked up inside the lambdas, when Execute calls them, so the command can be built before
// they exist.
WelcomeBackInputs FromRegistry(WelcomeBackInputs inputs) {
  if (!inputs.utcMarkOnLoading) {
    inputs.utcMarkOnLoading = [] {
      const GameDataService* save = GameDataService::TryGet();
      return save != nullptr ? save->GameDataUtcMarkOnLoading() : int64_t{0};
    };
  }
  if (!inputs.now) {
    inputs.now = [] {
      const ITimeProvider* time = TimeProviderStatic::TryGet();
      // A time of 0 makes the elapsed time negative for a real mark, which ends in no gift unless
      // the cooldown is negative too.
      return time != nullptr ? time->GetTime().ToUnixTimeSeconds() : int64_t{0};
    };
  }
  if (!inputs.remoteInt) {
    inputs.remoteInt = [](std::string_view key, int32_t fallback) {
      const RemoteConfigService* remote = RemoteConfigService::TryGet();
      return remote != nullptr ? remote->GetIntValue(key, fallback) : fallback;
    };
  }
  if (!inputs.config) {
    inputs.config = []() -> const WelcomeBackGiftConfig* {
      return ConfigService::LoadIfPresent<WelcomeBackGiftConfig>();
    };
  }
  if (!inputs.localize) {
    inputs.localize = [](std::string_view key) {
      const LocalizationService* texts = LocalizationService::TryGet();
      return texts != nullptr ? texts->GetLocalizedText(key) : std::string(key);
    };
  }
  return inputs;
}

}  // namespace

TryShowWelcomeBackCommand::TryShowWelcomeBackCommand(WelcomeBackInputs inputs)
    : inputs_(FromRegistry(std::move(inputs))) {}

void TryShowWelcomeBackCommand::Execute() {
  const int64_t mark = inputs_.utcMarkOnLoading();
  const int64_t elapsedSeconds = inputs_.now() - mark;
  const int32_t cooldownMinutes = inputs_.remoteInt(COOLDOWN_KEY, DEFAULT_COOLDOWN_MINUTES);
  // With a mark of 0 the elapsed time would be the whole Unix time, and a new player would pass
  // the cooldown.
  if (mark < 1) return;
  // The division keeps fractions: at 30240 minutes, exactly 1814400 seconds away is still too
  // short, and 1814401 is enough.
  if (static_cast<double>(elapsedSeconds) / 60.0 <= static_cast<double>(cooldownMinutes)) return;
  const WelcomeBackGiftConfig* config = inputs_.config();
  if (config == nullptr) {
    Log::Error("TryShowWelcomeBackCommand: no WelcomeBackGiftConfig; no welcome-back gift.");
    return;
  }
  OpenGiftPopup(*config);
}

void TryShowWelcomeBackCommand::OpenGiftPopup(const WelcomeBackGiftConfig& config) {
  // The sums are members, so they are reset here to keep a second Execute from adding to the
  // first. Gifts of soft 100, hard 5 and soft 50 give scAmount_ 150 and hcAmount_ 5.
  hcAmount_ = 0;
  scAmount_ = 0;
  for (std::size_t i = 0; i < config.gifts.size(); ++i) {
    const GiftRewardConfig& gift = config.gifts[i];
    int* sum = gift.currencyType == CurrencyType::SoftCurrency   ? &scAmount_
               : gift.currencyType == CurrencyType::HardCurrency ? &hcAmount_
                                                                 : nullptr;
    // Other currencies are skipped before the sign check, so a negative amount there is not
    // logged.
    if (sum == nullptr) continue;
    if (gift.amount < 0) {
      Log::Error("WelcomeBackGiftConfig: gifts[{0}].amount is negative ({1}); it counts as 0.", i,
                 gift.amount);
      continue;
    }
    *sum += gift.amount;
  }

  InboxDataEntry entry;
  entry.titleKey = TITLE_KEY;
  entry.rawBody = inputs_.localize(DESCRIPTION_KEY);
  entry.rewards.hardCurrency = hcAmount_;
  entry.rewards.softCurrency = scAmount_;
  std::shared_ptr<IGameplayInterruptCommand> popup =
      Hook<IInboxPopupHook>::Get().CreateShowInboxPopupCommand(entry, ACTION_TAG);
  GameplayInterruptionService* interruptions = GameplayInterruptionService::TryGet();
  if (popup == nullptr || interruptions == nullptr) return;

  // The handler gets copies of the amounts, so it does not need this command to be alive when the
  // popup finishes.
  const int hc = hcAmount_;
  const int sc = scAmount_;
  // Attached before scheduling, because the pointer is moved away below and the popup could
  // otherwise finish unheard.
  popup->OnFinished += platform::Event<>::Handler::FromLambda([hc, sc] {
    Hook<ITrackingHook>::Get().TrackEvent(
        TRACKING_EVENT, {{"hcamount", std::to_string(hc)}, {"scamount", std::to_string(sc)}});
  });
  interruptions->ScheduleInterruption(std::move(popup)).Forget();
}

}  // namespace hollin
