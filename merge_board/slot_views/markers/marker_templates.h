#pragma once
// The templates of the scaling markers: the component stretched over its slot, and the picture it scales
// on a child over a part of the slot, with the markers' shared timing from the config.

#include <string>

#include "merge_board/configs/scaling_markers_config.h"
#include "merge_board/slot_views/designer_values.h"
#include "merge_board/slot_views/fading_scaling_component.h"
#include "merge_board/slot_views/slot_view_templates.h"
#include "platform/canvas/image.h"
#include "platform/engine/game_object.h"

namespace hollin {

struct MarkerArea {
  platform::Vector2 anchorMin;
  platform::Vector2 anchorMax;
};

// The marker's timing and easings from the config.
void ApplyMarkerTiming(ScalingBaseComponent& marker, const ScalingMarkersConfig& config);
void ApplyMarkerTiming(FadingScalingComponent& marker, const ScalingMarkersConfig& config);

// The object named `name` with a T on it, scaling its child "Root" that shows `sprite` in `color`.
template <class T>
T& BuildScalingMarker(std::string name, platform::Transform* parent, MarkerArea area, std::string sprite,
                      platform::Color color) {
  platform::GameObject& object = StretchedSlotUiObject(std::move(name), parent);
  platform::GameObject& root = CreateSlotPicture("Root", &object.transform(), std::move(sprite), color,
                                                 area.anchorMin, area.anchorMax);
  T& marker = object.AddComponent<T>();
  marker.root = &root.transform();
  ApplyMarkerTiming(marker, SlotViewDesignerValues<ScalingMarkersConfig>());
  return marker;
}

}  // namespace hollin
