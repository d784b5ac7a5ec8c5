#pragma once
// What the HUD asks of the city: the world's current area and the configured areas, the area popup and
// its refresh, the camera move to an area, the area widget and the city popup. Installed with
// Hook<IHudCityHook>::Set by the city once it exists; until then there is no area and nothing opens.
// Areas are named by their config's name.

#include <string>

namespace hollin {

class CommandQueue;

class IHudCityHook {
 public:
  virtual ~IHudCityHook() = default;
  // Empty: no current area.
  virtual std::string CurrentAreaName() const { return {}; }
  // The first area of the city areas config; empty without one.
  virtual std::string FirstConfiguredAreaName() const { return {}; }
  virtual void ShowAreaPopup() {}
  virtual void QueueRefreshAreaPopup(CommandQueue& /*queue*/, const std::string& /*area*/) {}
  virtual void QueueGoToArea(CommandQueue& /*queue*/, const std::string& /*area*/) {}
  virtual void InitAreaWidget() {}
  virtual void DisposeAreaWidget() {}
  virtual void ShowCityPopup() {}
};

}  // namespace hollin
