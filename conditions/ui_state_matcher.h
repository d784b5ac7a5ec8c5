#pragma once
// Holds when the UI state (the state of the screen stack, or with `checkCurrentState` the current
// state) is `uiState` or one of `optionalUIStates`. Looks again on every state change the UI service
// reports (a frame after it happened).

#include <string>
#include <vector>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "frame/scenes/scene_contracts.h"
#include "platform/engine/json_record.h"

namespace hollin {

class GameUIService;

class UIStateMatcher final : public AGameMatcher<UIStateMatcher>, public IGameStateMatcher {
 public:
  UIStateMatcher() = default;
  UIStateMatcher(const UIStateMatcher&) = default;
  ~UIStateMatcher() override { ReleaseWatching(); }

  bool checkCurrentState = false;
  UIState uiState = UIState::None;
  std::vector<UIState> optionalUIStates;
  PLATFORM_RECORD(UIStateMatcher, checkCurrentState, uiState, optionalUIStates)

  bool Matches() override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { ui_.Reset(); }

 private:
  void OnStateChanged(UIState previous, UIState next);

  MatcherService<GameUIService> ui_;
};

}  // namespace hollin
