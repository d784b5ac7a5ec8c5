#pragma once
// A group backed by a GroupSOMatcherData asset, in config files
// {"$type": "GroupSOMatcher", "groupSOMatcherData": {"$asset": "<asset name>"}}. Its active set is the
// remote value "matcher_" + the asset's id when the remote configuration has that key, else a deep copy
// of the asset's members (the asset's own members are never watched). While watching it rebuilds the
// set on every activation of remote values and reports a flip that the new set brings. A remote value
// that does not read falls back to the asset's set, logged once per activation. It holds a config
// reference, so it cannot travel in the wire form.

#include <memory>
#include <string>
#include <string_view>

#include "conditions/base_group_matcher.h"
#include "conditions/group_so_matcher_data.h"
#include "platform/engine/json_record.h"

namespace hollin {

struct RemoteConfigValuesActivatedSignal;
class RemoteConfigService;

class GroupSOMatcher final : public BaseGroupMatcher {
 public:
  static constexpr std::string_view MATCHER_ID_OVERRIDE_PREFIX = "matcher_";

  GroupSOMatcher() = default;
  explicit GroupSOMatcher(const GroupSOMatcherData* data) : groupSOMatcherData(data) {}
  GroupSOMatcher(const GroupSOMatcher& other)
      : BaseGroupMatcher(other), groupSOMatcherData(other.groupSOMatcherData) {}
  ~GroupSOMatcher() override;

  const GroupSOMatcherData* groupSOMatcherData = nullptr;
  PLATFORM_RECORD(GroupSOMatcher, groupSOMatcherData)

  std::string Id() const;
  Members& Matchers() override;
  MatcherEvaluationType EvaluationType() override;
  void SetEvaluationType(MatcherEvaluationType type) override;

  bool Serializable() const override { return false; }
  bool Matches() override;
  // Both throw std::logic_error: the asset reference means nothing outside the running game.
  std::string Serialize() const override;
  void Deserialize(std::string_view json) override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override;
  const Members* ConstMatchers() const override;
  MatcherEvaluationType ConstEvaluationType() const override;

 private:
  struct ActiveSet {
    MatcherEvaluationType evaluationType = MatcherEvaluationType::Any;
    Members matchers;
  };
  ActiveSet& BuildActiveSet();
  void OnRemoteValuesActivated(const RemoteConfigValuesActivatedSignal& signal);

  std::unique_ptr<ActiveSet> activeMatcherData_;
  bool subscribed_ = false;
  bool warnedThisActivation_ = false;
};

}  // namespace hollin
