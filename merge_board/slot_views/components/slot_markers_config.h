#pragma once
// The designer values of the slot's small markers: the label, the progress bar, the padlock of a
// locked item, the collectible's sparkle, the pictures of inactive slots and the reward highlight.

#include <vector>

#include "merge_board/slot_views/components/component_template.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class SlotMarkersConfig : public platform::ScriptableObject {
 public:
  static constexpr const char* ASSET_NAME = "SlotMarkersConfig";

  // The loaded asset, or these defaults without the game's content.
  static const SlotMarkersConfig& Current() {
    static const SlotMarkersConfig defaults;
    return LoadComponentConfig(defaults);
  }

  int labelFontSize = 24;
  platform::Color labelColor = platform::Color::white();
  platform::Color progressTrackColor{0, 0, 0, 0.35f};
  platform::Color progressFillColor = platform::Color::white();
  platform::SpriteReference padlockSprite;
  platform::SpriteReference collectibleHighlightSprite;
  std::vector<platform::SpriteReference> inactiveSlotSprites;
  platform::Color inactiveSlotColor = platform::Color::white();
  platform::SpriteReference rewardHighlightSprite;
  platform::Color rewardHighlightColor = platform::Color::white();
  // The highlight breathes between scale 1 and this, one way per period.
  float rewardHighlightPulseScale = 1.1f;
  float rewardHighlightPulseSeconds = 0.8f;

  PLATFORM_RECORD(SlotMarkersConfig, labelFontSize, labelColor, progressTrackColor, progressFillColor,
                  padlockSprite, collectibleHighlightSprite, inactiveSlotSprites, inactiveSlotColor,
                  rewardHighlightSprite, rewardHighlightColor, rewardHighlightPulseScale,
                  rewardHighlightPulseSeconds)
};

}  // namespace hollin
