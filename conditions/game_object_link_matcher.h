#pragma once
// Holds when the number of things on screen under `link` compares with `count`: the clickables linked
// under its name, or for a dynamic-slot link the board slots it picks on its loaded board. Watches the
// link registry, or for a dynamic-slot link that board's cumulative update.

#include <cstdint>
#include <string>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "frame/utils/number_comparison_type.h"
#include "platform/engine/json_record.h"
#include "ui/links/game_object_link.h"

namespace hollin {

class GameObjectService;
class InventoryService;
class MergeSceneController;
struct MergeGridUpdatedCumulativeSignal;

class GameObjectLinkMatcher final : public AGameMatcher<GameObjectLinkMatcher>, public IGameStateMatcher {
 public:
  GameObjectLinkMatcher() = default;
  GameObjectLinkMatcher(const GameObjectLinkMatcher&) = default;
  ~GameObjectLinkMatcher() override { ReleaseWatching(); }

  GameObjectLink link;
  int32_t count = 1;
  NumberComparisonType comparisonType = NumberComparisonType::BiggerOrEqual;
  PLATFORM_RECORD(GameObjectLinkMatcher, link, count, comparisonType)

  bool Matches() override;
  // What is on screen under the link now.
  int32_t LinkedCount();

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override;

 private:
  void OnLinksChanged();
  void OnGridUpdated(const MergeGridUpdatedCumulativeSignal& signal);

  MatcherService<GameObjectService> links_;
  MatcherService<InventoryService> inventory_;
  MatcherService<MergeSceneController> board_;
  // What Initialize watched: the link may be changed while watching.
  bool watchesBoard_ = false;
};

}  // namespace hollin
