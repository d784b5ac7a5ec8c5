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
  MissionCardItemView* views[] = {itemView1.get(), itemView2.get()};
  for (MissionCardItemView* view : views) {
    if (view != nullptr) view->gameObject().SetActive(false);
  }
  if (mission == nullptr) return;

  std::vector<std::string> listed;
  std::size_t index = 0;
  // The group-progress bar does not show on cards yet, so a met entry always shows its tick.
  const bool groupProgressShowing = false;
  auto fill = [&](const std::string& id, const platform::SpriteReference& sprite, int progress, int goal) {
    if (std::find(listed.begin(), listed.end(), id) != listed.end()) return;
    if (index >= 2) {
      Log::Error(TOO_MANY_ITEMS_ERROR);
      return;
    }
    if (MissionCardItemView* view = views[index]) {
      view->gameObject().SetActive(true);
      const bool met = progress >= goal;
      view->Setup(sprite, progress, goal, met && !groupProgressShowing, met, false);
    }
    listed.push_back(id);
    ++index;
  };

  InventoryService* inventory = InventoryService::TryGet();
  CurrencyService* currencies = CurrencyService::TryGet();
  ICurrencyInfoProvider* currencyInfo = CurrencyInfoProviderStatic::Get();
  for (IMissionObjective* objective : mission->GetActiveObjectives()) {
    if (const auto* items = dynamic_cast<const ItemMissionObjective*>(objective)) {
      if (HasFlag(ignoreOptions, MissionCardIgnoreOptions::ItemObjective)) continue;
      for (const auto& [config, amount] : items->GetObjectives()) {
        if (config == nullptr) continue;
        const std::string& id = config->TemplateId();
        const int progress =
            inventory != nullptr ? InventoryQueries::GetUsableItemsAmountInMainGrids(*inventory, id) : 0;
        fill(id, config->ItemSprite(), progress, amount);
      }
    } else if (const auto* currency = dynamic_cast<const CurrencyMissionObjective*>(objective)) {
      if (HasFlag(ignoreOptions, MissionCardIgnoreOptions::CurrencyObjective)) continue;
      for (const auto& [id, amount] : currency->GetObjectives()) {
        const int balance = currencies != nullptr ? currencies->GetBalance(id) : 0;
        fill(id, currencyInfo != nullptr ? currencyInfo->GetSprite(id) : platform::SpriteReference{},
             std::clamp(balance, 0, std::max(amount, 0)), amount);
      }
    }
  }
}

}  // namespace hollin
