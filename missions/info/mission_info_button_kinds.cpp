/*
 * Decides which buttons of the mission info screen are visible for a mission, what they say and
 * what a press does. A Setup call that wires a button first drops the handlers of the previous
 * mission, then shows or hides the button from the mission's phase state and active objectives,
 * and finally attaches a handler. Views can therefore be set up again for another mission without
 * a press firing twice. Handlers look up the screen and the services at press time and mostly pass
 * the work on to the screen controller. The re-roll, play, complete and incomplete views share the
 * helpers below for time objectives, currency shortage and price text.
 */
#include "missions/info/mission_info_button_kinds.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "city/missions/city_mission_properties.h"
#include "economy/currency/currency_deduct_options.h"
#include "economy/currency/currency_service.h"
#include "economy/currency/currency_type.h"
#include "frame/configs/config_service.h"
#include "frame/configs/interface_config.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/time/time_provider_static.h"
#include "liveops/i_merge_events_service.h"
#include "liveops/missions/merge_event_house_upgrade_mission_property.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "missions/cards/update_missions_view_command.h"
#include "missions/configs/mission_config.h"
#include "missions/daily/daily_mission.h"
#include "missions/daily/daily_mission_generator_config.h"
#include "missions/daily/daily_mission_manager.h"
#include "missions/info/level_reward_item.h"
#include "missions/info/mission_info_rewards_view.h"
#include "missions/info/mission_info_scene_controller.h"
#include "missions/info/mission_info_time_progress_view.h"
#include "missions/info/update_mission_info_command.h"
#include "missions/model/i_mission.h"
#include "missions/model/i_time_objective.h"
#include "missions/objectives/currency_mission_objective.h"
#include "missions/objectives/time_mission_objective.h"
#include "missions/objectives/waiting_mission_objective.h"
#include "missions/rewards/currency_reward.h"
#include "missions/service/mission_service.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/text/strings.h"
#include "ui/audio/audio_service.h"
#include "ui/labels/ui_view_helper.h"
#include "ui/localization/i_localized_text_provider.h"
#include "ui/popups/generic_popup_config.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {

