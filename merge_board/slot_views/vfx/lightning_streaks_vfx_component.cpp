#include "merge_board/slot_views/vfx/lightning_streaks_vfx_component.h"

#include <algorithm>
#include <array>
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

// A UI object's position is its pivot, which need not be its middle: streaks run between rectangles'
// centres.
platform::Vector3 Centre(const platform::Transform& transform) {
  const auto* rect = dynamic_cast<const platform::ui::RectTransform*>(&transform);
  if (rect == nullptr) return transform.position();
  std::array<platform::Vector3, 4> corners;
  rect->GetWorldCorners(corners);
  return (corners[0] + corners[2]) * 0.5f;
}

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
  const platform::Vector3 p = Centre(origin ? *origin : transform());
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
    // Turned about the screen axis towards the target and long enough to reach it. The effect starts
    // before the slot binds it, so only the direction counts, and the length is in the units of the
    // origin, the root the slot binds the effect under.
    const platform::Vector3 towards = Centre(*target) - p;
    streak->set_localRotation(
        platform::Quaternion::Euler(0, 0, std::atan2(towards.y, towards.x) * 57.29578f));
    if (auto* rect = dynamic_cast<platform::ui::RectTransform*>(streak)) {
      const float scale = origin ? std::max(origin->lossyScale().x, 1e-6f) : 1.0f;
      rect->set_sizeDelta(
          {std::sqrt(towards.x * towards.x + towards.y * towards.y) / scale, rect->sizeDelta().y});
    }
  }
}

void LightningStreaksVfxComponent::StopVfx() {
  ShowRoot(false);
  for (const auto& streak : lightningStreaks) Show(streak, false);
}

}  // namespace hollin
