#pragma once
// The handler of an interactive hint's condition group. It only carries the hint: the hint service asks
// its groups' Matches when it looks for a hint to show and finds the hint through HintConfig, so a flip
// needs no reaction.

#include "conditions/reactive_matchers_group.h"

namespace hollin {

class HintConfig;

class InteractiveHintsReactiveMatchersGroupHandler final : public IReactiveMatchersGroupHandler {
 public:
  // The config is owned by the config service and must outlive the handler.
  explicit InteractiveHintsReactiveMatchersGroupHandler(const hollin::HintConfig* hintConfig)
      : hintConfig_(hintConfig) {}

  const hollin::HintConfig* HintConfig() const { return hintConfig_; }
  void MatchersStateChangedHandler(bool /*state*/) override {}

 private:
  const hollin::HintConfig* const hintConfig_;
};

}  // namespace hollin