namespace {

using Handler = platform::Event<>::Handler;

std::string Translate(const std::string& key) {
  return Hook<ILocalizationHook>::Get().Translate(key);
}

// The text with its {0}, {1}, ... filled in.
std::string Translate(const std::string& key, const std::vector<std::string>& values) {
  return Hook<ILocalizedTextProvider>::Get().GetLocalizedText(key, values);
}

MissionInfoSceneController* Screen() {
  return MissionInfoSceneController::Get();
}

// Ignores a null object, so optional scene references can be passed straight in.
void SetActive(platform::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

// For components: switches the whole game object that carries the component, and skips an unset
// reference. References to game objects go through the overload above by way of get().
template <class T>
void SetActive(const platform::Ptr<T>& component, bool active) {
  if (component) component->gameObject().SetActive(active);
}

// Gives the first active time objective, or null when the mission has none. The callers then cast
// it to tell a skippable timer from a waiting objective.
const ITimeObjective* ActiveTimeObjective(const IMission& mission) {
  const std::vector<ITimeObjective*> objectives = mission.GetActiveObjectives<ITimeObjective>();
  return objectives.empty() ? nullptr : objectives.front();
}

bool IsHouseUpgrade(const MissionConfig* config) {
  return config != nullptr && config->HasCustomProperty<MergeEventHouseUpgradeMissionProperty>();
}

// True when currency is the one thing left in the phase, as judged by the screen; false without a
// screen. The views use it to take turns: a short mission in progress hides the regular play
// button and the incomplete button, and the complete button appears with a warning instead.
bool IsCurrencyShort(const IMission& mission) {
  const MissionInfoSceneController* screen = Screen();
  return screen != nullptr && screen->IsAllPhaseObjectivesExceptCurrencyMet(mission);
}

// Null when the mission service is not running or has no daily manager, so callers must check
// before use.
DailyMissionManager* DailyMissions() {
  const MissionService* missions = MissionService::TryGet();
  return missions != nullptr ? missions->GetDailyMissionManager() : nullptr;
}

// Dismisses the stack down to the board, then shows the board on that grid.
void CloseAndOpenMergeBoard(const std::string& gridName) {
  if (MissionInfoSceneController* screen = Screen()) screen->CloseAction();
  if (MergeSceneController* board = MergeSceneController::Get()) {
    // The grid is chosen before Show, so a closed board opens on the right one; a board that is
    // already open only switches grids.
    board->SetGrid(gridName);
    if (!board->IsOpen()) board->Show();
  }
}

}  // namespace

// Writes the amounts in list order, separated by spaces, each behind its currency's inline icon.
// Amounts 5 and 20 become icon, "5", space, icon, "20", or plain "5 20" without a currency
// service. An empty list gives an empty string, which BuildLabel uses as its sign to fall back to
// a worded label.
std::string FormatCurrencyAmounts(const std::vector<std::pair<std::string, int>>& amounts) {
  const CurrencyService* currencies = CurrencyService::TryGet();
  std::string text;
  for (const auto& [currencyId, amount] : amounts) {
    if (!text.empty()) text += ' ';
    if (currencies != nullptr)
      text += UiViewHelper::SpriteTag(currencies->GetInlineIconSpriteName(currencyId), false);
    text += std::to_string(amount);
  }
  return std::string(platform::Trim(text));
}

// ---- re-roll ----

void MissionInfoButtonsReRollView::Setup(const std::shared_ptr<IMission>& mission) {
  const auto* generatorConfig = ConfigService::LoadIfPresent<DailyMissionGeneratorConfig>();
  const auto* interfaceConfig = ConfigService::LoadIfPresent<InterfaceConfig>();
  // Must come before the assignment below, because Unregister also clears activeMission.
  Unregister();
  // Only daily missions can be re-rolled; for another kind, or a null mission, the cast gives null
  // and the button is hidden.
  activeMission = std::dynamic_pointer_cast<DailyMission>(mission);
  DailyMissionManager* daily = DailyMissions();
  // Past this check and the early return below, a non-null activeMission implies that both the
  // config and the manager exist, which is why they are used further down without another test.
  if (activeMission != nullptr && (generatorConfig == nullptr || daily == nullptr)) {
    Log::Error(
        "Mission info: no DailyMissionGeneratorConfig or daily mission manager; the re-roll "
        "button of daily mission '" +
        activeMission->Id() + "' stays hidden");
    activeMission = nullptr;
  }
  SetActive(reRollButton, activeMission != nullptr);
  if (activeMission == nullptr || !reRollButton) return;
  reRollButton->onClick.Add(Handler::From(this, &MissionInfoButtonsReRollView::OnReRoll));
  // Records that the handler was added, so that Unregister removes it only in that case.
  registered_ = true;
  reRollCurrencyId_ = generatorConfig->ReRollCurrencyId();

  const bool free = daily->IsFreeReRollAvailable();
  const std::string text = free ? Translate(FREE_LOCA) : std::to_string(daily->GetNextReRollPrice());
  // Without an interface config the label shows the bare text, either the word for free or the
  // price, with no currency icon.
  if (reRollButtonLabel) {
    reRollButtonLabel->set_text(
        interfaceConfig != nullptr
            ? UiViewHelper::FormatReRollIcon(
                  *interfaceConfig, CurrencyTypeHelper::ToCurrencyType(reRollCurrencyId_), text, free, false)
            : text);
  }
  reRollButton->set_interactable(true);
  if (reRollDescriptionLabel) reRollDescriptionLabel->set_text(Translate(DESCRIPTION_LOCA));
}

void MissionInfoButtonsReRollView::Unregister() {
  if (registered_ && reRollButton)
    reRollButton->onClick.Remove(Handler::From(this, &MissionInfoButtonsReRollView::OnReRoll));
  registered_ = false;
  activeMission = nullptr;
}

void MissionInfoButtonsReRollView::OnReRoll() {
  // Unregister leaves activeMission null, so a press that arrives after it does nothing.
  DailyMissionManager* daily = DailyMissions();
  if (daily == nullptr || activeMission == nullptr) return;
  const std::string missionId = activeMission->Id();
  // Whether the re-roll is free, and its price, are asked for again here instead of being taken
  // from the label, since either may have changed after Setup. A free re-roll skips the currency
  // service altogether.
  if (daily->IsFreeReRollAvailable()) {
    Replace(missionId, true);
    return;
  }
  CurrencyService* currencies = CurrencyService::TryGet();
  if (currencies == nullptr) return;
  const int price = daily->GetNextReRollPrice();
  CurrencyDeductOptions options;
  // Runs only once the price is taken, also after a confirmed large spend.
  options.confirmCallback = [missionId] { Replace(missionId, false); };
  const CurrencyType type = CurrencyTypeHelper::ToCurrencyType(reRollCurrencyId_);
  // Only these two currencies have a shop section to send the player to, so only they get a
  // callback of their own for a shortage. The callback captures the price and type by value and
  // finds the screen when it runs, so it does not depend on this view still existing.
  if (type == CurrencyType::HardCurrency || type == CurrencyType::SoftCurrency) {
    options.notEnoughCallback = [price, type] {
      if (MissionInfoSceneController* screen = Screen())
        screen->OnNotEnoughCurrency(
            price, type,
            type == CurrencyType::HardCurrency ? ShopSection::HardCurrency : ShopSection::SoftCurrency);
    };
  }
  currencies->TryDeduct(reRollCurrencyId_, price, RE_ROLL_ACTION, std::move(options));
}

void MissionInfoButtonsReRollView::Replace(const std::string& missionId, bool isFreeReRoll) {
  // Looked up again because this can run from the deduct callback, later than the press. It takes
  // the mission id and not the view for the same reason.
  DailyMissionManager* daily = DailyMissions();
  if (daily == nullptr) return;
  std::shared_ptr<DailyMission> next = daily->ReplaceMission(missionId, isFreeReRoll);
  // The replacement mission is shown on the same screen; without one the screen keeps what it has.
  if (next != nullptr) UpdateMissionInfoCommand(next).Execute();
}

// ---- play ----

void MissionInfoButtonsPlayView::Setup(const std::shared_ptr<IMission>& mission) {
  // Clears the previous handler, action and event code before anything is decided, so a hidden
  // button is left with no action.
  Unregister();
  const auto* config =
      mission != nullptr ? dynamic_cast<const MissionConfig*>(&mission->MissionConfig()) : nullptr;
  // Play is offered only for a mission in progress without an active timer; a timer is handled by
  // the complete or the continue button. The null test on config comes first and also covers a
  // null mission, which the later terms dereference.
  bool shown = config != nullptr && mission->GetMissionPhaseState() == MissionPhaseState::InProgress &&
               ActiveTimeObjective(*mission) == nullptr;
  const auto* house =
      config != nullptr ? config->GetCustomProperty<MergeEventHouseUpgradeMissionProperty>() : nullptr;
  if (shown && house != nullptr) {
    // For a house upgrade the currency check is not applied. The button is hidden only when some
    // other event is running: with event "A" active and group "B" it is hidden, with "B" active or
    // no event at all it is shown.
    const IMergeEventsService& events = Hook<IMergeEventsService>::Get();
    shown = !(events.IsEventActive() && !events.IsEventCodeActive(house->GroupId()));
  } else if (shown) {
    shown = !IsCurrencyShort(*mission);
  }
  SetActive(playButton, shown);
  if (!shown || !playButton) return;
  playButton->onClick.Add(Handler::From(this, &MissionInfoButtonsPlayView::OnPlay));
  registered_ = true;
  if (house != nullptr) SetupEvent(house->GroupId());
  if (config->connectedEvent.empty()) {
    SetupRegular();
  } else {
    SetupEvent(config->connectedEvent);
  }
}

void MissionInfoButtonsPlayView::Unregister() {
  if (registered_ && playButton)
    playButton->onClick.Remove(Handler::From(this, &MissionInfoButtonsPlayView::OnPlay));
  registered_ = false;
  // With the action reset to None, OnPlay does nothing beyond its sound.
  playButtonAction = Action::None;
  eventCode_.clear();
}

void MissionInfoButtonsPlayView::SetupRegular() {
  Show(PLAY_LOCA, playButtonDefaultIcon.get(), Action::OpenMainBoard);
}

// Picks label, icon and action from the state of the events, tested from the broadest case to the
// narrowest: no event running, no data for the running one, the wanted event running, and last a
// different event running.
void MissionInfoButtonsPlayView::SetupEvent(const std::string& code) {
  eventCode_ = code;
  const IMergeEventsService& events = Hook<IMergeEventsService>::Get();
  if (!events.IsEventActive()) {
    // The events list is not part of the game yet: the press closes the screen.
    Show(SELECT_EVENT_LOCA, nullptr, Action::Close);
    return;
  }
  const std::optional<MergeEventDataEntry> data = events.ActiveEventData();
  if (!data.has_value()) {
    // With an active event but no data there is nothing to open, so the screen is closed at once
    // instead of waiting for a press.
    Show(CLOSE_LOCA, nullptr, Action::None);
    if (MissionInfoSceneController* screen = Screen()) screen->CloseAction();
    return;
  }
  // The button looks the same whether or not the event has ended; only the press differs, closing
  // the screen for an ended event instead of opening its board.
  if (events.IsEventCodeActive(code)) {
    Show(EVENT_LOCA, playButtonEventIcon.get(), data->HasEnded ? Action::Close : Action::OpenEventBoard);
    return;
  }
  // Example: the mission belongs to "B" while "A" is running. The press then closes the screen and
  // explains with a popup that names "B".
  Show(EVENT_LOCA, playButtonEventIcon.get(), Action::OtherEventPopup);
}

// Sets label, icon and action together so they cannot drift apart. The icon is matched by
// identity: passing one of the two turns it on and the other off, while nullptr turns off both and
// their container.
void MissionInfoButtonsPlayView::Show(const std::string& loca, platform::GameObject* icon, Action action) {
  playButtonAction = action;
  if (playButtonLabel) playButtonLabel->set_text(Translate(loca));
  SetActive(playButtonDefaultIcon.get(), icon != nullptr && icon == playButtonDefaultIcon.get());
  SetActive(playButtonEventIcon.get(), icon != nullptr && icon == playButtonEventIcon.get());
  SetActive(playButtonIconContainer.get(), icon != nullptr);
}

void MissionInfoButtonsPlayView::OnPlay() {
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::btn_confirm);
  // Action and code are copied before anything is closed. Unregister resets both fields, and
  // closing the screen could lead to it while the code is still needed for the grid or the popup
  // text.
  const Action action = playButtonAction;
  const std::string code = eventCode_;
  switch (action) {
    case Action::None:
      return;
    case Action::OpenMainBoard:
      CloseAndOpenMergeBoard(InventoryService::MAIN_GRID_NAME);
      return;
    case Action::OpenEventBoard:
      CloseAndOpenMergeBoard(code);
      return;
    case Action::Close:
      if (MissionInfoSceneController* screen = Screen()) screen->CloseAction();
      return;
    case Action::OtherEventPopup: {
      if (MissionInfoSceneController* screen = Screen()) screen->CloseAction();
      GenericPopupConfig popup;
      popup.useCloseButton = true;
      popup.useBackgroundCloseButton = true;
      popup.titleText = Translate(OTHER_EVENT_TITLE_LOCA);
      // The event code doubles as a localization key: its translation fills {0} of the
      // description.
      popup.contentText = Translate(OTHER_EVENT_DESC_LOCA, {Translate(code)});
      GenericPopupConfig::ButtonConfig okay;
      okay.text = Translate(OKAY_LOCA);
      popup.buttonConfigs.push_back(std::move(okay));
      if (PopupsSceneController* popups = PopupsSceneController::Get())
        popups->ShowSimplePopup(std::move(popup));
      return;
    }
  }
}

