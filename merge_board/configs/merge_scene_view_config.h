#pragma once
// The board screen's designer values: the background sprite of each kind of board and the slide
// between the main board and the stash.

#include <string>

#include "platform/engine/json_record.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scriptable_object.h"
#include "platform/tween/ease.h"

namespace hollin {

class MergeSceneViewConfig : public platform::ScriptableObject {
 public:
  std::string normalBoardBackgroundSprite;
  std::string extraInventoryBoardBackgroundSprite;
  std::string eventBoardBackgroundSprite;
  platform::Vector2 slideContainerDefaultPosition;
  float slideOutDuration = 0.1f;
  float slideInDuration = 0.2f;
  platform::tween::Ease slideOutEasing = platform::tween::Ease::OutQuad;
  platform::tween::Ease slideInEasing = platform::tween::Ease::InQuad;

  PLATFORM_RECORD(MergeSceneViewConfig, normalBoardBackgroundSprite, extraInventoryBoardBackgroundSprite,
                  eventBoardBackgroundSprite, slideContainerDefaultPosition, slideOutDuration,
                  slideInDuration, slideOutEasing, slideInEasing)
};

}  // namespace hollin
