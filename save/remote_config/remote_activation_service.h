#pragma once
// Remote activation keys: switches the backend turns on for content the game already holds.
//
// The active set holds every remote key whose value reads as the integer 1, each without a leading
// "activation_key_". It is rebuilt at start and on every RemoteConfigValuesActivatedSignal. Keys of
// other families that are 1 are in the set too ("high_end_device"), and "activation_key_x" and "x"
// are one key: harmless while nothing asks for such names. The keys only switch on content that
// designers built and named, so any key may be active.

#include <set>
#include <string>
#include <string_view>

#include "frame/services/abstract_service.h"

namespace hollin {

struct RemoteConfigValuesActivatedSignal;

class RemoteActivationService : public AbstractService<RemoteActivationService> {
 public:
  static constexpr std::string_view ACTIVATION_KEY_PREFIX = "activation_key_";

  platform::async::Task<> Start() override;
  void Dispose() override;

  // Whether the key, with a leading "activation_key_" removed, is active.
  bool IsActive(std::string_view key) const;

 private:
  void OnRemoteConfigValuesActivated(const RemoteConfigValuesActivatedSignal& signal);
  void Rebuild();

  std::set<std::string, std::less<>> active_;
};

}  // namespace hollin
