#pragma once
// What the tutorial tells the game as it runs: a step of a tutorial started (the first one starts the
// tutorial), and a tutorial completed.

#include <string>

namespace hollin {

struct TutorialStepStartedSignal {
  std::string TutorialId;
  bool IsFirstStep = false;
};

struct TutorialCompletedSignal {
  std::string TutorialId;
};

}  // namespace hollin
