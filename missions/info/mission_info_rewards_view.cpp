/*
 * Fills the reward row from a mission's config or from a plain list of rewards. Both Setup and
 * SetupWithRewards clear the old items and go through Fill, which sorts each reward into the main
 * or the bonus row, attaches its info action and corrects the amount of tokens that do not fit.
 * The token checks stand outside the class because they need only a reward or a config. Items of
 * both rows share one list, so Clear can remove them together.
 */
#include "missions/info/mission_info_rewards_view.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "city/missions/city_mission_properties.h"
#include "economy/currency/currency_service.h"
#include "frame/hooks/frame_hooks.h"
#include "liveops/i_live_ops_activities_hook.h"
#include "merge_board/dynamic/dynamic_item_service.h"
#include "merge_board/item_info/i_item_info_hook.h"
#include "merge_engine/configs/item_config.h"
#include "missions/configs/mission_config.h"
#include "missions/i_hud_missions_hook.h"
#include "missions/info/level_reward_item.h"
#include "missions/info/mission_info_objectives_view.h"
#include "missions/info/mission_info_scene_controller.h"
#include "missions/info/mission_screen_widgets.h"
#include "missions/info/reward_kinds.h"
#include "missions/model/i_mission.h"
#include "missions/rewards/currency_reward.h"
#include "platform/canvas/image.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "ui/localization/i_localized_text_provider.h"