// ---- complete ----

void MissionInfoButtonsCompleteView::RemoveHandlers() {
  // Removes all five handlers Setup can choose from, so no record is needed of which one was
  // attached. A new handler added in Setup must be added here too, or it would survive into the
  // next mission.
  if (!completeButton) return;
  completeButton->onClick.Remove(Handler::From(this, &MissionInfoButtonsCompleteView::OnComplete));
  completeButton->onClick.Remove(Handler::From(this, &MissionInfoButtonsCompleteView::OnSkip));
  completeButton->onClick.Remove(Handler::From(this, &MissionInfoButtonsCompleteView::OnNotEnough));
  completeButton->onClick.Remove(Handler::From(this, &MissionInfoButtonsCompleteView::OnNoConnection));
  completeButton->onClick.Remove(Handler::From(this, &MissionInfoButtonsCompleteView::OnTokenCap));
}

void MissionInfoButtonsCompleteView::Unregister() {
  RemoveHandlers();
  // The price event belongs to another view, so the subscription is tracked by its own flag and
  // not by the button's handlers.
  if (subscribed_ && timeProgressView)
    timeProgressView->OnTimeSkipPriceChanged.Remove(
        platform::Event<bool>::Handler::From(this, &MissionInfoButtonsCompleteView::OnPriceChanged));
  subscribed_ = false;
  SetActive(completeButtonWarningContainer.get(), false);
  activeMission = nullptr;
  // The config and objective pointers were obtained through the mission, so they are dropped along
  // with it.
  activeMissionConfig = nullptr;
  activeTimeObjective = nullptr;
  waiting_ = false;
}

