#pragma once
// The look of the bubbles over board items and of their price badge.

#include <string>

#include "merge_board/slot_views/components/component_template.h"
#include "platform/anim/animation_curve.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scriptable_object.h"
#include "platform/tween/ease.h"

namespace hollin {

class SlotBubblesConfig : public platform::ScriptableObject {
 public:
  static constexpr const char* ASSET_NAME = "SlotBubblesConfig";

  // The loaded asset, or these defaults without the game's content.
  static const SlotBubblesConfig& Current() {
    static const SlotBubblesConfig defaults;
    return LoadComponentConfig(defaults);
  }

  float fadeDuration = 0.25f;
  platform::tween::Ease fadeEasing = platform::tween::Ease::InOutSine;
  // The regular bubble; its picture is translucent, so the item shows through.
  std::string bubbleSprite = "slot_bubble";
  platform::Color bubbleColor = platform::Color::white();
  std::string defaultBubbleSprite = "slot_bubble";
  std::string goldenBubbleSprite = "slot_bubble_golden";
  // The gem icon's name in the labels' sprite table.
  std::string currencyIconName = "gem";
  std::string videoBadgeSprite = "video_ui";
  int priceFontSize = 24;
  platform::Color priceColor = platform::Color::white();
  // The price and the video badge take turns over this many seconds, there and back.
  float crossFadeDuration = 1.5f;
  platform::anim::AnimationCurve currencyFadeCurve{{{0, 1}, {0.35f, 1}, {0.65f, 0}, {1, 0}}};
  platform::anim::AnimationCurve videoFadeCurve{{{0, 0}, {0.35f, 0}, {0.65f, 1}, {1, 1}}};

  PLATFORM_RECORD(SlotBubblesConfig, fadeDuration, fadeEasing, bubbleSprite, bubbleColor, defaultBubbleSprite,
                  goldenBubbleSprite, currencyIconName, videoBadgeSprite, priceFontSize, priceColor,
                  crossFadeDuration, currencyFadeCurve, videoFadeCurve)
};

}  // namespace hollin
