#include "merge_board/slot_views/vfx/lightning_streaks_vfx_component.h"

#include <cmath>
#include <utility>

#include "merge_board/slot_views/vfx/slot_vfx_config.h"
#include "merge_board/slot_views/vfx/vfx_templates.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

// More than a transform booster changes around it on the first boards.
constexpr int STREAK_COUNT = 8;

// Thin bars that start at the slot's centre; aiming turns them and stretches them to their target.
platform::GameObject& BuildLightningStreaksVfx(platform::Transform* parent) {
  const SlotVfxConfig& config = SlotVfxConfig::Current();
  auto& vfx = BuildVfx<LightningStreaksVfxComponent>(parent, config.lightningStreaksDuration);
  for (int i = 0; i < STREAK_COUNT; ++i) {
    platform::GameObject& streak =
        SlotUiObject("Streak" + std::to_string(i), &vfx.root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f});
    platform::ui::RectTransform& rect = platform::ui::RectOf(streak);
    rect.set_pivot({0, 0.5f});
    rect.set_sizeDelta({0, config.lightningStreakThickness});
    AddImageLayer(streak.transform(), "Bar", {}).set_color(config.lightningStreakColor);
    streak.SetActive(false);
    vfx.lightningStreaks.emplace_back(&streak.transform());
  }
  return vfx.gameObject();
}

PLATFORM_PREFAB(LightningStreaksVfxComponent::TEMPLATE, &BuildLightningStreaksVfx);

void Show(const platform::Ptr<platform::Transform>& streak, bool shown) {
  if (platform::Transform* each = streak.get()) each->gameObject().SetActive(shown);
}

}  // namespace

void LightningStreaksVfxComponent::Setup(platform::Transform* from,
                                         std::vector<platform::Ptr<platform::Transform>> to) {
  origin = from;
  targets = std::move(to);
}

void LightningStreaksVfxComponent::StartVfx() {
  const platform::Vector3 p = origin ? origin->position() : transform().position();
  for (std::size_t i = 0; i < lightningStreaks.size(); ++i) {
    platform::Transform* streak = lightningStreaks[i].get();
    if (i >= targets.size()) {
      // The first streak without a target ends the loop; the ones after it are hidden already.
      Show(lightningStreaks[i], false);
      break;
    }
    platform::Transform* target = targets[i].get();
    if (streak == nullptr) continue;
    if (target == nullptr) {
      Show(lightningStreaks[i], false);
      continue;
    }
    Show(lightningStreaks[i], true);
    // Turned about the screen axis towards the target, in the streak's parent's space.
    const platform::Transform* space = streak->parent();
    const platform::Vector3 from = space ? space->InverseTransformPoint(p) : p;
    const platform::Vector3 to =
        space ? space->InverseTransformPoint(target->position()) : target->position();
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    streak->set_localPosition(from);
    streak->set_localRotation(platform::Quaternion::Euler(0, 0, std::atan2(dy, dx) * 57.29578f));
    if (auto* rect = dynamic_cast<platform::ui::RectTransform*>(streak)) {
      rect->set_sizeDelta({std::sqrt(dx * dx + dy * dy), rect->sizeDelta().y});
    }
  }
}

void LightningStreaksVfxComponent::StopVfx() {
  ShowRoot(false);
  for (const auto& streak : lightningStreaks) Show(streak, false);
}

}  // namespace hollin
