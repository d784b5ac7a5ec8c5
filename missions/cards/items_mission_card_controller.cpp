/*
 * Lists up to two required items or currencies with the player's progress towards each. Setup
 * first gathers entries from the active objectives, in their order, and then hands them to the two
 * item views, hiding a view that has no entry. The base Setup has to run first, because whether it
 * turned on the group bar decides if the entries may show ticks.
 */
#include "missions/cards/items_mission_card_controller.h"

#include <algorithm>
#include <string>
#include <vector>

#include "economy/currency/currency_service.h"
#include "economy/currency/i_currency_info_provider.h"
#include "frame/log/log.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/lookups/inventory_queries.h"
#include "missions/model/i_mission.h"
#include "missions/objectives/currency_mission_objective.h"
#include "missions/objectives/item_mission_objective.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"

namespace hollin {

// The tick and the completed colours are separate inputs, so an entry can look completed without
// its tick. Each part is optional and skipped when the template lacks it.
void MissionCardItemView::Setup(const platform::SpriteReference& sprite, int progress, int goal,
                                bool showCompletableCheck, bool isCompletable, bool ignoreProgressLabel) {
  if (icon) icon->set_sprite(sprite.name);
  if (progressLabel) {
    progressLabel->set_text(ignoreProgressLabel ? std::string()
                                                : std::to_string(progress) + "/" + std::to_string(goal));
    progressLabel->set_color(isCompletable ? iconLabelCompletableColor : iconLabelInProgressColor);
  }
  if (achieved) achieved->SetActive(showCompletableCheck);
  if (frame) frame->set_color(isCompletable ? frameCompletableColor : frameInProgressColor);
  if (background)
    background->set_color(isCompletable ? backgroundCompletableColor : backgroundInProgressColor);
}

void ItemsMissionCardController::Setup(const std::shared_ptr<IMission>& mission,
                                       MissionCardIgnoreOptions ignoreOptions, MissionCardContext context,
                                       bool useCardFrame) {
  AMissionCardController::Setup(mission, ignoreOptions, context, useCardFrame);
  struct Entry {
    std::string id;
    platform::SpriteReference sprite;
    int progress;
    int goal;
  };
  std::vector<Entry> shown;
  auto add = [&shown](const std::string& id, const platform::SpriteReference& sprite, int progress,
                      int goal) {
    for (const Entry& entry : shown) {
      // The first entry for an id wins and amounts are not added up: goals of 3 and then 5 for one
      // item show 3. Testing this before the limit keeps a repeated id from being reported as one
      // too many.
      if (entry.id == id) return;
    }
    // A third distinct id is logged and left out; the two already gathered still show.
    if (shown.size() >= 2) {
      Log::Error(TOO_MANY_ITEMS_ERROR);
      return;
    }
    shown.push_back({id, sprite, progress, goal});
  };

  InventoryService* inventory = InventoryService::TryGet();
  CurrencyService* currencies = CurrencyService::TryGet();
  ICurrencyInfoProvider* currencyInfo = CurrencyInfoProviderStatic::Get();
  const std::vector<IMissionObjective*> objectives =
      mission != nullptr ? mission->GetActiveObjectives() : std::vector<IMissionObjective*>{};
  for (IMissionObjective* objective : objectives) {
    if (const auto* items = dynamic_cast<const ItemMissionObjective*>(objective)) {
      // Skips the whole objective, so its items neither take up a view nor count towards the
      // limit.
      if (HasFlag(ignoreOptions, MissionCardIgnoreOptions::ItemObjective)) continue;
      for (const auto& [config, amount] : items->GetObjectives()) {
        if (config == nullptr) continue;
        const std::string& id = config->TemplateId();
        // Counts only usable items in the main grids. The number is not capped, so 5 held for a
        // goal of 3 reads "5/3"; without an inventory service it is 0.
        const int progress =
            inventory != nullptr ? InventoryQueries::GetUsableItemsAmountInMainGrids(*inventory, id) : 0;
        add(id, config->ItemSprite(), progress, amount);
      }
    } else if (const auto* currency = dynamic_cast<const CurrencyMissionObjective*>(objective)) {
      if (HasFlag(ignoreOptions, MissionCardIgnoreOptions::CurrencyObjective)) continue;
      for (const auto& [id, amount] : currency->GetObjectives()) {
        const int balance = currencies != nullptr ? currencies->GetBalance(id) : 0;
        // Unlike items, currency is capped at its goal: a balance of 30 for 20 reads "20/20". The
        // inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
        // its bounds are reversed.
        add(id, currencyInfo != nullptr ? currencyInfo->GetSprite(id) : platform::SpriteReference{},
            std::clamp(balance, 0, std::max(amount, 0)), amount);
      }
    }
  }

  // While the group's bar shows, the entries show no ticks. A view changes its activity only when it
  // must: the canvas re-registers what is switched.
  const MissionCardControllerCommons* commons = CommonCardComponentsController();
  const bool groupBar = commons != nullptr && commons->IsGroupProgressShowing();
  MissionCardItemView* views[] = {itemView1.get(), itemView2.get()};
  for (std::size_t i = 0; i < 2; ++i) {
    MissionCardItemView* view = views[i];
    if (view == nullptr) continue;
    view->gameObject().SetActive(i < shown.size());
    // A hidden view is not refilled, and reading shown[i] past this check stays within the list.
    if (i >= shown.size()) continue;
    const Entry& entry = shown[i];
    // Capped currency still passes this test, as it reaches the goal exactly. With the group bar
    // on, an entry at 3 of 3 takes the completed colours but shows no tick.
    const bool met = entry.progress >= entry.goal;
    view->Setup(entry.sprite, entry.progress, entry.goal, met && !groupBar, met, false);
  }
}

}  // namespace hollin
