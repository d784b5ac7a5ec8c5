#pragma once
// The button row of the mission info screen. Each button view decides from the mission alone whether
// it shows; its handlers are added at Setup and removed at the next Setup or at Unregister.
// Built so far: the complete button in its Completable mode ("button_label_collect", a press completes
// the phase) and the close buttons (every one runs CloseAction). The skip, unavailable, connection and
// token-cap modes and the other kinds come with the missions that need them.

#include <memory>
#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace hollin {

class IMission;
class MissionInfoSceneController;

class MissionInfoButtonsCompleteView final : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::Button> completeButton;
  platform::Ptr<platform::ui::Text> completeButtonLabel;
  platform::Color availableFontColor{1, 1, 1, 1};

  void Setup(const std::shared_ptr<IMission>& mission);
  void Unregister();

 private:
  void OnComplete();

  std::shared_ptr<IMission> activeMission;
  bool registered_ = false;
};

class MissionInfoButtonsCloseView final : public platform::SceneComponent {
 public:
  std::vector<platform::Ptr<platform::ui::Button>> closeButtons;

  void Setup();
  void Unregister();

 private:
  void OnClose();

  bool registered_ = false;
};

class MissionInfoButtonsView final : public platform::SceneComponent {
 public:
  platform::Ptr<MissionInfoButtonsCompleteView> completeButtonView;
  platform::Ptr<MissionInfoButtonsCloseView> closeButtonView;

  void Setup(const std::shared_ptr<IMission>& mission);
  void Unregister();
};

}  // namespace hollin
