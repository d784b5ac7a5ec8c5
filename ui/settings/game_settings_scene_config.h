#pragma once
// The settings scene's designer values: how a focused tab rises and recolours, and the colours of its
// icon. Read by the scene's builder.

#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scriptable_object.h"
#include "platform/tween/ease.h"

namespace hollin {

class GameSettingsSceneConfig : public platform::ScriptableObject {
 public:
  float tabMoveOffset = 12;
  float tabMoveDuration = 0.15f;
  platform::tween::Ease tabMoveEasing = platform::tween::Ease::OutQuad;
  float tabColorDuration = 0.15f;
  platform::tween::Ease tabColorEasing = platform::tween::Ease::OutQuad;
  platform::Color tabColorFocus{0.98f, 0.75f, 0.3f, 1};
  platform::Color tabColorDefault{0.75f, 0.68f, 0.58f, 1};
  platform::Color tabIconFocus{1, 1, 1, 1};
  platform::Color tabIconDefault{0.9f, 0.9f, 0.9f, 1};
  PLATFORM_RECORD(GameSettingsSceneConfig, tabMoveOffset, tabMoveDuration, tabMoveEasing, tabColorDuration,
                  tabColorEasing, tabColorFocus, tabColorDefault, tabIconFocus, tabIconDefault)
};

}  // namespace hollin
