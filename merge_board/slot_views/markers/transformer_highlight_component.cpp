/*
 * Builds the highlight's prefab and registers it under the component's template name. Frame colour
 * and starting scale come from the current scaling config, while the final scale is set per
 * instance through Setup.
 */
#include "merge_board/slot_views/markers/transformer_highlight_component.h"

#include "merge_board/slot_views/markers/marker_templates.h"
#include "platform/canvas/canvas_group.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

// A frame around the slot.
platform::GameObject& BuildTransformerHighlight(platform::Transform* parent) {
  const ScalingMarkersConfig& config = ScalingMarkersConfig::Current();
  auto& marker = BuildScalingMarker<TransformerHighlightComponent>(parent, {{0, 0}, {1, 1}}, SELECTION_SHAPE,
                                                                   config.transformerHighlightColor);
  // The canvas group sits on the scaled root, not on the marker's own object, so its alpha covers
  // what hangs under that root.
  marker.canvasGroup = &marker.ScaledRoot().gameObject().AddComponent<platform::ui::CanvasGroup>();
  marker.fromScale = config.transformerHighlightFromScale;
  return marker.gameObject();
}

PLATFORM_PREFAB(TransformerHighlightComponent::TEMPLATE, &BuildTransformerHighlight);

}  // namespace

void TransformerHighlightComponent::CopyStateFrom(const platform::Component& original) {
  // The base copies its own fields; toScale is declared in this class, so without the copy below a
  // clone would keep the default of 1.
  FadingMarkerComponent::CopyStateFrom(original);
  if (const auto* source = dynamic_cast<const TransformerHighlightComponent*>(&original))
    toScale = source->toScale;
}

}  // namespace hollin
