#pragma once
// The remote values the game ships with, the bottom of RemoteConfigService's merge: the backend's values
// and the developer's local file replace them key by key. Built once, never changed.

#include "save/remote_config/i_remote_config_source.h"

namespace hollin {

// The values the game knows without the backend; remote values with the same key replace them.
class RemoteConfigDefaults {
 public:
  static const IRemoteConfigSource::Values& Values();
};

}  // namespace hollin
