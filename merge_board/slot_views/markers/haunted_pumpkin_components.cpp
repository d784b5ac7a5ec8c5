/*
 * Builds the face and shadow templates of the haunted generator on the shared scaling marker,
 * adding a canvas group for the fades. The face also gets two endless-looking motions, a bob and a
 * breath, which Setup later shifts by a common delay.
 */
#include "merge_board/slot_views/markers/haunted_pumpkin_components.h"

#include "merge_board/slot_views/markers/marker_templates.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/engine/prefab.h"
#include "ui/animation/looping_animation.h"

namespace hollin {

namespace {

constexpr const char* HAUNTED_FACE_SPRITE = "marker_haunted_face";
constexpr const char* HAUNTED_SHADOW_SPRITE = "marker_haunted_shadow";

template <class T>
T& BuildHauntedMarker(platform::Transform* parent, MarkerArea area, const char* sprite,
                      platform::Color color) {
  auto& marker = BuildScalingMarker<T>(parent, area, sprite, color);
  // The group sits on the scaled root, above the picture, so fading leaves the picture's own
  // colour alone.
  marker.canvasGroup = &marker.ScaledRoot().gameObject().template AddComponent<platform::ui::CanvasGroup>();
  // Replaces the 0.8 that FadingScalingComponent starts with; the config's default of 0.6 makes
  // these markers grow from a smaller size.
  marker.fromScale = ScalingMarkersConfig::Current().hauntedPumpkinFromScale;
  return marker;
}

// A dark ellipse under the generator.
platform::GameObject& BuildHauntedShadow(platform::Transform* parent) {
  // The anchors span the middle 60% of the slot's width and run from a tenth of its height below
  // the bottom edge to 30% above it.
  return BuildHauntedMarker<HauntedPumpkinShadowComponent>(parent, {{0.2f, -0.1f}, {0.8f, 0.3f}},
                                                           HAUNTED_SHADOW_SPRITE,
                                                           ScalingMarkersConfig::Current().hauntedShadowColor)
      .gameObject();
}

// Both loops share the sine easing and the back-and-forth play; only the animated property, the
// duration and the amount differ.
LoopingAnimation& AddFaceLoop(platform::GameObject& face, LoopingAnimation::AnimationType type, float seconds,
                              float amount) {
  auto& loop = face.AddComponent<LoopingAnimation>();
  loop.animationCurveType = LoopingAnimation::AnimationCurveType::Predefined;
  loop.predefinedAnimationCurve = platform::tween::Ease::InOutSine;
  loop.animationType = type;
  loop.loopType = LoopingAnimation::LoopType::Yoyo;
  loop.animationDuration = seconds;
  loop.multiplier = amount;
  loop.animationTarget = &face.transform();
  return loop;
}

// The face bobs and breathes on the picture, a child of the scaled root, so its loops and the marker's
// growth never write the same scale.
platform::GameObject& BuildHauntedFace(platform::Transform* parent) {
  const ScalingMarkersConfig& config = ScalingMarkersConfig::Current();
  auto& marker = BuildHauntedMarker<HauntedPumpkinFaceComponent>(
      parent, {{0.55f, 0.55f}, {1.0f, 1.0f}}, HAUNTED_FACE_SPRITE, platform::Color::white());
  // Child 0 is the picture, because BuildScalingMarker adds it to a root that was created empty.
  // Anything inserted before it would receive the loops instead.
  platform::GameObject& face = marker.ScaledRoot().GetChild(0)->gameObject();
  // With the default 1.6 and 2.4 seconds, three bob passes last as long as two breath passes (4.8
  // seconds), so the two motions drift in and out of step.
  marker.loopingAnimations = {
      &AddFaceLoop(face, LoopingAnimation::AnimationType::TranslateY, config.hauntedFaceBobSeconds,
                   config.hauntedFaceBobHeight),
      &AddFaceLoop(face, LoopingAnimation::AnimationType::Scale, config.hauntedFaceBreathSeconds,
                   config.hauntedFaceBreathScale),
  };
  return marker.gameObject();
}

PLATFORM_PREFAB(HauntedPumpkinShadowComponent::TEMPLATE, &BuildHauntedShadow);
PLATFORM_PREFAB(HauntedPumpkinFaceComponent::TEMPLATE, &BuildHauntedFace);

}  // namespace

void HauntedPumpkinFaceComponent::Setup(float delay) {
  for (const auto& animation : loopingAnimations) {
    if (LoopingAnimation* loop = animation.get()) loop->Setup(delay);
  }
}

}  // namespace hollin
