#pragma once
// Holds once the tutorial `tutorialId` is completed (with `includeActive`, also while it runs). A
// tutorial once done stays done, so the answer that holds is final. Without the tutorial service it
// answers false and watches nothing.

#include <string>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "platform/engine/json_record.h"

namespace hollin {

struct TutorialCompletedSignal;
struct TutorialStepStartedSignal;

class TutorialMatcher final : public AGameMatcher<TutorialMatcher>,
                              public IPersistentStateMatcher,
                              public IGameDataMatcher {
 public:
  TutorialMatcher() = default;
  TutorialMatcher(const TutorialMatcher&) = default;
  ~TutorialMatcher() override { ReleaseWatching(); }

  std::string tutorialId;
  bool includeActive = false;
  PLATFORM_RECORD(TutorialMatcher, tutorialId, includeActive)

  bool Matches() override;
  bool IsPersistentState() override { return Matches(); }

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override {}

 private:
  void OnStepStarted(const TutorialStepStartedSignal& signal);
  void OnCompleted(const TutorialCompletedSignal& signal);

  bool watching_ = false;
};

}  // namespace hollin
