#pragma once
// A scripted remote configuration backend: each fetch waits until the test completes `answer`.

#include <memory>

#include "platform/async/task_completion_source.h"
#include "save/remote_config/i_remote_config_source.h"

namespace hollin::testing {

// The backend's remote configuration, answered when the test says so.
class ScriptedRemoteConfig final : public IRemoteConfigSource {
 public:
  platform::async::Task<Values> FetchAndActivate(platform::async::CancellationToken) override {
    ++fetches;
    return answer.task();
  }
  platform::async::TaskCompletionSource<Values> answer;
  int fetches = 0;
};

}  // namespace hollin::testing
