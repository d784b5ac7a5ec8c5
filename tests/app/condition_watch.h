#pragma once
// Conditions a whole-game test listens to: each Watch subscribes a recorder of its flips; UnwatchAll
// (from the test's TearDown, before the game goes) lets them all go.

#include <memory>
#include <utility>
#include <vector>

#include "conditions/a_reactive_matcher.h"
#include "tests/conditions/conditions_fixture.h"

namespace hollin::testing {

class ConditionWatch {
 public:
  // The recorder of the matcher's flips; the result at subscription goes to `first`.
  FlipRecorder& Watch(const std::shared_ptr<AReactiveMatcher>& matcher, bool& first) {
    auto recorder = std::make_unique<FlipRecorder>();
    first = matcher->Subscribe(recorder->Handler());
    watched_.emplace_back(matcher, std::move(recorder));
    return *watched_.back().second;
  }
  void UnwatchAll() {
    for (auto& [matcher, recorder] : watched_) matcher->Unsubscribe(recorder->Handler());
    watched_.clear();
  }

 private:
  std::vector<std::pair<std::shared_ptr<AReactiveMatcher>, std::unique_ptr<FlipRecorder>>> watched_;
};

}  // namespace hollin::testing
