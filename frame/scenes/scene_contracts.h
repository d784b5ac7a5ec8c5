#pragma once
// The contracts the UI service holds scene controllers and views by.

#include <cstdint>
#include <functional>

#include "platform/async/task.h"
#include "platform/engine/enum_names.h"

namespace hollin {

// What a screen on top of the UI stack makes of the HUD. The values are saved in designer configs, which
// may also name the members.
PLATFORM_ENUM(UIState, int32_t, None = 0, Default = 1, PopupDefault = 2, World = 3, Merge = 4, Shop = 5,
              CityView = 6, TutorialOpenMerge = 7, TutorialCloseMerge = 8, TutorialMissions = 9,
              TutorialLevelUp = 10, Reward = 11, ExtraInventory = 12, EnergyTopUI = 13, MergeEvent = 14,
              EventBottomUI = 15, EventLevelButton = 16, MissionCollectCinematic = 17,
              WorldNotInteractive = 18, DailyMissionPopup = 19, PrellPointsTopUI = 20, EventPopupUI = 21)

class ISceneView {
 public:
  virtual ~ISceneView() = default;
  virtual void SetSortOrder(int order) = 0;
};

class ISceneController {
 public:
  virtual ~ISceneController() = default;
  virtual void Init() = 0;
  // Called once, when the view has bound itself to the controller.
  virtual void Awake() = 0;
  virtual platform::async::Task<> Close() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual hollin::UIState UIState() const = 0;
  virtual bool IsOpen() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual ISceneView* GetView() const = 0;
};

class ISceneAutoHideViewOnOverlay {
 public:
  virtual ~ISceneAutoHideViewOnOverlay() = default;
  // Whether this view hides while `overlay` is shown over it.
  virtual bool ShouldAutoHideView(const ISceneController& overlay) const = 0;
};

class IBackButtonCustomHandlerProvider {
 public:
  virtual ~IBackButtonCustomHandlerProvider() = default;
  virtual std::function<void()> BackButtonHandler() = 0;
};

}  // namespace hollin
