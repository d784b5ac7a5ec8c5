#pragma once
// The stash drop slot's designer values: its icon on the main board and on the other boards, and the
// animations of a stored and of a refused item.

#include <string>

#include "merge_board/configs/scale_punch.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class PlayerInventoryDropSlotConfig : public platform::ScriptableObject {
 public:
  std::string switchToExtraInventoryIcon;
  std::string switchToMainBoardIcon;
  ScalePunch itemStoredAnimation;
  ScalePunch itemStoreFailedAnimation;

  PLATFORM_RECORD(PlayerInventoryDropSlotConfig, switchToExtraInventoryIcon, switchToMainBoardIcon,
                  itemStoredAnimation, itemStoreFailedAnimation)
};

}  // namespace hollin
