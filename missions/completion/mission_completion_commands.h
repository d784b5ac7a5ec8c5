#pragma once
// The steps of completing a mission phase that belong to the missions: granting the rewards of one
// context, taking the currency the phase asked for, moving the mission on, and the end-of-content
// popup once no main mission is left. Each takes its services when constructed; a missing service
// makes its step do nothing.

#include <memory>

#include "economy/rewards/reward_context.h"
#include "frame/commands/a_sync_command.h"

namespace hollin {

class CurrencyService;
class GameDataService;
class IMission;
class MissionService;
class RewardService;
class SignalBus;

// The mission's rewards of the context, each source-keeping reward tagged with the mission's action,
// then a save request (refused while the completion holds the saving lock).
class ApplyMissionRewardsCommand final : public ASyncCommand {
 public:
  ApplyMissionRewardsCommand(std::shared_ptr<IMission> mission, RewardContext context);
  void Execute() override;

 private:
  std::shared_ptr<IMission> mission_;
  RewardContext context_;
  MissionService* missions_;
  GameDataService* save_;
  RewardService* rewards_;
};

// Deducts, only for a Completable phase, every currency its active objectives require, skipping every
// check and popup.
class RemoveConsumedCurrencyCommand final : public ASyncCommand {
 public:
  static constexpr const char* NULL_MISSION_ERROR = "RemoveConsumedCurrencyCommand called with null mission.";

  explicit RemoveConsumedCurrencyCommand(std::shared_ptr<IMission> mission);
  void Execute() override;

 private:
  std::shared_ptr<IMission> mission_;
  MissionService* missions_;
  CurrencyService* currency_;
};

// The next phase into the mission and its record, MissionPhaseCompletedSignal, then the completion or
// the next phase's objectives, then the mission updated event.
class CompleteMissionPhaseCommand final : public ASyncCommand {
 public:
  explicit CompleteMissionPhaseCommand(std::shared_ptr<IMission> mission);
  void Execute() override;

 private:
  std::shared_ptr<IMission> mission_;
  MissionService* missions_;
  SignalBus* bus_;
};

// Shows the end-of-content popup once each time the main missions run out. Given no mission (the
// HUD's check) no analytics event is sent.
class CheckForEndOfContentCommand final : public ASyncCommand {
 public:
  static constexpr const char* SEEN_PREF = "END_OF_CONTENT_SEEN";
  static constexpr const char* TRACKING_EVENT = "endofcontent";
  static constexpr const char* TITLE_KEY = "end_of_content_popup_title";
  static constexpr const char* MESSAGE_KEY = "end_of_content_popup_message";
  static constexpr const char* BUTTON_KEY = "rating_popup_join_discord";
  static constexpr const char* COMMUNITY_REWARD_FLAG = "discordreward";

  explicit CheckForEndOfContentCommand(std::shared_ptr<IMission> completedMission = nullptr);
  void Execute() override;

 private:
  std::shared_ptr<IMission> completedMission_;
  MissionService* missions_;
};

}  // namespace hollin
