#pragma once
// The button row of the mission info screen: one view per kind of button, set up in a fixed order
// from the shown mission. Several kinds can show at once (play and close, for example). The my-city
// button is the town's, reached through its hook.

#include <memory>

#include "missions/info/mission_info_button_kinds.h"
#include "missions/info/mission_info_time_progress_view.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class Transform;
}
namespace platform::ui {
class Button;
}

namespace hollin {

class IMission;

class MissionInfoButtonsView final : public platform::SceneComponent {
 public:
  platform::Ptr<MissionInfoButtonsReRollView> reRollButtonView;
  platform::Ptr<MissionInfoButtonsPlayView> playButtonView;
  platform::Ptr<MissionInfoButtonsCompleteView> completeButtonView;
  platform::Ptr<MissionInfoButtonsIncompleteView> incompleteButtonView;
  platform::Ptr<MissionInfoButtonsContinueView> continueButtonView;
  platform::Ptr<MissionInfoButtonsCloseView> closeButtonView;
  platform::Ptr<MissionInfoButtonsBackView> backButtonView;
  platform::Ptr<MissionInfoButtonsBookmarkView> bookmarkButtonView;
  // Shown in place of the objective list during a time phase; set up before the buttons.
  platform::Ptr<MissionInfoTimeProgressView> timeProgressView;

  // The time view where the objective list sits; the row under the rewards; close and back buttons in
  // the frame's top corners.
  static MissionInfoButtonsView& Build(platform::Transform& frame,
                                       MissionInfoTimeProgressView& timeProgressView,
                                       platform::ui::Button& backgroundClose, float frameHeight);
  static MissionInfoTimeProgressView& BuildTimeProgress(platform::Transform& frame);

  void Setup(const std::shared_ptr<IMission>& mission);
  void Unregister();
};

}  // namespace hollin