void MissionInfoButtonsCompleteView::Setup(const std::shared_ptr<IMission>& mission) {
  Unregister();
  if (mission == nullptr) {
    SetActive(completeButton, false);
    return;
  }
  activeMission = mission;
  activeMissionConfig = dynamic_cast<const MissionConfig*>(&mission->MissionConfig());
  const ITimeObjective* time = ActiveTimeObjective(*mission);
  // The same objective is tested for two kinds. A TimeMissionObjective in progress can be skipped
  // for currency; a WaitingMissionObjective cannot, and only changes the fallback label from
  // collect to continue.
  activeTimeObjective = dynamic_cast<const TimeMissionObjective*>(time);
  waiting_ = dynamic_cast<const WaitingMissionObjective*>(time) != nullptr;
  const MissionPhaseState state = mission->GetMissionPhaseState();
  const bool skip = activeTimeObjective != nullptr && state == MissionPhaseState::InProgress;
  // The button also appears when only currency is missing, so that a press can lead to a way of
  // getting it. House upgrades are left out of this case.
  const bool unavailable = !IsHouseUpgrade(activeMissionConfig) && state == MissionPhaseState::InProgress &&
                           IsCurrencyShort(*mission);
  // The three reasons to show the button: the phase can be completed, its timer can be skipped, or
  // only currency is missing. Exactly one press handler is attached below for whichever applies.
  const bool shown = state == MissionPhaseState::Completable || skip || unavailable;
  SetActive(completeButton, shown);
  if (!shown || !completeButton) return;

  // Needs the fields set above. It runs before the handler is chosen, so the label is also right
  // when the clock check below returns early.
  BuildLabel(unavailable);
  const ITimeProvider* clock = TimeProviderStatic::TryGet();
  // Tested before the other cases, because in the time phase both skipping and completing depend
  // on the clock. Without a reliable one the press only explains the problem.
  if (mission->GetMissionPhase() == MissionPhase::Time && (clock == nullptr || !clock->IsTimeReliable())) {
    completeButton->onClick.Add(Handler::From(this, &MissionInfoButtonsCompleteView::OnNoConnection));
    return;
  }
  if (skip) {
    completeButton->onClick.Add(Handler::From(this, &MissionInfoButtonsCompleteView::OnSkip));
    // The skip price can change while the screen is open, so the view listens for it; subscribed_
    // lets Unregister undo exactly this.
    if (timeProgressView) {
      timeProgressView->OnTimeSkipPriceChanged.Add(
          platform::Event<bool>::Handler::From(this, &MissionInfoButtonsCompleteView::OnPriceChanged));
      subscribed_ = true;
    }
  } else if (unavailable) {
    completeButton->onClick.Add(Handler::From(this, &MissionInfoButtonsCompleteView::OnNotEnough));
    if (completeButtonWarningLabel) completeButtonWarningLabel->set_text(Translate(NOT_ENOUGH_LOCA));
    SetActive(completeButtonWarningContainer.get(), true);
  } else if (const std::optional<TokenCapCheck> cap =
                 dynamic_cast<const DailyMission*>(mission.get()) != nullptr && activeMissionConfig != nullptr
                     ? CheckTokenCap(*activeMissionConfig)
                     : std::nullopt;
             cap.has_value() && cap->Exceeds()) {
    // Reached only for a daily mission whose token reward exceeds the cap. The press asks first
    // instead of completing, since part of the reward would not fit.
    completeButton->onClick.Add(Handler::From(this, &MissionInfoButtonsCompleteView::OnTokenCap));
    if (completeButtonWarningLabel) completeButtonWarningLabel->set_text(Translate(TOKEN_CAP_LOCA));
    SetActive(completeButtonWarningContainer.get(), true);
  } else {
    completeButton->onClick.Add(Handler::From(this, &MissionInfoButtonsCompleteView::OnComplete));
  }
}

