#pragma once
// Fills the player level popup for the current level: "p/(n-r)" with p the XP above the level's
// requirement r (the XP itself when that is negative, at most n - r), the texts, the level badge's two
// colours swapped while a level-up is possible, the bar, and the rewards of the next level.

#include "frame/commands/a_sync_command.h"

namespace hollin {

class PlayerLevelPopupSceneView;
class LevelUpRewardConfiguration;
class PlayerXpService;

class InitPlayerLevelPopupCommand final : public ASyncCommand {
 public:
  // Null arguments are taken from the live popup and the registry.
  explicit InitPlayerLevelPopupCommand(bool shouldAnimate, PlayerLevelPopupSceneView* view = nullptr,
                                       const LevelUpRewardConfiguration* configuration = nullptr,
                                       PlayerXpService* xp = nullptr);
  void Execute() override;

 private:
  bool shouldAnimate_;
  PlayerLevelPopupSceneView* view_;
  const LevelUpRewardConfiguration* configuration_;
  PlayerXpService* xp_;
};

}  // namespace hollin
