#pragma once
// A matcher the test sets by hand, counting its watching steps; it saves `threshold` and `label`.

#include <string>
#include <string_view>

#include "conditions/a_reactive_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_record_json.h"
#include "platform/engine/json.h"

namespace hollin::testing {

class ProbeMatcher : public AReactiveMatcher {
 public:
  int threshold = 0;
  std::string label = "probe";
  PLATFORM_RECORD(ProbeMatcher, threshold, label)

  bool value = false;
  int initializes = 0;
  int deinitializes = 0;
  int cleanups = 0;
  int evaluations = 0;

  bool Serializable() const override { return true; }
  bool Matches() override {
    ++evaluations;
    return value;
  }
  std::string Serialize() const override { return WriteMatcherRecord(*this); }
  void Deserialize(std::string_view json) override { ReadMatcherRecord(json, *this); }

  // The watched source changed.
  void Set(bool result) {
    value = result;
    ReactToNewEvaluationResult(result);
  }

 protected:
  void Initialize() override { ++initializes; }
  void Deinitialize() override { ++deinitializes; }
  void CleanupReferences() override { ++cleanups; }
};

// A probe whose result is final once `persistent` is set.
class PersistentProbeMatcher final : public ProbeMatcher, public IPersistentStateMatcher {
 public:
  bool persistent = false;
  PLATFORM_RECORD(PersistentProbeMatcher, threshold, label)
  bool IsPersistentState() override { return persistent; }
};

inline void RegisterProbeMatchers() {
  platform::PolyRegistry<IReactiveMatcher>::Get().Register<ProbeMatcher>("ProbeMatcher");
  platform::PolyRegistry<IReactiveMatcher>::Get().Register<PersistentProbeMatcher>("PersistentProbeMatcher");
}

}  // namespace hollin::testing
