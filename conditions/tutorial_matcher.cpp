/*
 * Answers from the tutorial progress hook whether one tutorial is done or, if asked for, running.
 * Signals about that tutorial only prompt a new look; the hook gives the answer.
 */
#include "conditions/tutorial_matcher.h"

#include "conditions/matcher_record_json.h"
#include "conditions/matcher_services.h"
#include "frame/hooks/frame_hooks.h"
#include "tutorial/i_tutorial_progress_hook.h"
#include "tutorial/tutorial_signals.h"

namespace hollin {

bool TutorialMatcher::Matches() {
  if (!Hook<ITutorialProgressHook>::IsSet()) return false;
  const ITutorialProgressHook& tutorial = Hook<ITutorialProgressHook>::Get();
  return tutorial.IsTutorialCompleted(tutorialId) ||
         (includeActive && tutorial.CurrentTutorial() == tutorialId);
}

void TutorialMatcher::Initialize() {
  // Remembers whether the subscriptions were made, so Deinitialize undoes just those even if the
  // hook has come or gone since. A hook set later is not noticed until Initialize runs again.
  watching_ = Hook<ITutorialProgressHook>::IsSet();
  if (!watching_) return;
  SubscribeSignal(this, &TutorialMatcher::OnStepStarted);
  SubscribeSignal(this, &TutorialMatcher::OnCompleted);
}

void TutorialMatcher::Deinitialize() {
  if (!watching_) return;
  watching_ = false;
  UnsubscribeSignal(this, &TutorialMatcher::OnStepStarted);
  UnsubscribeSignal(this, &TutorialMatcher::OnCompleted);
}

void TutorialMatcher::OnStepStarted(const TutorialStepStartedSignal& signal) {
  // Later steps are skipped, since the tutorial became the current one at its first step.
  if (signal.TutorialId != tutorialId || !signal.IsFirstStep) return;
  ReactToNewEvaluationResult(Matches());
}

void TutorialMatcher::OnCompleted(const TutorialCompletedSignal& signal) {
  if (signal.TutorialId != tutorialId) return;
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<TutorialMatcher>;

}  // namespace hollin
