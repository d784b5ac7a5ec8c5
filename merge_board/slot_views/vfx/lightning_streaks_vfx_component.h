#pragma once
// Streaks from a transform booster to the slots it changes: streak i is aimed at target i; the streaks
// without a target stay hidden.

#include <vector>

#include "merge_board/slot_views/vfx/a_vfx_component.h"

namespace platform {
class Transform;
}

namespace hollin {

class LightningStreaksVfxComponent final : public AVfxComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotLightningStreaksVfxComponent";

  std::vector<platform::Ptr<platform::Transform>> lightningStreaks;
  platform::Ptr<platform::Transform> origin;
  std::vector<platform::Ptr<platform::Transform>> targets;

  void Setup(platform::Transform* from, std::vector<platform::Ptr<platform::Transform>> to);
  void StartVfx() override;
  void StopVfx() override;
};

}  // namespace hollin
