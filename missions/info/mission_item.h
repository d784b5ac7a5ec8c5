#pragma once
// One row of the mission info screen's objective list: an icon, "current/goal", the completed colour
// and the tick, and an info button shown only when the row has an info action. Its template is
// "MissionItem". The countdown of time rows comes with those rows.

#include <functional>

#include "platform/engine/asset_refs.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class MissionItem final : public platform::SceneComponent {
 public:
  static constexpr const char* PREFAB = "MissionItem";

  platform::Ptr<platform::ui::Image> itemBackground;
  platform::Ptr<platform::ui::Image> completedImage;
  platform::Ptr<platform::ui::Image> missionIcon;
  platform::Ptr<platform::ui::Text> missionProgressLabel;
  platform::Color notCompletedColor{1, 1, 1, 1};
  platform::Color completedColor{1, 1, 1, 1};
  platform::Ptr<platform::ui::Button> itemInfoButton;

  // The general form without a countdown; current is shown as counted, so 3/2 can show.
  void Initialize(const platform::SpriteReference& sprite, std::function<void()> infoAction, int goal,
                  int current);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnInfoButton();

  std::function<void()> infoCallback;
};

}  // namespace hollin
