/*
 * Carries a mission from a completable phase to its next one: pays rewards, takes the currency
 * asked for, advances the phase and checks whether main missions remain. The commands share no
 * state of their own; they meet in the mission object and the mission service.
 * RemoveConsumedCurrencyCommand reads the current phase state, so it belongs before
 * CompleteMissionPhaseCommand, which replaces that phase. The end-of-content check looks at the
 * missions the manager still lists, so it gives the new answer only after the completion.
 */
#include "missions/completion/mission_completion_commands.h"

#include <string>
#include <vector>

#include "economy/currency/currency_deduct_options.h"
#include "economy/currency/currency_service.h"
#include "economy/currency/currency_type.h"
#include "economy/rewards/reward_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/signals/signal_bus_service.h"
#include "messaging/i_community_link_hook.h"
#include "messaging/tracking_helpers.h"
#include "missions/mission_phase_completed_signal.h"
#include "missions/model/i_mission.h"
#include "missions/model/i_mission_config.h"
#include "missions/model/mission_manager.h"
#include "missions/service/mission_service.h"
#include "platform/engine/player_prefs.h"
#include "save/game_data/game_data_service.h"
#include "save/player_info/player_info_service.h"
#include "ui/labels/ui_view_helper.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {

ApplyMissionRewardsCommand::ApplyMissionRewardsCommand(std::shared_ptr<IMission> mission,
                                                       RewardContext context)
    : mission_(std::move(mission)),
      context_(context),
      missions_(MissionService::TryGet()),
      save_(GameDataService::TryGet()),
      rewards_(RewardService::TryGet()) {}

void ApplyMissionRewardsCommand::Execute() {
  if (mission_ == nullptr || missions_ == nullptr || rewards_ == nullptr) return;
  std::vector<std::shared_ptr<IReward>> rewards = missions_->GetRewards(mission_->MissionConfig().Id());
  const std::string action = TrackingHelpers::GetCurrencyChangedActionTrackingString(mission_.get());
  for (const std::shared_ptr<IReward>& reward : rewards) {
    // Tagging comes before ApplyRewards so that the grant already carries its source. Rewards
    // without the interface are granted untagged. The list is not narrowed by context here; the
    // context travels along to ApplyRewards.
    if (auto* source = dynamic_cast<IRewardSourceProvider*>(reward.get())) source->SetRewardSource(action);
  }
  rewards_->ApplyRewards(rewards, context_);
  if (save_ != nullptr) save_->Serialize(false);
}

RemoveConsumedCurrencyCommand::RemoveConsumedCurrencyCommand(std::shared_ptr<IMission> mission)
    : mission_(std::move(mission)),
      missions_(MissionService::TryGet()),
      currency_(CurrencyService::TryGet()) {
  if (mission_ == nullptr) Log::Error(NULL_MISSION_ERROR);
}

void RemoveConsumedCurrencyCommand::Execute() {
  if (mission_ == nullptr || missions_ == nullptr || currency_ == nullptr) return;
  // Without this check a phase that is still in progress would be charged for currency its
  // objectives have not yet been met with.
  if (mission_->GetMissionPhaseState() != MissionPhaseState::Completable) return;
  const std::string action = TrackingHelpers::GetCurrencyChangedActionTrackingString(mission_.get());
  for (const auto& [currencyId, amount] : missions_->GetActiveCurrencyObjectives(*mission_))
    currency_->TryDeduct(currencyId, amount, action, CurrencyDeductOptions::IgnoreAll());
}

CompleteMissionPhaseCommand::CompleteMissionPhaseCommand(std::shared_ptr<IMission> mission)
    : mission_(std::move(mission)), missions_(MissionService::TryGet()), bus_(nullptr) {
  if (SignalBusService* service = SignalBusService::TryGet()) bus_ = &service->SignalBus();
}

void CompleteMissionPhaseCommand::Execute() {
  if (mission_ == nullptr || missions_ == nullptr) return;
  // Both phases are read before SetMissionPhase, since afterwards GetMissionPhase no longer tells
  // which phase was completed, and the signal needs the pair.
  const MissionPhase completedPhase = mission_->GetMissionPhase();
  const MissionPhase nextPhase = mission_->GetNextMissionPhase();
  mission_->SetMissionPhase(nextPhase);
  missions_->SetSerializedMissionPhase(*mission_, nextPhase);
  // Listeners run when the mission and its record already hold the new phase, but before its
  // objectives are set up or the mission is completed.
  if (bus_ != nullptr) bus_->Fire(MissionPhaseCompletedSignal{mission_, completedPhase, nextPhase});
  if (nextPhase == MissionPhase::Completed) {
    missions_->CompleteMission(mission_->MissionConfig().Id());
  } else {
    // Objectives come first, because the progress is then computed from those of the new phase.
    missions_->SetupMissionObjectivesForNewPhase(*mission_, nextPhase);
    mission_->UpdateMissionProgress();
  }
  // Last, so that whoever reacts to the update finds the phase, objectives and progress settled.
  missions_->HandleMissionUpdated(mission_);
}

CheckForEndOfContentCommand::CheckForEndOfContentCommand(std::shared_ptr<IMission> completedMission)
    : completedMission_(std::move(completedMission)), missions_(MissionService::TryGet()) {}

void CheckForEndOfContentCommand::Execute() {
  // The old flag is read before it is overwritten below, as the popup depends on the change from 0
  // to 1. Running out of main missions writes 1 and goes on; the next run reads 1 and stops; a
  // main mission that turns up later writes 0, which arms the popup again.
  const int seen = platform::PlayerPrefs::GetInt(SEEN_PREF, 0);
  bool mainLeft = false;
  if (MissionManager* manager = missions_ != nullptr ? missions_->GetMissionManager() : nullptr) {
    for (const auto& mission : manager->Missions())
      mainLeft = mainLeft || (mission != nullptr && mission->MainProgressionMission());
  }
  platform::PlayerPrefs::SetInt(SEEN_PREF, mainLeft ? 0 : 1);
  if (seen == 1 || mainLeft) return;

  // Sent before the popup controller is looked up, so the event does not depend on a popup being
  // shown.
  if (completedMission_ != nullptr)
    Hook<ITrackingHook>::Get().TrackEvent(TRACKING_EVENT, {{"missionid", completedMission_->Id()}});

  PopupsSceneController* popups = PopupsSceneController::Get();
  if (popups == nullptr) return;
  const ILocalizationHook& texts = Hook<ILocalizationHook>::Get();
  const PlayerInfoService* info = PlayerInfoService::TryGet();
  const bool rewarded = info != nullptr && info->GetBool(COMMUNITY_REWARD_FLAG, false);
  const std::string label = texts.Translate(BUTTON_KEY);

  GenericPopupConfig config;
  config.titleText = texts.Translate(TITLE_KEY);
  config.contentText = texts.Translate(MESSAGE_KEY);
  config.useCloseButton = true;
  GenericPopupConfig::ButtonConfig button;
  button.type = PopupButton::Type::Regular;
  // Until the community reward flag is set, the label is formatted together with hard currency;
  // afterwards it is the plain text. Without player info the reward counts as not yet received.
  button.text =
      rewarded ? label : UiViewHelper::FormatCurrency(CurrencyType::HardCurrency, label, false, true);
  button.postCloseAction = [] { Hook<ICommunityLinkHook>::Get().HandleDiscordButtonTapped(); };
  config.buttonConfigs.push_back(std::move(button));
  popups->ShowSimplePopup(std::move(config));
}

}  // namespace hollin
