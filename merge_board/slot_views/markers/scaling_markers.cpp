#include "merge_board/slot_views/markers/scaling_markers.h"

#include "merge_board/configs/scaling_markers_config.h"
#include "merge_board/slot_views/designer_values.h"
#include "merge_board/slot_views/markers/marker_templates.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

constexpr const char* REQUIRES_ENERGY_SPRITE = "marker_energy";
constexpr const char* MISSION_CONSUMABLE_SPRITE = "marker_mission";
constexpr const char* LANDMARK_CONSUMABLE_SPRITE = "marker_landmark";
constexpr const char* TRANSFORMER_ARROW_SPRITE = "marker_transformer_arrow";

// Corners and bands of the slot the markers take, so that they do not hide the item picture.
constexpr MarkerArea TOP_RIGHT{{0.62f, 0.62f}, {0.98f, 0.98f}};
constexpr MarkerArea TOP_LEFT{{0.02f, 0.62f}, {0.38f, 0.98f}};
constexpr MarkerArea TOP_CENTRE{{0.3f, 0.7f}, {0.7f, 1.1f}};
constexpr MarkerArea WHOLE_SLOT{{0, 0}, {1, 1}};

platform::GameObject& BuildRequiresEnergy(platform::Transform* parent) {
  return BuildScalingMarker<RequiresEnergyComponent>(
             "SlotRequiresEnergyComponent", parent, TOP_RIGHT, REQUIRES_ENERGY_SPRITE,
             SlotViewDesignerValues<ScalingMarkersConfig>().requiresEnergyColor)
      .gameObject();
}

platform::GameObject& BuildMissionConsumable(platform::Transform* parent) {
  return BuildScalingMarker<MissionConsumableComponent>(
             "SlotMissionConsumableComponent", parent, TOP_LEFT, MISSION_CONSUMABLE_SPRITE,
             SlotViewDesignerValues<ScalingMarkersConfig>().missionConsumableColor)
      .gameObject();
}

platform::GameObject& BuildLandmarkMissionConsumable(platform::Transform* parent) {
  return BuildScalingMarker<LandmarkMissionConsumableComponent>(
             "SlotLandmarkMissionConsumableComponent", parent, TOP_LEFT, LANDMARK_CONSUMABLE_SPRITE,
             SlotViewDesignerValues<ScalingMarkersConfig>().landmarkMissionConsumableColor)
      .gameObject();
}

platform::GameObject& BuildTransformerHighlightArrow(platform::Transform* parent) {
  return BuildScalingMarker<TransformerHighlightArrowComponent>(
             "SlotTransformerHighlightArrowComponent", parent, TOP_CENTRE, TRANSFORMER_ARROW_SPRITE,
             SlotViewDesignerValues<ScalingMarkersConfig>().transformerArrowColor)
      .gameObject();
}

// A plain tinted square over the slot.
platform::GameObject& BuildTransformerHighlightOverlay(platform::Transform* parent) {
  return BuildScalingMarker<TransformerHighlightOverlayComponent>(
             "SlotTransformerHighlightOverlayComponent", parent, WHOLE_SLOT, "",
             SlotViewDesignerValues<ScalingMarkersConfig>().transformerOverlayColor)
      .gameObject();
}

PLATFORM_PREFAB("SlotRequiresEnergyComponent", &BuildRequiresEnergy);
PLATFORM_PREFAB("SlotMissionConsumableComponent", &BuildMissionConsumable);
PLATFORM_PREFAB("SlotLandmarkMissionConsumableComponent", &BuildLandmarkMissionConsumable);
PLATFORM_PREFAB("SlotTransformerHighlightArrowComponent", &BuildTransformerHighlightArrow);
PLATFORM_PREFAB("SlotTransformerHighlightOverlayComponent", &BuildTransformerHighlightOverlay);

}  // namespace

}  // namespace hollin
