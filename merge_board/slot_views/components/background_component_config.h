#pragma once
// The designer values of the slot background's template: what the component holds (its state colours,
// the length and easing of its colour changes) and its pictures.

#include "merge_board/slot_views/components/component_template.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scriptable_object.h"
#include "platform/tween/ease.h"

namespace hollin {

struct BackgroundValues {
  platform::Color blockedColor = platform::Color::white();
  platform::Color lockedColor = platform::Color::white();
  platform::Color defaultColor = platform::Color::white();
  platform::Color chargedColor = platform::Color::white();
  platform::Color passiveChargedColor = platform::Color::white();
  platform::Color completableColor = platform::Color::white();
  float duration = 0.2f;
  platform::tween::Ease easing = platform::tween::Ease::InOutSine;

  PLATFORM_RECORD(BackgroundValues, blockedColor, lockedColor, defaultColor, chargedColor,
                  passiveChargedColor, completableColor, duration, easing)
};

class BackgroundComponentConfig : public platform::ScriptableObject {
 public:
  static constexpr const char* ASSET_NAME = "BackgroundComponentConfig";

  // The loaded asset, or these defaults without the game's content.
  static const BackgroundComponentConfig& Current() {
    static const BackgroundComponentConfig defaults;
    return LoadComponentConfig(defaults);
  }

  BackgroundValues component;
  platform::SpriteReference backgroundSprite;
  platform::SpriteReference stripesSprite;
  platform::SpriteReference shineSprite;
  // Gap between neighbouring backgrounds, in pixels on each side.
  float inset = 3;

  PLATFORM_RECORD(BackgroundComponentConfig, component, backgroundSprite, stripesSprite, shineSprite, inset)
};

}  // namespace hollin
