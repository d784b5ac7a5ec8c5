#pragma once
// The item queue button's designer values: its show and hide scaling and the animations of its four
// hooks.

#include "merge_board/configs/scale_punch.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"
#include "platform/tween/ease.h"

namespace hollin {

class ItemQueueViewConfig : public platform::ScriptableObject {
 public:
  float displayAnimDuration = 0;
  platform::tween::Ease displayAnimEasing = platform::tween::Ease::Linear;
  ScalePunch errorAnimation;
  ScalePunch nudgeAnimation;
  ScalePunch showAnimation;
  ScalePunch hideAnimation;

  PLATFORM_RECORD(ItemQueueViewConfig, displayAnimDuration, displayAnimEasing, errorAnimation, nudgeAnimation,
                  showAnimation, hideAnimation)
};

}  // namespace hollin
