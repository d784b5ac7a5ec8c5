#pragma once
// The templates of the scaling markers: the component stretched over its slot, and the picture it scales
// on a child over a corner or band of the slot, with the markers' shared timing from the config.

#include <string>

#include "merge_board/slot_views/components/component_template.h"
#include "merge_board/slot_views/fading_scaling_component.h"
#include "merge_board/slot_views/markers/scaling_markers_config.h"
#include "merge_board/slot_views/slot_view_templates.h"
#include "merge_board/slot_views/tinted_picture.h"
#include "platform/engine/game_object.h"

namespace hollin {

struct MarkerArea {
  platform::Vector2 anchorMin;
  platform::Vector2 anchorMax;
};

// Where the mission consumable markers stand: the slot's top left corner.
inline constexpr MarkerArea CONSUMABLE_CORNER{{0.02f, 0.62f}, {0.38f, 0.98f}};

// The marker's timing and easings from the config.
void ApplyMarkerTiming(ScalingBaseComponent& marker, const ScalingMarkersConfig& config);
void ApplyMarkerTiming(FadingScalingComponent& marker, const ScalingMarkersConfig& config);

// The template's root with a T on it, scaling its empty child "Root" over `area`.
template <class T>
T& BuildScalingMarkerRoot(platform::Transform* parent, MarkerArea area) {
  T& marker = CreateComponentRoot<T>(parent);
  marker.root = &SlotUiObject("Root", &marker.transform(), area.anchorMin, area.anchorMax).transform();
  ApplyMarkerTiming(marker, ScalingMarkersConfig::Current());
  return marker;
}

// The same with the root showing `sprite` in `color`.
template <class T>
T& BuildScalingMarker(platform::Transform* parent, MarkerArea area, std::string sprite,
                      platform::Color color) {
  T& marker = BuildScalingMarkerRoot<T>(parent, area);
  AddTintedPicture(marker.ScaledRoot(), std::move(sprite), color);
  return marker;
}

}  // namespace hollin
