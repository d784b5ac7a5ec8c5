#pragma once
// Calls from the frame into subsystems built later. Each is a small interface whose default does
// nothing; the owning service installs its implementation with Hook<I>::Set when it starts and takes it
// back with Hook<I>::Reset when it is disposed. Until then the frame behaves as if the service is absent.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/async/task.h"
#include "platform/engine/date_time.h"

namespace platform {
class GameObject;
class SceneComponent;
}  // namespace platform

namespace platform::ui {
class EventSystem;
}

namespace hollin {

class ICommand;
class ISceneController;

// What the UI service needs to load a scene controller it has not seen yet.
struct SceneRef {
  std::type_index type;
  std::string sceneName;
};

class IGameUIService {
 public:
  virtual ~IGameUIService() = default;
  // Whether the UI service exists; the scene commands do nothing without it.
  virtual bool Exists() const { return false; }
  virtual platform::async::Task<> Load(const SceneRef& /*scene*/, bool /*shouldApply*/, bool /*shouldShow*/) {
    return {};
  }
  virtual void Hide(const SceneRef& /*scene*/, bool /*shouldApply*/) {}
  virtual void Close(const SceneRef& /*scene*/) {}
  virtual void Register(ISceneController& /*controller*/) {}
  virtual void InitControllers() {}
  virtual void LogSceneInitTimes() {}
  virtual void StartDisposeFlow() {}
  // Closes the top screen; fromBackButton lets a screen's own back-button handler decide.
  virtual void DismissOpenPopup(bool /*fromBackButton*/) {}
};

class ITutorialHook {
 public:
  virtual ~ITutorialHook() = default;
  virtual bool Exists() const { return false; }
  virtual bool IsTutorialRunning() const { return false; }
  // Controls the tutorial may lock announce themselves when they start and when they are destroyed;
  // the tutorial hands them to its buttons manager.
  virtual void RegisterButton(platform::SceneComponent& /*clickable*/) {}
  virtual void UnRegisterButton(platform::SceneComponent& /*clickable*/) {}
  // Read by the board only while a tutorial runs.
  virtual bool IsMergeItemClickAllowed() const { return true; }
  virtual bool IsMergeItemDragAllowed() const { return true; }
  virtual bool IsComplete(std::string_view /*tutorialId*/) const { return false; }
};

class IGameplayInterruptionHook {
 public:
  virtual ~IGameplayInterruptionHook() = default;
  virtual void ScheduleInterruption(std::shared_ptr<ICommand> /*command*/, int /*priority*/) {}
};

class IErrorPopupHook {
 public:
  virtual ~IErrorPopupHook() = default;
  // The generic popup with the "error_storage_write" text.
  virtual void ShowStorageWriteError() {}
};

class ILocalizationHook {
 public:
  virtual ~ILocalizationHook() = default;
  // The translated text of a key; the key itself while no localization exists.
  virtual std::string Translate(std::string_view key) const { return std::string(key); }
};

enum class TrackingModules { Bootstrap, Gameplay };

class ITrackingHook {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  virtual ~ITrackingHook() = default;
  virtual void TrackEvent(std::string_view /*name*/, const Parameters& /*parameters*/) {}
  virtual void ActivateModules(TrackingModules /*modules*/) {}
  virtual void DeactivateModules(TrackingModules /*modules*/) {}
  virtual std::string BuildVersion() const { return {}; }
  virtual std::string DeviceSavedUserId() const { return {}; }
};

class IInputHook {
 public:
  virtual ~IInputHook() = default;
  virtual void RegisterEventSystem(platform::ui::EventSystem* /*eventSystem*/) {}
};

class IInboxHook {
 public:
  virtual ~IInboxHook() = default;
  virtual void ConsumeGameplayStateMessages() {}
};

class IInAppPurchaseHook {
 public:
  virtual ~IInAppPurchaseHook() = default;
  virtual void EnablePendingPurchasesEvents() {}
};

class IGameUiSceneHook {
 public:
  virtual ~IGameUiSceneHook() = default;
  virtual void OnLoadingComplete() {}
};

// A screen drawn over the world that shows a still picture of it behind itself (the board): the world
// camera renders into its raw image once and then stops.
class ICapturedBackground {
 public:
  virtual ~ICapturedBackground() = default;
  // The objects of the captured picture: its container, the raw image showing it, and the part that
  // stays still over it.
  virtual platform::GameObject* CaptureObjectContainer() const = 0;
  virtual platform::GameObject* CaptureRawImage() const = 0;
  virtual platform::GameObject* StaticObjectContainer() const = 0;
};

class IWorldHook {
 public:
  virtual ~IWorldHook() = default;
  virtual void ApplyCurvatureShaderParameters() {}
  virtual void SetDrawGroups(bool /*on*/) {}
  virtual platform::async::Task<> CameraIntro() { return {}; }
  // On: the world's picture is captured behind `background` and the world camera stops; off: the
  // picture is dropped and the camera runs again.
  virtual void SetCameraCaptureBackground(ICapturedBackground& /*background*/, bool /*on*/) {}
  // Whether the world camera takes touch input.
  virtual void SetCameraInputAllowed(bool /*allowed*/) {}
};

// The render pipeline's switches, owned by the graphics helpers of the UI layer.
class IGraphicsParametersHook {
 public:
  virtual ~IGraphicsParametersHook() = default;
  virtual void SetMainLightCastShadows(bool /*on*/) {}
};

// The two services boot initialises after every service has started, before the game scenes load; one
// hook each, since they have different owners.
class IDynamicItemsInitHook {
 public:
  virtual ~IDynamicItemsInitHook() = default;
  virtual void InitDynamicItems() {}
};

class ILiveOpsActivitiesInitHook {
 public:
  virtual ~ILiveOpsActivitiesInitHook() = default;
  virtual void InitLiveOpsActivities() {}
};

// Remote configuration values for the frame's config overrides; installed by the remote config service.
class IRemoteValuesHook {
 public:
  virtual ~IRemoteValuesHook() = default;
  // The active value of `key`, or "" (no remote configuration: nothing is overridden).
  virtual std::string GetStringValue(std::string_view /*key*/) const { return {}; }
};

// The server's clock for the time provider; installed by the server time service.
class IServerTimeHook {
 public:
  virtual ~IServerTimeHook() = default;
  virtual bool HasServerTime() const { return false; }
  // Only meaningful while HasServerTime.
  virtual platform::DateTime ServerUtcNow() const { return {}; }
};

// The audio service's game state and button sound, for the splash (which lives in the save layer);
// installed by the audio service.
class IAudioStateHook {
 public:
  virtual ~IAudioStateHook() = default;
  virtual void SetStartupState() {}
  virtual void PlayConfirmSound() {}
};

// One installed implementation per interface, or the do-nothing default.
template <class I>
class Hook {
 public:
  static I& Get() { return installed_ != nullptr ? *installed_ : fallback_; }
  static bool IsSet() { return installed_ != nullptr; }
  static void Set(I* implementation) { installed_ = implementation; }
  static void Reset() { installed_ = nullptr; }
  // Takes the hook back only if `implementation` is the one installed (an owner going away).
  static void ResetIf(const I* implementation) {
    if (installed_ == implementation) installed_ = nullptr;
  }

 private:
  static inline I fallback_{};
  static inline I* installed_ = nullptr;
};

// Drops every installed hook (a reload disposes their owners).
void ResetFrameHooks();

}  // namespace hollin
