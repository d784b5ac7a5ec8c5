#pragma once
// The designer values of the item picture's template: what the component holds (the blocked stand-in
// pictures, the tints and outline colours, the glow, its animations) and how the template is built.

#include <vector>

#include "merge_board/slot_views/components/component_template.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scriptable_object.h"
#include "platform/tween/ease.h"

namespace hollin {

struct SpriteItemValues {
  std::vector<platform::SpriteReference> blockedItemSprites;
  // Saturation of the picture while grey (1 is full colour).
  float grayscaleSaturation = 0.2f;
  platform::Color defaultColor = platform::Color::white();
  platform::Color chargingColor = platform::Color::white();
  platform::Color lockedColor = platform::Color::white();
  float glowFadeDistance = 80;
  platform::Color defaultHighlightColor = platform::Color::white();
  platform::Color overriddenGeneratorHighlightColor = platform::Color::white();
  float nudgeReminderSpan = 10;
  float nudgeReminderForce = 5;
  float nudgeReminderDuration = 0.5f;
  float rootPunchMagnitude = 15;
  float rootPunchDistanceDelayScale = 0.2f;
  float rootPunchDistanceDelayPower = 1;
  float rootPunchDuration = 0.2f;
  platform::Vector2 punchPositionVector{15, 0};
  float punchPositionDuration = 1;
  float punchPositionDelay = 0.1f;
  int punchPositionVibrato = 10;
  float punchPositionElasticity = 0.5f;
  platform::tween::Ease punchPositionEase = platform::tween::Ease::Linear;

  PLATFORM_RECORD(SpriteItemValues, blockedItemSprites, grayscaleSaturation, defaultColor, chargingColor,
                  lockedColor, glowFadeDistance, defaultHighlightColor, overriddenGeneratorHighlightColor,
                  nudgeReminderSpan, nudgeReminderForce, nudgeReminderDuration, rootPunchMagnitude,
                  rootPunchDistanceDelayScale, rootPunchDistanceDelayPower, rootPunchDuration,
                  punchPositionVector, punchPositionDuration, punchPositionDelay, punchPositionVibrato,
                  punchPositionElasticity, punchPositionEase)
};

class SpriteItemComponentConfig : public platform::ScriptableObject {
 public:
  static constexpr const char* ASSET_NAME = "SpriteItemComponentConfig";

  // The loaded asset, or these defaults without the game's content.
  static const SpriteItemComponentConfig& Current() {
    static const SpriteItemComponentConfig defaults;
    return LoadComponentConfig(defaults);
  }

  SpriteItemValues component;
  platform::SpriteReference glowSprite;
  platform::Color glowColor = platform::Color::white();
  // Inset of the picture inside its slot, in pixels on each side.
  float itemInset = 14;
  platform::Vector2 outlineDistance{3, 3};
  // The punch and wobble animations of the template.
  platform::Vector3 punchScale{0.2f, 0.2f, 0};
  float punchScaleDuration = 0.3f;
  int punchScaleVibrato = 6;
  platform::Vector3 wobbleRotation{0, 0, 12};
  float wobbleDuration = 0.5f;
  int wobbleVibrato = 8;

  PLATFORM_RECORD(SpriteItemComponentConfig, component, glowSprite, glowColor, itemInset, outlineDistance,
                  punchScale, punchScaleDuration, punchScaleVibrato, wobbleRotation, wobbleDuration,
                  wobbleVibrato)
};

}  // namespace hollin
