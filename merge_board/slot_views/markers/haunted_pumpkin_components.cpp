#include "merge_board/slot_views/markers/haunted_pumpkin_components.h"

#include "merge_board/slot_views/markers/marker_templates.h"
#include "platform/canvas/canvas_group.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

constexpr const char* HAUNTED_FACE_SPRITE = "marker_haunted_face";
constexpr const char* HAUNTED_SHADOW_SPRITE = "marker_haunted_shadow";

template <class T>
T& BuildHauntedMarker(std::string name, platform::Transform* parent, MarkerArea area, const char* sprite,
                      platform::Color color) {
  const ScalingMarkersConfig& config = SlotViewDesignerValues<ScalingMarkersConfig>();
  auto& marker = BuildScalingMarker<T>(std::move(name), parent, area, sprite, color);
  marker.canvasGroup = &marker.ScaledRoot().gameObject().template AddComponent<platform::ui::CanvasGroup>();
  marker.fromScale = config.hauntedPumpkinFromScale;
  return marker;
}

// A dark ellipse under the generator.
platform::GameObject& BuildHauntedShadow(platform::Transform* parent) {
  return BuildHauntedMarker<HauntedPumpkinShadowComponent>(
             "SlotHauntedPumpkinShadowComponent", parent, {{0.12f, -0.04f}, {0.88f, 0.2f}},
             HAUNTED_SHADOW_SPRITE, SlotViewDesignerValues<ScalingMarkersConfig>().hauntedShadowColor)
      .gameObject();
}

platform::GameObject& BuildHauntedFace(platform::Transform* parent) {
  return BuildHauntedMarker<HauntedPumpkinFaceComponent>("SlotHauntedPumpkinFaceComponent", parent,
                                                         {{0.55f, 0.55f}, {1.0f, 1.0f}}, HAUNTED_FACE_SPRITE,
                                                         platform::Color::white())
      .gameObject();
}

PLATFORM_PREFAB("SlotHauntedPumpkinShadowComponent", &BuildHauntedShadow);
PLATFORM_PREFAB("SlotHauntedPumpkinFaceComponent", &BuildHauntedFace);

}  // namespace

void HauntedPumpkinFaceComponent::Setup(float delay) {
  animationDelay_ = delay;
}

}  // namespace hollin
