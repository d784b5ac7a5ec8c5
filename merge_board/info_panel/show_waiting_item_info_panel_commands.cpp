/*
 * Fills the bottom panel for items that are waiting, either behind a time lock or inside a bubble.
 * Each Execute finds the panel on the current board, clears it, sets the texts, registers buttons
 * that act through the scene controller, and starts an animation that keeps the countdown text
 * current. A time-locked item leads to one of three panels: a notice that another unlock is
 * running, a start button, or the ways to skip a running unlock. The animation callbacks find the
 * panel again at each use and hold copies of what they need, because they run after Execute has
 * returned.
 */
#include "merge_board/info_panel/show_waiting_item_info_panel_commands.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/time/time_formatter_letters.h"
#include "merge_board/commands/item_bubble_event.h"
#include "merge_board/configs/skip_time_lock_cost_configuration.h"
#include "merge_board/info_panel/action_button.h"
#include "merge_board/info_panel/action_tool_view.h"
#include "merge_board/info_panel/show_regular_item_info_panel_command.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "merge_board/time_locks/time_lock_commands.h"
#include "merge_engine/configs/bonus/special_bubble_configuration.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/modules/module_utilities.h"
#include "platform/canvas/text.h"
#include "platform/engine/text/format.h"
#include "platform/engine/text/strings.h"
#include "ui/localization/i_localized_text_provider.h"
#include "ui/localization/loca_key_override_custom_property.h"

