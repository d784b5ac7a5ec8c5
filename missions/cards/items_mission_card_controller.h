#pragma once
// The items card: the first two required items or currencies of the mission's current phase, each
// with its icon, "current/goal", the tick and the completable colours. Items count the usable ones on
// "main" and the stash, not capped; currencies the balance clamped to the goal. A template listed twice
// fills one view; a third distinct entry is logged and not shown. Its template is "ItemsMissionCard".

#include <memory>

#include "missions/cards/a_mission_card_controller.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class MissionCardItemView final : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::Image> icon;
  platform::Ptr<platform::GameObject> achieved;
  platform::Ptr<platform::ui::Text> progressLabel;
  platform::Ptr<platform::ui::Image> frame;
  platform::Ptr<platform::ui::Image> background;
  platform::Color iconLabelInProgressColor{1, 1, 1, 1};
  platform::Color iconLabelCompletableColor{1, 1, 1, 1};
  platform::Color frameCompletableColor{1, 1, 1, 1};
  platform::Color frameInProgressColor{1, 1, 1, 1};
  platform::Color backgroundCompletableColor{1, 1, 1, 1};
  platform::Color backgroundInProgressColor{1, 1, 1, 1};

  void Setup(const platform::SpriteReference& sprite, int progress, int goal, bool showCompletableCheck,
             bool isCompletable, bool ignoreProgressLabel);
};

class ItemsMissionCardController final : public AMissionCardController {
 public:
  static constexpr const char* PREFAB = "ItemsMissionCard";
  static constexpr const char* TOO_MANY_ITEMS_ERROR =
      "Trying to add more than two items. Mission cards do not support this";

  platform::Ptr<MissionCardItemView> itemView1;
  platform::Ptr<MissionCardItemView> itemView2;

  void Setup(const std::shared_ptr<IMission>& mission, MissionCardIgnoreOptions ignoreOptions,
             MissionCardContext context, bool useCardFrame) override;
};

}  // namespace hollin