namespace hollin {

namespace {

bool IsTokens(const IReward& reward) {
  // Both the type and the currency id have to match; a reward of another class does not count as
  // tokens even if it carries the same id.
  const auto* currency = dynamic_cast<const CurrencyReward*>(&reward);
  return currency != nullptr && currency->CurrencyId() == MissionInfoRewardsView::TOKEN_CURRENCY;
}

// Only a daily mission has bonus rewards: everything but its reward box and its tokens.
bool IsBonus(const IReward& reward, const IMission* mission) {
  // Without a mission nothing is a bonus, which is how SetupWithRewards gets all its rewards into
  // the main row.
  if (mission == nullptr || !Hook<IHudMissionsHook>::Get().IsDailyMission(*mission)) return false;
  const IItemConfig* item = RewardKinds::ItemConfigOf(reward);
  if (item != nullptr && RewardKinds::IsRewardBox(item)) return false;
  return !IsTokens(reward);
}

std::function<void()> InfoAction(const IReward& reward) {
  if (RewardKinds::Is(reward, RewardKinds::VEHICLE)) {
    // A vehicle's id is the key of its name.
    const ILocalizedTextProvider& texts = Hook<ILocalizedTextProvider>::Get();
    // The name is translated first and then put into the sentence. The finished text is captured,
    // so the action does not need the reward any more when it runs.
    const std::string text = texts.GetLocalizedText(MissionInfoRewardsView::VEHICLE_INFO_KEY,
                                                    {texts.GetLocalizedText(reward.Id(), {})});
    return [text] { MissionInfoObjectivesView::ShowDescriptionPopup(text); };
  }
  if (RewardKinds::Is(reward, RewardKinds::ACTIVITY_POINTS)) {
    return [] {
      // This screen is hidden first, before the activity's popup is asked for.
      if (MissionInfoSceneController* screen = MissionInfoSceneController::Get()) screen->Hide();
      Hook<ILiveOpsActivitiesHook>::Get().ShowMissionBasedMilestoneActivityPopup();
    };
  }
  const IItemConfig* item = RewardKinds::ItemConfigOf(reward);
  // An empty function means that there is nothing to open; ordinary items and rewards that are not
  // items end here.
  if (item == nullptr || !RewardKinds::IsRewardBox(item)) return {};
  // A generated daily box exists only in its mission; the item info screen finds it once it is known.
  const bool generated = RewardKinds::IsDailyRewardBox(item);
  // The action keeps a plain pointer to the item's config, and the dynamic item service is given a
  // non-owning one, so the config must outlive both uses. The id is copied.
  return [item, generated, id = item->TemplateId()] {
    if (generated) {
      if (DynamicItemService* dynamicItems = DynamicItemService::TryGet())
        dynamicItems->AddConfig(NonOwningConfig(item));
    }
    Hook<IItemInfoHook>::Get().ShowItemInfo(id);
  };
}

}  // namespace

std::optional<TokenCapCheck> CheckTokenRoom(const IReward& reward) {
  if (!IsTokens(reward) || reward.Amount() <= 0) return std::nullopt;
  TokenCapCheck check;
  check.reward = dynamic_cast<const CurrencyReward*>(&reward);
  check.rewardAmount = static_cast<int>(reward.Amount());
  const CurrencyService* currencies = CurrencyService::TryGet();
  const int room = currencies != nullptr
                       ? currencies->GetAmountToReachCap(MissionInfoRewardsView::TOKEN_CURRENCY)
                       : check.rewardAmount;
  // With room for 30, a reward of 50 gives possible 30 and Exceeds is true; with room for 80 it
  // gives 50 and Exceeds is false.
  check.possible = std::min(room, check.rewardAmount);
  return check;
}

std::optional<TokenCapCheck> CheckTokenCap(const MissionConfig& config) {
  for (const std::shared_ptr<IReward>& reward : config.Rewards()) {
    if (reward == nullptr) continue;
    // A token reward of 0 gives an empty check, so the search goes on to the next reward instead
    // of stopping there.
    if (std::optional<TokenCapCheck> check = CheckTokenRoom(*reward)) return check;
  }
  return std::nullopt;
}

void MissionInfoRewardsView::ShowTokenRoom(LevelRewardItem& item, const TokenCapCheck& check) {
  // A reward that fits keeps the label it already has.
  if (!check.Exceeds()) return;
  item.SetAmountLabel(check.possible);
  item.SetWarningState(true);
}

void MissionInfoRewardsView::Setup(const std::shared_ptr<IMission>& mission) {
  Clear();
  const auto* config =
      mission != nullptr ? dynamic_cast<const MissionConfig*>(&mission->MissionConfig()) : nullptr;
  const bool areaUnlock = config != nullptr && config->HasCustomProperty<AreaUnlockMissionProperties>();
  // An area unlock is shown even when its config lists no rewards, because its picture does not
  // come from them.
  const bool shown = config != nullptr && (areaUnlock || !config->Rewards().empty());
  gameObject().SetActive(shown);
  if (!shown) return;
  // Returns before Fill, so rewards listed in an area unlock's config do not appear next to the
  // picture.
  if (areaUnlock) {
    if (rewardsBackgroundImage) rewardsBackgroundImage->set_color(areaUnlockRewardsBackgroundColor);
    if (LevelRewardItem* item = NewItem(rewardItemsContainer.get()))
      item->Setup(areaUnlockRewardSprite, 0, {}, false);
    return;
  }
  if (rewardsBackgroundImage)
    rewardsBackgroundImage->set_color(Hook<IHudMissionsHook>::Get().IsDailyMission(*mission)
                                          ? dailyMissionRewardsBackgroundColor
                                          : defaultRewardsBackgroundColor);
  Fill(config->Rewards(), mission.get(), false);
}

void MissionInfoRewardsView::SetupWithRewards(const std::vector<std::shared_ptr<IReward>>& rewards,
                                              bool animateRewardsAppearing) {
  // Unlike Setup, this leaves the object's active state as it was; whoever calls it decides
  // whether the view is visible.
  Clear();
  if (rewardsBackgroundImage) rewardsBackgroundImage->set_color(defaultRewardsBackgroundColor);
  Fill(rewards, nullptr, animateRewardsAppearing);
}

void MissionInfoRewardsView::Clear() {
  MissionScreenWidgets::DestroyAll(items_);
  // Fill switches the row on again only when a bonus item was really made.
  if (bonusRewardItemsRoot) bonusRewardItemsRoot->SetActive(false);
}

LevelRewardItem* MissionInfoRewardsView::NewItem(platform::Transform* container) {
  // Null without a template or a container. Fill then skips that reward and goes on, since the
  // next one may belong in the other row.
  if (!rewardTemplate || container == nullptr) return nullptr;
  LevelRewardItem* item = platform::Object::Instantiate(*rewardTemplate, container);
  item->gameObject().SetActive(true);
  items_.emplace_back(item);
  return item;
}

void MissionInfoRewardsView::Fill(const std::vector<std::shared_ptr<IReward>>& rewards,
                                  const IMission* mission, bool animate) {
  bool anyBonus = false;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const IReward* reward = rewards[i].get();
    // The index still counts a skipped reward, so the next one keeps its own delay.
    if (reward == nullptr || reward->Amount() == 0) continue;
    const bool bonus = IsBonus(*reward, mission);
    // A bonus reward falls back to the main row when there is no bonus container, and is still
    // marked as a bonus.
    LevelRewardItem* item = NewItem(bonus && bonusRewardItemsContainer ? bonusRewardItemsContainer.get()
                                                                       : rewardItemsContainer.get());
    if (item == nullptr) continue;
    anyBonus = anyBonus || bonus;
    item->SetupWithReward(*reward, InfoAction(*reward), bonus);
    if (bonus) item->SetBonusState(true);
    // The position in the list sets the delay: when the reward at position 1 has amount 0, the
    // ones at 0 and 2 are scheduled with 0 and 2.
    if (animate) item->ScheduleShowAnimation(static_cast<int>(i));
    item->SetupMissionRewardGameObjectLinker(*reward);
    // Has to follow SetupWithReward, because it replaces the label of a reward that was set up
    // with its full amount.
    if (const std::optional<TokenCapCheck> tokens = CheckTokenRoom(*reward)) ShowTokenRoom(*item, *tokens);
  }
  if (bonusRewardItemsRoot) bonusRewardItemsRoot->SetActive(anyBonus);
}

}  // namespace hollin
