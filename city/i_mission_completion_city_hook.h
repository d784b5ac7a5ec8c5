#pragma once
// The town's part of completing a mission: the world change, the vehicles, the state toggles and the
// camera follow. Installed with Hook<IMissionCompletionCityHook>::Set by the town once it exists; until
// then each answers no command and that step of the completion completes at once.

#include <memory>

namespace hollin {

class ICommand;
class IMission;

class IMissionCompletionCityHook {
 public:
  virtual ~IMissionCompletionCityHook() = default;
  virtual std::shared_ptr<ICommand> ApplyToggleStepsCommand(const std::shared_ptr<IMission>& /*mission*/,
                                                            bool /*animatedCameraFocus*/) {
    return nullptr;
  }
  virtual std::shared_ptr<ICommand> UpdateCityVehiclesCommand(bool /*randomisePositions*/) { return nullptr; }
  // For no particular mission when null.
  virtual std::shared_ptr<ICommand> UpdateToggleStepsCommand(const std::shared_ptr<IMission>& /*mission*/) {
    return nullptr;
  }
  virtual std::shared_ptr<ICommand> StartCameraVehicleFollowCommand(
      const std::shared_ptr<IMission>& /*mission*/) {
    return nullptr;
  }
};

}  // namespace hollin
