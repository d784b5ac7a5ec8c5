/*
 * Checks the UI service's state against a set of accepted states. Each reported change runs
 * Matches again, which reads the state from the service.
 */
#include "conditions/ui_state_matcher.h"

#include <algorithm>

#include "conditions/matcher_record_json.h"
#include "ui/game_ui_service.h"

namespace hollin {

bool UIStateMatcher::Matches() {
  GameUIService* ui = ui_.Get();
  if (ui == nullptr) return false;
  const UIState state = checkCurrentState ? ui->CurrentUiState() : ui->UIStackState();
  // With optionalUIStates empty, uiState is the one state that matches.
  return state == uiState ||
         std::find(optionalUIStates.begin(), optionalUIStates.end(), state) != optionalUIStates.end();
}

void UIStateMatcher::Initialize() {
  ui_.Watch(&GameUIService::OnStateChanged, this, &UIStateMatcher::OnStateChanged);
}

void UIStateMatcher::Deinitialize() {
  ui_.Unwatch(&GameUIService::OnStateChanged, this, &UIStateMatcher::OnStateChanged);
}

// The reported states are not used, because checkCurrentState decides which of the service's two
// states counts.
void UIStateMatcher::OnStateChanged(UIState /*previous*/, UIState /*next*/) {
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<UIStateMatcher>;

}  // namespace hollin