void MissionInfoButtonsCompleteView::BuildLabel(bool unavailable) {
  // Both icons are cleared first, even when there is no label, so none is left over from the
  // previous mission; the branches below turn one on again.
  SetActive(completeButtonUpgradeIcon.get(), false);
  SetActive(completeButtonSkipIcon.get(), false);
  if (!completeButtonLabel || activeMission == nullptr) return;
  completeButtonLabel->set_color(unavailable ? unavailableFontColor : availableFontColor);
  std::string text;
  const MissionService* missions = MissionService::TryGet();
  // The label is chosen by priority: skip price, then upgrade word, then currency amounts, and
  // after those the fallbacks. The skip price needs both the service and its data provider,
  // because progress is computed from the stored mission data.
  if (activeTimeObjective != nullptr &&
      activeMission->GetMissionPhaseState() == MissionPhaseState::InProgress && missions != nullptr &&
      missions->DataProvider() != nullptr) {
    SetActive(completeButtonSkipIcon.get(), true);
    const MissionProgress progress =
        activeTimeObjective->GetProgress(*missions->DataProvider(), missions->GetMissionData(*activeMission));
    text = FormatCurrencyAmounts(
        {{GameConstants::Currencies::HARD, MissionInfoTimeProgressView::SkipPrice(progress)}});
  } else if (IsHouseUpgrade(activeMissionConfig)) {
    SetActive(completeButtonUpgradeIcon.get(), true);
    text = Translate(UPGRADE_LOCA);
  } else if (const auto* currency = activeMissionConfig != nullptr
                                        ? activeMissionConfig->GetObjective<CurrencyMissionObjective>()
                                        : nullptr) {
    SetActive(completeButtonUpgradeIcon.get(), true);
    // In the time phase the amounts are left out. The text then stays empty and one of the
    // fallbacks below supplies it, while the upgrade icon remains on.
    if (activeMission->GetMissionPhase() != MissionPhase::Time)
      text = FormatCurrencyAmounts(currency->GetObjectives());
  }
  // The fallbacks run only while the text is empty: an area unlock gets its own word, and whatever
  // is still empty reads continue for a waiting objective or collect otherwise.
  if (text.empty() && activeMissionConfig != nullptr &&
      activeMissionConfig->HasCustomProperty<AreaUnlockMissionProperties>())
    text = Translate(UNLOCK_LOCA);
  if (text.empty()) text = Translate(waiting_ ? CONTINUE_LOCA : COLLECT_LOCA);
  completeButtonLabel->set_text(text);
}

