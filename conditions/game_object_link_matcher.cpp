/*
 * Counts what a link points to and compares the count with a target. The link's kind decides both
 * the way of counting and the source of updates: linked clickables with the link registry, or
 * board slots with the grid signal. Notices carry no count, so each relevant one triggers a fresh
 * count.
 */
#include "conditions/game_object_link_matcher.h"

#include "conditions/board_matcher_helpers.h"
#include "conditions/matcher_record_json.h"
#include "frame/utils/number_comparer.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "ui/links/game_object_service.h"

namespace hollin {

int32_t GameObjectLinkMatcher::LinkedCount() {
  if (!link.IsDynamicSlot) return static_cast<int32_t>(link.Clickables().size());
  MergeSceneController* board = board_.Get();
  // An unloaded board counts as 0 slots, so the default "at least 1" fails, while a target of 0
  // would hold.
  if (board == nullptr || LoadedGrid(inventory_.Get(), link.GridName) == nullptr) return 0;
  return static_cast<int32_t>(board->GetSlotByDynamicSlotGameObjectLink(link, nullptr).size());
}

bool GameObjectLinkMatcher::Matches() {
  return NumberComparer::Compare(LinkedCount(), count, comparisonType);
}

void GameObjectLinkMatcher::Initialize() {
  watchesBoard_ = link.IsDynamicSlot;
  if (watchesBoard_) {
    SubscribeSignal(this, &GameObjectLinkMatcher::OnGridUpdated);
  } else {
    links_.Watch(&GameObjectService::OnGameObjectLinksChanged, this, &GameObjectLinkMatcher::OnLinksChanged);
  }
}

void GameObjectLinkMatcher::Deinitialize() {
  // Follows the choice stored by Initialize, not the link: if the link's kind changed meanwhile,
  // reading it here would leave the original subscription in place.
  if (watchesBoard_) {
    UnsubscribeSignal(this, &GameObjectLinkMatcher::OnGridUpdated);
  } else {
    links_.Unwatch(&GameObjectService::OnGameObjectLinksChanged, this,
                   &GameObjectLinkMatcher::OnLinksChanged);
  }
}

void GameObjectLinkMatcher::CleanupReferences() {
  links_.Reset();
  inventory_.Reset();
  board_.Reset();
}

void GameObjectLinkMatcher::OnLinksChanged() {
  ReactToNewEvaluationResult(Matches());
}

void GameObjectLinkMatcher::OnGridUpdated(const MergeGridUpdatedCumulativeSignal& signal) {
  // Updates of other boards are dropped before the recount.
  if (!IsGrid(signal.Grid, link.GridName)) return;
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<GameObjectLinkMatcher>;

}  // namespace hollin
