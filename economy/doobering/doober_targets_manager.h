#pragma once
// The registry of doobering targets by group id and uid. Targets announce themselves with
// DooberTargetStateChangedSignal: an enabled target becomes the newest of its pair (moved to the end when
// it was there already), a disabled one leaves it. Flights go to the newest target still registered.
// Groups and collections are made on first use and never removed.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hollin {

class IDooberingTarget;
class SignalBus;
struct DooberTargetStateChangedSignal;

class DooberTargetsManager {
 public:
  explicit DooberTargetsManager(SignalBus& signalBus);
  ~DooberTargetsManager();
  DooberTargetsManager(const DooberTargetsManager&) = delete;
  DooberTargetsManager& operator=(const DooberTargetsManager&) = delete;

  // The most recently registered target of the pair still registered, or null.
  IDooberingTarget* GetDooberTarget(std::string_view groupId, std::string_view targetUid) const;
  void Dispose();

 private:
  using DooberTargetsCollection = std::vector<IDooberingTarget*>;
  using DooberTargetsGroup = std::map<std::string, DooberTargetsCollection, std::less<>>;

  void OnTargetStateChanged(const DooberTargetStateChangedSignal& signal);

  SignalBus* signalBus_;
  std::map<std::string, DooberTargetsGroup, std::less<>> groups_;
};

}  // namespace hollin
