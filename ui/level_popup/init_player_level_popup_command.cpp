/*
 * Refreshes the whole popup from the XP service's current level and progress. One flag, whether
 * the XP has reached the next requirement, drives the texts, colours, button and reward state
 * together. The reward row is then emptied and rebuilt for the next level. Running it again is how
 * the popup moves on after a level-up.
 */
#include "ui/level_popup/init_player_level_popup_command.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "frame/hooks/frame_hooks.h"
#include "missions/i_level_reward_item_hook.h"
#include "missions/model/i_reward.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/transform.h"
#include "ui/level_popup/level_up_reward_configuration.h"
#include "ui/level_popup/player_level_popup_scene_controller.h"
#include "ui/xp/player_xp_service.h"

namespace hollin {

InitPlayerLevelPopupCommand::InitPlayerLevelPopupCommand(bool shouldAnimate, PlayerLevelPopupSceneView* view,
                                                         const LevelUpRewardConfiguration* configuration,
                                                         PlayerXpService* xp)
    : shouldAnimate_(shouldAnimate), view_(view), configuration_(configuration), xp_(xp) {
  PlayerLevelPopupSceneController* popup = PlayerLevelPopupSceneController::Get();
  // Only the missing arguments are looked up, at construction time, so the popup must be live by
  // then if no view is passed. Execute does nothing when view or XP service is still null.
  if (view_ == nullptr && popup != nullptr) view_ = popup->View();
  if (configuration_ == nullptr && popup != nullptr) configuration_ = popup->Configuration();
  if (xp_ == nullptr) xp_ = PlayerXpService::TryGet();
}

void InitPlayerLevelPopupCommand::Execute() {
  if (view_ == nullptr || xp_ == nullptr) return;
  PlayerLevelPopupSceneView& view = *view_;
  const int level = xp_->Level();
  const auto [amount, r, n] = xp_->ExperiencePointProgress();
  const bool can = amount >= n;
  const int span = n - r;
  const int above = amount - r;
  // With r 100 and n 150, an amount of 130 shows 30/50, and 180 is capped to 50/50. An amount of
  // 20 lies below r, so it is shown as it is: 20/50.
  const int p = std::min(above < 0 ? amount : above, span);
  const ILocalizationHook& texts = Hook<ILocalizationHook>::Get();

  if (view.xpLabel) view.xpLabel->set_text(std::to_string(p) + "/" + std::to_string(span));
  if (view.descriptionLabel)
    view.descriptionLabel->set_text(texts.Translate("player_level_popup_description"));
  if (view.levelUpLabel) view.levelUpLabel->set_text(texts.Translate("level_up"));
  if (view.rewardsLabel)
    view.rewardsLabel->set_text(texts.Translate(can ? "collect_rewards_label" : "next_rewards_label"));
  if (view.levelLabel) {
    // Players see levels counted from one higher than the stored level.
    view.levelLabel->set_text(std::to_string(level + 1));
    view.levelLabel->set_color(can ? view.coreColorA : view.coreColorB);
  }
  if (view.background) view.background->set_color(can ? view.coreColorB : view.coreColorA);
  if (view.completedState) view.completedState->SetActive(can);
  if (view.levelUpButtonCanvasGroup) view.levelUpButtonCanvasGroup->interactable = can;
  if (view.progressFill) {
    // Uses the raw amount, not p: 130 between 100 and 150 fills 0.6 of the bar.
    view.progressFill->set_fillAmount(platform::Mathf::InverseLerp(
        static_cast<float>(r), static_cast<float>(n), static_cast<float>(amount)));
    view.progressFill->set_color(can ? view.xpProgressBarFullColor : view.xpProgressBarColor);
  }

  // The list holds raw pointers to items in the row, so it is cleared before their objects are
  // destroyed and before any early return.
  view.rewardItems.clear();
  platform::Transform* container = view.rewardContainer.get();
  if (container == nullptr) return;
  // Runs from the last child to the first, so removing one does not shift the indexes still to
  // come.
  for (int i = container->childCount() - 1; i >= 0; --i)
    platform::Object::Destroy(&container->GetChild(i)->gameObject());
  if (configuration_ == nullptr) return;
  ILevelRewardItemHook& items = Hook<ILevelRewardItemHook>::Get();
  int index = 0;
  // Internal level 4 wears badge 5 and asks for level 5 here, which the configuration treats as
  // shown level 6.
  for (const auto& reward : configuration_->GetRewardConfigsForLevel(level + 1)) {
    if (reward == nullptr) continue;
    ILevelRewardItem* item = items.CreateRewardItem(*container, reward);
    if (item == nullptr) continue;
    view.rewardItems.push_back(item);
    item->SetCollectable(can);
    if (shouldAnimate_) item->PlayShowAnimation(index);
    // Counts only the items made, so skipped rewards leave no gap in the animation indexes.
    ++index;
  }
}

}  // namespace hollin