void MissionInfoButtonsCompleteView::OnComplete() {
  if (MissionInfoSceneController* screen = Screen()) screen->CompleteMissionPhase();
}

void MissionInfoButtonsCompleteView::OnSkip() {
  if (MissionInfoSceneController* screen = Screen()) screen->SkipTimePhase();
}

void MissionInfoButtonsCompleteView::OnNotEnough() {
  // The conditional gives an empty list when no mission is held, so the single test below covers a
  // missing mission, no currency objective and an objective without amounts.
  const std::vector<CurrencyMissionObjective*> currencies =
      activeMission != nullptr ? activeMission->GetActiveObjectives<CurrencyMissionObjective>()
                               : std::vector<CurrencyMissionObjective*>{};
  if (currencies.empty() || currencies.front()->GetObjectives().empty()) return;
  // Only the first amount of the first objective is used: for 100 of one currency and 5 of
  // another, the popup is about the 100. The pair is copied before the screen closes, so it does
  // not depend on the mission still being held.
  const auto [currencyId, amount] = currencies.front()->GetObjectives().front();
  if (MissionInfoSceneController* screen = Screen()) screen->CloseAction();
  if (CurrencyService* service = CurrencyService::TryGet())
    service->HandleNotEnoughCurrencyPopup(currencyId, amount);
}

void MissionInfoButtonsCompleteView::OnTokenCap() {
  // Checked again at the press, because the player's tokens may have changed since Setup. No
  // result means no popup.
  const std::optional<TokenCapCheck> cap =
      activeMissionConfig != nullptr ? CheckTokenCap(*activeMissionConfig) : std::nullopt;
  if (!cap.has_value()) return;
  GenericPopupConfig popup;
  GenericPopupConfig::ButtonConfig shop;
  shop.text = Translate(SHOP_LOCA);
  shop.type = PopupButton::Type::Positive;
  // Captures nothing and finds the screen once the popup has closed, by which time this view may
  // be gone.
  shop.postCloseAction = [] {
    if (MissionInfoSceneController* screen = Screen()) screen->OpenTokenShop();
  };
  popup.buttonConfigs.push_back(std::move(shop));
  GenericPopupConfig::ButtonConfig collect;
  collect.text = Translate(COLLECT_LOCA);
  // Collecting in spite of the cap completes the phase just as the ordinary press does.
  collect.postCloseAction = [] {
    if (MissionInfoSceneController* screen = Screen()) screen->CompleteMissionPhase();
  };
  popup.buttonConfigs.push_back(std::move(collect));

  const MissionInfoSceneController* screen = Screen();
  const MissionInfoSceneView* view = screen != nullptr ? screen->View() : nullptr;
  // The picture is borrowed from the rewards view's template. If the screen, the view or the
  // template is missing, the popup is shown with text and buttons only.
  const LevelRewardItem* templateItem =
      view != nullptr && view->rewardsView ? view->rewardsView->RewardTemplate() : nullptr;
  if (templateItem != nullptr) {
    LevelRewardItem* item = platform::Object::Instantiate(*templateItem);
    item->SetupWithReward(*cap->reward, nullptr, false);
    MissionInfoRewardsView::ShowTokenRoom(*item, *cap);
    // The popup receives this very item, already filled with the reward and the token room; the
    // flag below marks it as a finished instance even though the field is named a template.
    popup.extraContentTemplate = &item->gameObject();
    popup.useExtraContentAsInstance = true;
    popup.extraContentContainerLayoutOffset = tokensNotEnoughPopupLayoutOffSet;
  }
  popup.titleText = Translate(TOKEN_CAP_TITLE_LOCA);
  // {0} is the amount that still fits and {1} the full reward, so possible 3 and rewardAmount 10
  // are passed as "3" and "10".
  popup.contentText =
      Translate(TOKEN_CAP_DESC_LOCA, {std::to_string(cap->possible), std::to_string(cap->rewardAmount)});
  if (PopupsSceneController* popups = PopupsSceneController::Get()) popups->ShowSimplePopup(std::move(popup));
}