namespace hollin {

namespace {

std::string Localized(const std::string& key, const std::vector<std::string>& values = {}) {
  return Hook<ILocalizedTextProvider>::Get().GetLocalizedText(key, values);
}

// The override key when the designers gave one, else the fallback.
std::string KeyOr(const std::string& override, const char* fallback) {
  // An override made only of blanks counts as missing. The result is a new string, so the fallback
  // pointer has to stay valid only for the length of this call.
  return platform::IsNullOrWhiteSpace(override) ? fallback : override;
}

// Looked up at every use and never stored, so a countdown step that finds no board or view gets
// null and skips its work.
ActionToolView* PanelOnScreen() {
  MergeSceneController* board = MergeSceneController::Get();
  MergeSceneView* view = board != nullptr ? board->View() : nullptr;
  return view != nullptr ? view->actionToolView.get() : nullptr;
}

// A missing button or label reads as empty text, which lets callers pass on the result of a
// registration unchecked.
std::string LabelText(const ActionButton* button) {
  return button != nullptr && button->buttonLabel ? button->buttonLabel->text() : std::string();
}

void SetLabelText(ActionButton* button, const std::string& text) {
  if (button != nullptr && button->buttonLabel) button->buttonLabel->set_text(text);
}

std::string FormatTime(double seconds, const CountdownLabelConfig& config) {
  return TimeFormatterLetters::Current()->FormattedString(platform::TimeSpan::FromSeconds(seconds), config);
}

}  // namespace

CountdownLabelConfig ShowTimeLockedItemInfoPanelCommand::StartButtonTimeConfig() {
  CountdownLabelConfig config;
  config.Depth = 1;
  // In .NET number patterns "#.#" keeps at most one decimal and drops a zero one: 1.5 stays 1.5
  // and 2.0 becomes 2.
  config.CustomDecimalFormatting = "#.#";
  config.RemoveZeroValues = true;
  return config;
}

CountdownLabelConfig ShowTimeLockedItemInfoPanelCommand::TitleTimeConfig() {
  CountdownLabelConfig config;
  config.Depth = 2;
  config.RemoveZeroValues = true;
  return config;
}

// Uses timeLeftKey_, which Execute sets, so it must not be called before that.
std::string ShowTimeLockedItemInfoPanelCommand::TimerTitle(int seconds) const {
  return Localized(timeLeftKey_, {FormatTime(seconds, TitleTimeConfig())});
}

void ShowTimeLockedItemInfoPanelCommand::UpdateLabels(int seconds, ActionButton* unlock,
                                                      const std::string& prefix) const {
  // The cost is worked out anew from the seconds left, so the label follows the price as the
  // countdown runs.
  const int cost = ConfigService::Get().Load<SkipTimeLockCostConfiguration>().GetTimeLockSkipCost(seconds);
  // The text is rebuilt from the prefix saved at the start. Reading the label back instead would
  // append each new cost to the one before: after a step from 5 to 4 it would show both numbers.
  SetLabelText(unlock, ShowRegularItemInfoPanelCommand::CostLabel(prefix, cost));
  if (ActionToolView* tool = PanelOnScreen()) tool->SetTitle(TimerTitle(seconds));
}

void ShowTimeLockedItemInfoPanelCommand::Execute() {
  ActionToolView* tool = PanelOnScreen();
  TimeLockComponent* lock = item_ != nullptr ? item_->GetComponent<TimeLockComponent>() : nullptr;
  if (tool == nullptr || lock == nullptr) return;
  const auto* config = dynamic_cast<const MergeItemConfig*>(item_->ItemConfig());
  const auto* overrides =
      config != nullptr ? config->GetCustomProperty<LocaKeyOverrideCustomProperty>() : nullptr;
  const LocaKeyOverrideCustomProperty none;
  const LocaKeyOverrideCustomProperty& keys = overrides != nullptr ? *overrides : none;
  // Set before any title is made and before the command is copied for the animation; a copy taken
  // earlier would carry no chosen key.
  timeLeftKey_ = KeyOr(keys.timeLockTitleOverride, TIME_LEFT_KEY);

  const std::string title = Localized(KeyOr(keys.titleKeyOverride, item_->TemplateId().c_str()));
  // The second test rules out this item's own unlock, so the notice appears only when some other
  // item is being unlocked.
  const bool anotherRuns = IsManualUnlockRunning() && !lock->isUnlocking;
  tool->Clear();
  // Only one manual unlock may run at a time, so this panel offers no button.
  if (anotherRuns) {
    tool->SetLabels(Localized(ONE_ONLY_KEY), title);
    return;
  }

  if (!lock->isUnlocking) {
    const float duration = config != nullptr ? config->TimeLockDuration() : 0;
    tool->SetLabels(Localized(START_DESCRIPTION_KEY), title);
    tool->RegisterNewActionButton(MergeInfoActionType::TimeLockLocked,
                                  OnBoardOperation(item_, &MergeSceneController::StartTimeLock),
                                  FormatTime(duration, StartButtonTimeConfig()));
    return;
  }

  std::string description = Localized(KeyOr(keys.timeLockDescOverride, GEMS_DESCRIPTION_KEY));
  const int timeLeft = lock->SecondsLeft();
  ActionButton* unlock = tool->RegisterNewActionButton(
      MergeInfoActionType::Unlock, OnBoardOperation(item_, &MergeSceneController::SkipTimeLockWithCurrency),
      {});
  // Read while the label still holds its initial text, before UpdateLabels writes a cost into it.
  const std::string prefix = LabelText(unlock);
  const auto& costs = ConfigService::Get().Load<SkipTimeLockCostConfiguration>();
  const int cost = costs.GetTimeLockSkipCost(timeLeft);
  // A video is offered only for a cost from 1 up to the configured maximum: with a maximum of 5,
  // costs 1 and 5 qualify while 0 and 6 don't. The choice is made once, when the panel is built,
  // and the countdown steps don't revisit it.
  if (cost > 0 && costs.maxCostSkippableWithAds >= cost &&
      Hook<IRewardedVideoAvailabilityHook>::Get().GetRewardedAvailability(SKIP_PLACEMENT) ==
          AdAvailability::Available) {
    tool->RegisterNewActionButton(
        MergeInfoActionType::Ads,
        OnBoardOperation(item_, &MergeSceneController::SkipTimeLockWithRewardedVideo), {});
    // Replaces the whole description, including an override chosen for the gems-only case.
    description = Localized(GEMS_OR_VIDEO_DESCRIPTION_KEY);
  }
  tool->SetLabels(description, TimerTitle(timeLeft));

  // The countdown's texts change once per whole second.
  auto self = std::make_shared<ShowTimeLockedItemInfoPanelCommand>(*this);
  // Shared between the animation's steps, so that a step within the same second changes no text.
  // It starts at timeLeft, which counts as already shown.
  auto last = std::make_shared<int>(timeLeft);
  platform::Ptr<ActionButton> live(unlock);
  tool->Animate(
      [self, last, live, prefix](float remaining) {
        // Rounds to the nearest second: 9.6 still shows as 10, and 9.4 as 9.
        const int seconds = static_cast<int>(std::nearbyint(remaining));
        if (seconds == *last) return;
        *last = seconds;
        self->UpdateLabels(seconds, live.get(), prefix);
      },
      static_cast<float>(timeLeft));
  // Writes the first cost by hand, since an animation step that rounds to timeLeft returns early
  // and would leave the button without one.
  UpdateLabels(timeLeft, unlock, prefix);
}

std::string ShowItemInBubbleInfoPanelCommand::Title(const MergeItem& item) {
  const BubbleComponent* bubble = item.GetComponent<BubbleComponent>();
  // An item without the component counts as having no time left, and a timer already past its end,
  // say at -2 seconds, is shown as 0.
  const double seconds =
      bubble != nullptr ? bubble->TimeUntilTimerEnd(ModuleUtilities::NowUnixSeconds()).TotalSeconds() : 0;
  // Whole seconds in plain digits at any size ("F0" never writes an exponent).
  return Localized(TITLE_KEY, {platform::Format("{0:F0}", seconds > 0 ? seconds : 0.0)});
}

void ShowItemInBubbleInfoPanelCommand::Execute() {
  ActionToolView* tool = PanelOnScreen();
  const BubbleComponent* bubble = item_ != nullptr ? item_->GetComponent<BubbleComponent>() : nullptr;
  if (tool == nullptr || bubble == nullptr) return;
  // Held at zero or above, so an expired bubble doesn't hand the animation a negative length.
  const double timeLeft =
      std::max(bubble->TimeUntilTimerEnd(ModuleUtilities::NowUnixSeconds()).TotalSeconds(), 0.0);
  tool->Clear();
  tool->SetLabels(Localized(DESCRIPTION_KEY), Title(*item_));
  // The callbacks below capture this copy of the pointer and not the command, so they don't depend
  // on the command living on.
  const MergeItemPtr item = item_;
  // Each step reads the clock again, so the title never drifts from the bubble's own timer.
  tool->Animate(
      [item](float /*remaining*/) {
        if (ActionToolView* live = PanelOnScreen()) live->SetTitle(Title(*item));
      },
      static_cast<float>(timeLeft));

  const bool special = bubble->IsSpecialBubble();
  // No gem price until the economy gives one: no gem button either.
  const std::optional<int> price = BubbleBreakHcPrice(*item_);
  // An ordinary bubble needs only a price; a special one also needs gem popping enabled in its
  // configuration, which is loaded only in that case.
  if (price && (!special || ConfigService::Get().Load<SpecialBubbleConfiguration>().enableGemPopping)) {
    ActionButton* unlock = tool->RegisterNewActionButton(
        MergeInfoActionType::Unlock, OnBoardOperation(item_, &MergeSceneController::PopBubbleForHc), {});
    // The price is written once and doesn't change with the countdown, so the label's initial text
    // can be read in place, with no saved prefix.
    SetLabelText(unlock, ShowRegularItemInfoPanelCommand::CostLabel(LabelText(unlock), *price));
  }

  // There are two ways to a video: a price that suits one, closed to special bubbles, or an
  // available high-value ad, open to both kinds. Whichever applies, the bubble must allow videos
  // and the placement for its kind must be available.
  const bool priceFitsVideo = !special && IsAvailableForRewardedVideo(price);
  const MergeItemService* items = MergeItemService::TryGet();
  const bool highValueAd = items != nullptr && items->HighValueRewardedAdAvailable();
  if (bubble->CanBeBrokenWithRV() && (priceFitsVideo || highValueAd) &&
      IsPlacementAvailable(BubblePlacement(special))) {
    // The callback needs the button that registering it returns, so it captures an empty shared
    // holder, which is filled right after the registration.
    auto button = std::make_shared<platform::Ptr<ActionButton>>();
    ActionButton* ads =
        tool->RegisterNewActionButton(MergeInfoActionType::Ads,
                                      [item, button] {
                                        // A second tap while the video loads must not ask for another one.
                                        if (ActionButton* pressed = button->get())
                                          pressed->SetButtonEnabled(false);
                                        if (MergeSceneController* board = MergeSceneController::Get())
                                          board->PopBubbleForRewardedVideo(item);
                                      },
                                      {});
    *button = platform::Ptr<ActionButton>(ads);
  }
}

}  // namespace hollin
