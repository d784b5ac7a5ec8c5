#pragma once
// Holds when the remote value of `parameterName` (the name trimmed of surrounding white space; an
// absent key reads as the empty text) equals `expectedValue`, exactly and case-sensitively. Looks again
// whenever fetched remote values are activated.

#include <string>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "platform/engine/json_record.h"

namespace hollin {

class RemoteConfigService;
struct RemoteConfigValuesActivatedSignal;

class RemoteConfigMatcher final : public AGameMatcher<RemoteConfigMatcher>, public IGameStateMatcher {
 public:
  RemoteConfigMatcher() = default;
  RemoteConfigMatcher(const RemoteConfigMatcher&) = default;
  ~RemoteConfigMatcher() override { ReleaseWatching(); }

  std::string parameterName;
  std::string expectedValue;
  PLATFORM_RECORD(RemoteConfigMatcher, parameterName, expectedValue)

  bool Matches() override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { remoteConfig_.Reset(); }

 private:
  void OnValuesActivated(const RemoteConfigValuesActivatedSignal& signal);

  MatcherService<RemoteConfigService> remoteConfig_;
};

}  // namespace hollin
