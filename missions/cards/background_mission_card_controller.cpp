/*
 * Paints the card in layers, each overriding the one before: the look captured by OnCreated, then
 * the colours of an EmptyMissionColorProperties, then a story config's text, icon and colours.
 * Setup goes back to the captured look on each call, so OnCreated has to run before the first
 * Setup.
 */
#include "missions/cards/background_mission_card_controller.h"

#include "frame/hooks/frame_hooks.h"
#include "missions/configs/mission_config.h"
#include "missions/model/i_mission.h"
#include "missions/properties/mission_custom_properties.h"
#include "missions/story/story_mission_config.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/localization/i_localized_text_provider.h"

namespace hollin {

// Captures the look before a mission has changed it; taken later, a mission's icon or colours
// would become the default.
void BackgroundMissionCardController::OnCreated() {
  if (containerIcon) {
    containerDefaultIcon = containerIcon->sprite();
    containerDefaultIconColor = containerIcon->color();
  }
  if (containerBackground) containerDefaultBackgroundColor = containerBackground->color();
}

void BackgroundMissionCardController::Setup(const std::shared_ptr<IMission>& mission,
                                            MissionCardIgnoreOptions ignoreOptions,
                                            MissionCardContext context, bool useCardFrame) {
  AMissionCardController::Setup(mission, ignoreOptions, context, useCardFrame);
  // The base Setup has just switched the button visuals on, so this has to follow it.
  if (MissionCardControllerCommons* commons = CommonCardComponentsController())
    commons->ToggleButtonVisuals(false);
  // Without this reset a reused card would keep the icon or colours of an earlier story mission.
  if (containerIcon) {
    containerIcon->set_sprite(containerDefaultIcon);
    containerIcon->set_color(containerDefaultIconColor);
  }
  if (containerBackground) containerBackground->set_color(containerDefaultBackgroundColor);
  const auto* config =
      mission != nullptr ? dynamic_cast<const MissionConfig*>(&mission->MissionConfig()) : nullptr;
  const auto* colors = config != nullptr ? config->GetCustomProperty<EmptyMissionColorProperties>() : nullptr;
  if (colors != nullptr) {
    // A property without a colour asset falls back on the card's own default.
    if (containerBackground)
      containerBackground->set_color(colors->backgroundColor != nullptr ? colors->BackgroundColor()
                                                                        : defaultEmptyMissionBackgroundColor);
    if (containerIcon)
      containerIcon->set_color(colors->iconColor != nullptr ? colors->IconColor()
                                                            : defaultEmptyMissionIconColor);
  }

  // Leaving here keeps the default or property colours on the plate. The landmark options, 124,
  // contain 8 (StoryObjective) and so end here.
  if (HasFlag(ignoreOptions, MissionCardIgnoreOptions::StoryObjective) || mission == nullptr) return;
  const auto* story = dynamic_cast<const StoryMissionConfig*>(&mission->MissionConfig());
  if (story == nullptr) return;
  const StoryMissionCardConfig& look = story->CardConfig();
  if (containerLabel)
    containerLabel->set_text(Hook<ILocalizedTextProvider>::Get().GetLocalizedText(look.LocaKey(), {}));
  // Icon and colours are each optional: a story that names an icon but no colours changes the
  // sprite and keeps the colours chosen above.
  if (containerIcon && !look.Icon().name.empty()) containerIcon->set_sprite(look.Icon().name);
  if (containerIcon && look.IconColor() != nullptr) containerIcon->set_color(look.IconColor()->value);
  if (containerBackground && look.BackgroundColor() != nullptr)
    containerBackground->set_color(look.BackgroundColor()->value);
}

}  // namespace hollin
