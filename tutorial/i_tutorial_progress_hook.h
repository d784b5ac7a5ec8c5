#pragma once
// What conditions read of the tutorials: the saved completed list and the tutorial running now.
// Reached through Hook<ITutorialProgressHook>; until the tutorial service installs it no tutorial is
// done or running, and conditions on tutorials answer false.

#include <string>
#include <string_view>

namespace hollin {

class ITutorialProgressHook {
 public:
  virtual ~ITutorialProgressHook() = default;
  virtual bool IsTutorialCompleted(std::string_view /*tutorialId*/) const { return false; }
  // The id of the running tutorial; empty while none runs.
  virtual std::string CurrentTutorial() const { return {}; }
};

}  // namespace hollin
