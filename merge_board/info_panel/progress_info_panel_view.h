#pragma once
// The bottom panel's progress views (a milestone item's, a consumable-charged generator's): a name,
// an icon, a bar with its label and a reward picture.

#include "merge_engine/items/merge_item.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace hollin {

class IProgressInfoPanelView {
 public:
  virtual ~IProgressInfoPanelView() = default;
  virtual void Configure(const MergeItemPtr& item) = 0;
};

class ProgressInfoPanelView : public platform::SceneComponent, public IProgressInfoPanelView {
 public:
  platform::Ptr<platform::ui::Text> nameLabel;
  platform::Ptr<platform::ui::Image> iconImage;
  // Moved left by the missing share of its own width.
  platform::Ptr<platform::ui::RectTransform> progressBarFiller;
  platform::Ptr<platform::ui::Text> progressBarLabel;
  platform::Ptr<platform::ui::Image> rewardImage;
  platform::Ptr<platform::ui::Image> rewardBackground;
  platform::Color rewardBackgroundDefault{1, 1, 1, 1};
  platform::Color rewardBackgroundAvailable{1, 1, 1, 1};
};

}  // namespace hollin
