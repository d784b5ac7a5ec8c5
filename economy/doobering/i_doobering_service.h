#pragma once
// What the board asks of the doobering service (the flights of rewards and resources to their targets).
// The economy installs its implementation with Hook<IDooberingService>::Set once it exists; until then
// nothing flies and no helper is made.

#include <memory>
#include <string_view>

namespace platform {
class ScriptableObject;
}

namespace hollin {

class ResourceDooberingHelper;

class IDooberingService {
 public:
  virtual ~IDooberingService() = default;
  virtual bool Exists() const { return false; }
  // A helper that animates resources flying to the target uid, over the service's manager, targets
  // manager and the signal bus; null while no doobering exists.
  virtual std::shared_ptr<ResourceDooberingHelper> MakeResourceDooberingHelper(
      std::string_view /*name*/, std::string_view /*targetUid*/,
      const platform::ScriptableObject& /*agentConfig*/) {
    return nullptr;
  }
};

}  // namespace hollin
