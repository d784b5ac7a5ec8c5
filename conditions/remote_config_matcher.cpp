/*
 * Compares one remote configuration value with an expected text. Matches asks the service afresh
 * on each call, and the activation signal runs it again and passes the answer to
 * ReactToNewEvaluationResult.
 */
#include "conditions/remote_config_matcher.h"

#include <string_view>

#include "conditions/matcher_record_json.h"
#include "save/remote_config/remote_config_service.h"
#include "save/remote_config/remote_config_values_activated_signal.h"

namespace hollin {

namespace {

// The result is a view into the caller's text and must not outlive it. For " ab " first is 1 and
// the last non-space is 2, so the length is 2 - 1 + 1 = 2.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view SPACE = " \t\n\r\f\v";
  const auto first = text.find_first_not_of(SPACE);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

}  // namespace

bool RemoteConfigMatcher::Matches() {
  RemoteConfigService* remote = remoteConfig_.Get();
  // Without the service the answer is false, even when expectedValue is empty.
  if (remote == nullptr) return false;
  return remote->GetValue(Trimmed(parameterName)) == expectedValue;
}

void RemoteConfigMatcher::Initialize() {
  SubscribeSignal(this, &RemoteConfigMatcher::OnValuesActivated);
}

void RemoteConfigMatcher::Deinitialize() {
  UnsubscribeSignal(this, &RemoteConfigMatcher::OnValuesActivated);
}

void RemoteConfigMatcher::OnValuesActivated(const RemoteConfigValuesActivatedSignal& /*signal*/) {
  ReactToNewEvaluationResult(Matches());
}

template class AGameMatcher<RemoteConfigMatcher>;

}  // namespace hollin