void MissionInfoButtonsCompleteView::OnNoConnection() {
  GenericPopupConfig popup;
  // This popup has no button configs, so the close button is turned on as the way out.
  popup.useCloseButton = true;
  popup.titleText = Translate(NO_CONNECTION_TITLE_LOCA);
  popup.contentText = Translate(NO_CONNECTION_LOCA);
  if (PopupsSceneController* popups = PopupsSceneController::Get()) popups->ShowSimplePopup(std::move(popup));
}

// ---- incomplete, continue, close, back ----

void MissionInfoButtonsIncompleteView::Setup(const std::shared_ptr<IMission>& mission) {
  // The button only displays the required amounts and can never be pressed, so this view has no
  // handler to add or remove.
  if (incompleteButton) incompleteButton->set_interactable(false);
  const std::vector<CurrencyMissionObjective*> currencies =
      mission != nullptr ? mission->GetActiveObjectives<CurrencyMissionObjective>()
                         : std::vector<CurrencyMissionObjective*>{};
  // The non-empty test must stay first: a null mission yields an empty list, and the terms after
  // it dereference the mission. It also guarantees that front() exists when the label is written.
  const bool shown = !currencies.empty() &&
                     mission->GetMissionPhaseState() == MissionPhaseState::InProgress &&
                     !IsCurrencyShort(*mission);
  SetActive(incompleteButton, shown);
  if (shown && incompleteButtonLabel)
    incompleteButtonLabel->set_text(FormatCurrencyAmounts(currencies.front()->GetObjectives()));
}

void MissionInfoButtonsContinueView::Setup(const std::shared_ptr<IMission>& mission) {
  Unregister();
  // Shown while a waiting objective is still running. Once the phase becomes completable this
  // button goes and the complete button takes over. A mission without a time objective passes null
  // to the cast, which gives null again.
  const bool shown = mission != nullptr &&
                     dynamic_cast<const WaitingMissionObjective*>(ActiveTimeObjective(*mission)) != nullptr &&
                     mission->GetMissionPhaseState() != MissionPhaseState::Completable;
  SetActive(continueButton, shown);
  if (!shown || !continueButton) return;
  continueButton->onClick.Add(Handler::From(this, &MissionInfoButtonsContinueView::OnContinue));
  registered_ = true;
}

void MissionInfoButtonsContinueView::Unregister() {
  if (registered_ && continueButton)
    continueButton->onClick.Remove(Handler::From(this, &MissionInfoButtonsContinueView::OnContinue));
  registered_ = false;
}

void MissionInfoButtonsContinueView::OnContinue() {
  // Continuing only closes the screen; the mission itself is left untouched.
  if (MissionInfoSceneController* screen = Screen()) screen->CloseAction();
}

void MissionInfoButtonsCloseView::Setup() {
  Unregister();
  // The screen may have several close buttons, and unset entries in the list are skipped here and
  // in Unregister alike.
  for (const platform::Ptr<platform::ui::Button>& button : closeButtons)
    if (button) button->onClick.Add(Handler::From(this, &MissionInfoButtonsCloseView::OnClose));
  registered_ = true;
}

