#pragma once
// The contracts the UI service holds scene controllers and views by.

#include <functional>

#include "platform/async/task.h"

namespace hollin {

// The UI service's states are its own; the frame only knows "no state of its own".
enum class UIState { None = 0 };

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
