/*
 * Builds the bolt and flashes it by fading its canvas group. StartVfx resets the group, starts the
 * fade and gives the bolt a new turn and size; when the fade completes, or StopVfx cuts it short,
 * the alpha returns to 0. Both methods do nothing once the group is gone.
 */
#include "merge_board/slot_views/vfx/lightning_vfx_component.h"

#include <algorithm>
#include <cmath>

#include "merge_board/slot_views/vfx/slot_vfx_config.h"
#include "merge_board/slot_views/vfx/vfx_templates.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/prefab.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/tween/canvas_shortcuts.h"

namespace hollin {

namespace {

constexpr const char* LIGHTNING_SPRITE = "vfx_lightning";

platform::GameObject& BuildLightningVfx(platform::Transform* parent) {
  const SlotVfxConfig& config = SlotVfxConfig::Current();
  auto& vfx = BuildVfx<LightningVfxComponent>(parent, config.lightningDuration);
  platform::GameObject& bolt = AddTintedPicture(vfx.root->transform(), LIGHTNING_SPRITE,
                                                config.lightningColor, {0.1f, 0.05f}, {0.9f, 0.95f})
                                   .gameObject();
  vfx.canvasGroup = &bolt.AddComponent<platform::ui::CanvasGroup>();
  // Keeps the bolt invisible until StartVfx begins the fade.
  vfx.canvasGroup->alpha = 0;
  vfx.factorCurve = config.LightningFactorCurve();
  return vfx.gameObject();
}

PLATFORM_PREFAB(LightningVfxComponent::TEMPLATE, &BuildLightningVfx);

}  // namespace

void LightningVfxComponent::StartVfx() {
  platform::ui::CanvasGroup* group = canvasGroup.get();
  if (group == nullptr) return;
  // The old fade goes before the alpha is reset, or it could write its own value over the 0.
  platform::tween::Kill(group);
  group->alpha = 0;
  platform::tween::Tween flash = platform::tween::DOFade(*group, 1, duration);
  // The curve shapes the fade between 0 and 1; without one the tween keeps its default ease.
  if (factorCurve) flash.SetEase(factorCurve);
  // The callback holds a checked pointer to the group, not the component, so it does nothing if
  // the group has gone by then.
  platform::Ptr<platform::ui::CanvasGroup> faded(group);
  flash.OnComplete([faded] {
    if (platform::ui::CanvasGroup* each = faded.get()) each->alpha = 0;
  });

  // The sum is made in unsigned numbers, where overflow wraps; signed overflow would be undefined.
  // Groups with different ids get different seeds within one frame.
  platform::Rng rng(static_cast<int>(static_cast<unsigned>(group->GetInstanceID()) +
                                     static_cast<unsigned>(platform::Time::frameCount)));
  const int degrees = rng.Next(0, 360);
  // In [0.8, 1): a draw just below 1 must not round up to the full size.
  const float scale = std::min(static_cast<float>(0.8 + 0.2 * rng.NextDouble()), std::nextafter(1.0f, 0.0f));
  // Turn and scale are set outright, not added to the last ones, so restarts do not pile up. A
  // draw of 0.5 gives a scale of 0.9.
  platform::Transform& turned = group->transform();
  turned.set_localRotation(platform::Quaternion::Euler(0, 0, static_cast<float>(degrees)));
  turned.set_localScale({scale, scale, scale});
}

void LightningVfxComponent::StopVfx() {
  platform::ui::CanvasGroup* group = canvasGroup.get();
  if (group == nullptr) return;
  platform::tween::Kill(group);
  group->alpha = 0;
}

}  // namespace hollin