void MissionInfoButtonsCloseView::Unregister() {
  if (!registered_) return;
  for (const platform::Ptr<platform::ui::Button>& button : closeButtons)
    if (button) button->onClick.Remove(Handler::From(this, &MissionInfoButtonsCloseView::OnClose));
  registered_ = false;
}

void MissionInfoButtonsCloseView::OnClose() {
  if (MissionInfoSceneController* screen = Screen()) screen->CloseAction();
}

void MissionInfoButtonsBackView::Setup() {
  Unregister();
  // Without a screen to ask, the button is hidden.
  const MissionInfoSceneController* screen = Screen();
  SetActive(backButton, screen != nullptr && screen->ShouldShowBackButton());
  // Wired even while hidden.
  if (!backButton) return;
  backButton->onClick.Add(Handler::From(this, &MissionInfoButtonsBackView::OnBack));
  registered_ = true;
}

void MissionInfoButtonsBackView::Unregister() {
  if (registered_ && backButton)
    backButton->onClick.Remove(Handler::From(this, &MissionInfoButtonsBackView::OnBack));
  registered_ = false;
}

void MissionInfoButtonsBackView::OnBack() {
  // Calls Dismiss where the close buttons call CloseAction, so the two presses take different
  // routes out of the screen.
  if (MissionInfoSceneController* screen = Screen()) screen->Dismiss();
}

// ---- bookmark ----

void MissionInfoButtonsBookmarkView::RemoveHandlers() {
  // Removes both handlers, because which of the two is attached depends on the last toggle state.
  if (!toggleLandmarkBookmarkButton) return;
  toggleLandmarkBookmarkButton->onClick.Remove(
      Handler::From(this, &MissionInfoButtonsBookmarkView::Bookmark));
  toggleLandmarkBookmarkButton->onClick.Remove(
      Handler::From(this, &MissionInfoButtonsBookmarkView::Unbookmark));
}

void MissionInfoButtonsBookmarkView::Setup(const std::shared_ptr<IMission>& mission) {
  Unregister();
  // Hidden up front, so the early return for a mission without landmark properties leaves no
  // button behind.
  SetActive(toggleLandmarkBookmarkButton, false);
  const auto* config =
      mission != nullptr ? dynamic_cast<const MissionConfig*>(&mission->MissionConfig()) : nullptr;
  const auto* landmark = config != nullptr ? config->GetCustomProperty<LandmarkMissionProperties>() : nullptr;
  if (landmark == nullptr) return;
  SetActive(toggleLandmarkBookmarkButton, true);
  // Kept for the refresh commands that follow a toggle, along with the landmark id that the
  // mission service is given.
  mission_ = mission;
  currentLandmarkId = landmark->LandmarkId();
  ShowToggle(landmark->IsMissionBookmarked());
}

void MissionInfoButtonsBookmarkView::Unregister() {
  RemoveHandlers();
  mission_ = nullptr;
  currentLandmarkId.clear();
}

// Shows the state and attaches the opposite action: a bookmarked landmark gets Unbookmark, an
// unmarked one gets Bookmark. The old handler has to go first, or one press would run both
// actions.
void MissionInfoButtonsBookmarkView::ShowToggle(bool bookmarked) {
  RemoveHandlers();
  if (bookmarkIcon) bookmarkIcon->set_sprite(bookmarked ? checkedSprite : uncheckedSprite);
  if (toggleLandmarkBookmarkButton)
    toggleLandmarkBookmarkButton->onClick.Add(
        Handler::From(this, bookmarked ? &MissionInfoButtonsBookmarkView::Unbookmark
                                       : &MissionInfoButtonsBookmarkView::Bookmark));
  if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::btn_confirm);
}

void MissionInfoButtonsBookmarkView::Bookmark() {
  // The record keeps one bookmark: a new one replaces the old.
  if (MissionService* missions = MissionService::TryGet())
    missions->AddBookmarkedLandmarkId(currentLandmarkId);
  ShowToggle(true);
  // Runs after the record has been changed, so that the refreshed missions view can pick up the
  // new bookmark.
  UpdateMissionsViewCommand(mission_).Execute();
}

void MissionInfoButtonsBookmarkView::Unbookmark() {
  // Mirrors Bookmark in the same order: change the record, flip the button, then refresh the
  // missions view.
  if (MissionService* missions = MissionService::TryGet())
    missions->RemoveBookmarkedLandmarkId(currentLandmarkId);
  ShowToggle(false);
  UpdateMissionsViewCommand(mission_).Execute();
}

}  // namespace hollin
