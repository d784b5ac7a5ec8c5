/*
 * Registers the templates of the markers that differ only in place, sprite and colour. Each small
 * builder passes those three to Build, which creates the component through BuildScalingMarker; the
 * builders exist because a registered template function takes just the parent.
 */
#include "merge_board/slot_views/markers/scaling_markers.h"

#include "merge_board/slot_views/markers/marker_templates.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

constexpr const char* REQUIRES_ENERGY_SPRITE = "marker_energy";
constexpr const char* MISSION_CONSUMABLE_SPRITE = "marker_mission";
constexpr const char* LANDMARK_CONSUMABLE_SPRITE = "marker_landmark";
constexpr const char* TRANSFORMER_ARROW_SPRITE = "marker_transformer_arrow";
// A plain tinted square.
constexpr const char* PLAIN_SQUARE = "";

// Corners and bands of the slot the markers take, so that they do not hide the item picture.
constexpr MarkerArea TOP_RIGHT{{0.62f, 0.62f}, {0.98f, 0.98f}};
// Anchors above 1 reach outside the slot: 0.7 to 1.1 puts the arrow's top a tenth of the slot's
// height over the upper edge.
constexpr MarkerArea TOP_CENTRE{{0.3f, 0.7f}, {0.7f, 1.1f}};
constexpr MarkerArea WHOLE_SLOT{{0, 0}, {1, 1}};

// `color` names a field of the config, not a value, so the config is looked up in one place and at
// the moment the template is built.
template <class T>
platform::GameObject& Build(platform::Transform* parent, MarkerArea area, const char* sprite,
                            platform::Color ScalingMarkersConfig::*color) {
  return BuildScalingMarker<T>(parent, area, sprite, ScalingMarkersConfig::Current().*color).gameObject();
}

platform::GameObject& BuildRequiresEnergy(platform::Transform* parent) {
  return Build<RequiresEnergyComponent>(parent, TOP_RIGHT, REQUIRES_ENERGY_SPRITE,
                                        &ScalingMarkersConfig::requiresEnergyColor);
}

platform::GameObject& BuildMissionConsumable(platform::Transform* parent) {
  // Shares its corner with the landmark and combined markers, so two of them shown on one slot
  // would overlap.
  return Build<MissionConsumableComponent>(parent, CONSUMABLE_CORNER, MISSION_CONSUMABLE_SPRITE,
                                           &ScalingMarkersConfig::missionConsumableColor);
}

platform::GameObject& BuildLandmarkMissionConsumable(platform::Transform* parent) {
  return Build<LandmarkMissionConsumableComponent>(parent, CONSUMABLE_CORNER, LANDMARK_CONSUMABLE_SPRITE,
                                                   &ScalingMarkersConfig::landmarkMissionConsumableColor);
}

platform::GameObject& BuildTransformerHighlightArrow(platform::Transform* parent) {
  return Build<TransformerHighlightArrowComponent>(parent, TOP_CENTRE, TRANSFORMER_ARROW_SPRITE,
                                                   &ScalingMarkersConfig::transformerArrowColor);
}

platform::GameObject& BuildTransformerHighlightOverlay(platform::Transform* parent) {
  // The overlay covers the item's picture completely, so its colour has to stay translucent; the
  // default alpha is 0.35.
  return Build<TransformerHighlightOverlayComponent>(parent, WHOLE_SLOT, PLAIN_SQUARE,
                                                     &ScalingMarkersConfig::transformerOverlayColor);
}

// Each name comes from the component's own TEMPLATE constant, so the registered name and the one
// the class gives cannot drift apart.
PLATFORM_PREFAB(RequiresEnergyComponent::TEMPLATE, &BuildRequiresEnergy);
PLATFORM_PREFAB(MissionConsumableComponent::TEMPLATE, &BuildMissionConsumable);
PLATFORM_PREFAB(LandmarkMissionConsumableComponent::TEMPLATE, &BuildLandmarkMissionConsumable);
PLATFORM_PREFAB(TransformerHighlightArrowComponent::TEMPLATE, &BuildTransformerHighlightArrow);
PLATFORM_PREFAB(TransformerHighlightOverlayComponent::TEMPLATE, &BuildTransformerHighlightOverlay);

}  // namespace

}  // namespace hollin
