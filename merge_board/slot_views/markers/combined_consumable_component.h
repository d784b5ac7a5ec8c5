#pragma once
// The marker of an item that both mission kinds can use; its icon shows the kind that comes first.

#include <string>

#include "merge_board/slot_views/scaling_base_component.h"

namespace platform::ui {
class Image;
}

namespace hollin {

class CombinedConsumableComponent final : public ScalingBaseComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotCombinedConsumableComponent";

  platform::Ptr<platform::ui::Image> icon;
  std::string missionTopSprite;
  std::string landmarkTopSprite;

  void SetMissionPriority();
  void SetLandmarkPriority();

  void CopyStateFrom(const platform::Component& original) override;
};

}  // namespace hollin
