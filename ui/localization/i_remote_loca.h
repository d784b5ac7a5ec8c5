#pragma once
// Where corrections of the shipped texts come from. The localization service asks after every table load
// and on every return from the background, with its lifetime token; none means nothing to correct.

#include <optional>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "ui/localization/language_diff_data.h"

namespace hollin {

class IRemoteLoca {
 public:
  virtual ~IRemoteLoca() = default;
  virtual platform::async::Task<std::optional<LanguageDiffData>> GetRemoteLocaChanges(
      platform::async::CancellationToken token) = 0;
};

}  // namespace hollin
