#pragma once

#include "save/remote_config/i_remote_config_source.h"

namespace hollin {

// The values the game knows without the backend; remote values with the same key replace them.
class RemoteConfigDefaults {
 public:
  static const IRemoteConfigSource::Values& Values();
};

}  // namespace hollin
