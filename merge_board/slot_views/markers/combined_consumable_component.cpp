/*
 * Builds the combined marker with one icon on its scaled root and swaps that icon's sprite when
 * the priority changes. The template starts with the mission sprite, which stays until
 * SetLandmarkPriority runs.
 */
#include "merge_board/slot_views/markers/combined_consumable_component.h"

#include "merge_board/slot_views/markers/marker_templates.h"
#include "platform/canvas/image.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

constexpr const char* COMBINED_MISSION_TOP_SPRITE = "marker_combined_mission";
constexpr const char* COMBINED_LANDMARK_TOP_SPRITE = "marker_combined_landmark";

platform::GameObject& BuildCombinedConsumable(platform::Transform* parent) {
  auto& marker = BuildScalingMarkerRoot<CombinedConsumableComponent>(parent, CONSUMABLE_CORNER);
  // The tint is set once, here. The priority setters change only the sprite, so the landmark
  // picture is drawn in missionConsumableColor too.
  marker.icon = &AddTintedPicture(marker.ScaledRoot(), COMBINED_MISSION_TOP_SPRITE,
                                  ScalingMarkersConfig::Current().missionConsumableColor);
  marker.missionTopSprite = COMBINED_MISSION_TOP_SPRITE;
  marker.landmarkTopSprite = COMBINED_LANDMARK_TOP_SPRITE;
  return marker.gameObject();
}

PLATFORM_PREFAB(CombinedConsumableComponent::TEMPLATE, &BuildCombinedConsumable);

}  // namespace

void CombinedConsumableComponent::SetMissionPriority() {
  if (platform::ui::Image* image = icon.get()) image->set_sprite(missionTopSprite);
}

void CombinedConsumableComponent::SetLandmarkPriority() {
  if (platform::ui::Image* image = icon.get()) image->set_sprite(landmarkTopSprite);
}

void CombinedConsumableComponent::CopyStateFrom(const platform::Component& original) {
  ScalingBaseComponent::CopyStateFrom(original);
  // An original of another type leaves both sprite names as they were; the base class has already
  // copied its own part.
  if (const auto* source = dynamic_cast<const CombinedConsumableComponent*>(&original)) {
    missionTopSprite = source->missionTopSprite;
    landmarkTopSprite = source->landmarkTopSprite;
  }
}

}  // namespace hollin
