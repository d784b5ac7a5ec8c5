#pragma once
// Fired by the missions when a mission's state changed. The mission is held shared: late-update
// listeners hear it after the manager may have dropped it.

#include <memory>

namespace hollin {

class IMission;

struct MissionUpdatedSignal {
  std::shared_ptr<IMission> Mission;
};

}  // namespace hollin
