/*
 * Builds the two cooldown bar templates and drives their fill. The fill tween doubles as the
 * timer: Init starts it at the elapsed share, and its completion asks the active grid to refresh.
 * Because the tween calls back into the component, whatever ends or replaces a countdown kills it
 * first. The builders set colours and sprites on the template, CopyStateFrom carries them over to
 * a copy, and OnCreated finds the copy's own child images.
 */
#include "merge_board/slot_views/timers/cooldown_progress_component.h"

#include "frame/signals/signal_bus.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/slot_views/components/component_template.h"
#include "merge_board/slot_views/slot_view_templates.h"
#include "merge_board/slot_views/timers/active_grid_refresh.h"
#include "merge_board/slot_views/timers/slot_timers_config.h"
#include "platform/canvas/image.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

using platform::GameObject;
namespace ui = platform::ui;

constexpr float BAR_BOTTOM = 0.05f;

// A bar across the slot from `bottom` up (parts of the slot's height): a dark track with the filled image
// over it.
GameObject& BuildBar(const char* name, float bottom, float height, platform::Color fillColor,
                     platform::Transform* parent) {
  const SlotTimersConfig& values = SlotTimersConfig::Current();
  GameObject& object = SlotUiObject(name, parent, {0.14f, bottom}, {0.86f, bottom + height});
  auto& track = object.AddComponent<ui::Image>();
  track.set_color(values.barBackgroundColor);
  track.raycastTarget = false;

  ui::Image& fill = AddImageLayer(object.transform(), ACooldownProgressComponent::PROGRESS_CHILD, {});
  fill.set_type(ui::ImageType::Filled);
  fill.set_fillMethod(ui::FillMethod::Horizontal);
  fill.set_fillOrigin(static_cast<int>(ui::OriginHorizontal::Left));
  fill.set_color(fillColor);
  return object;
}

GameObject& BuildSlotCooldownProgressComponent(platform::Transform* parent) {
  const SlotTimersConfig& values = SlotTimersConfig::Current();
  GameObject& object =
      BuildBar(CooldownProgressComponent::TEMPLATE, BAR_BOTTOM, values.barHeight, values.energyColor, parent);
  // Left of the bar, overlapping its end.
  auto& icon =
      SlotUiObject(CooldownProgressComponent::ICON_CHILD, &object.transform(), {-0.2f, -0.6f}, {0.06f, 1.6f})
          .AddComponent<ui::Image>();
  // The anchors above are parts of the bar, not of the slot: the icon's box is 0.26 of the bar's
  // width and 2.2 times its height, and the sprite keeps its proportions inside it.
  icon.set_preserveAspect(true);
  icon.raycastTarget = false;
  auto& component = object.AddComponent<CooldownProgressComponent>();
  component.energyColor = values.energyColor;
  component.unlockColor = values.unlockColor;
  component.energySprite = values.energySprite;
  component.unlockSprite = values.unlockSprite;
  return object;
}

GameObject& BuildSlotCooldownProgressSecondaryComponent(platform::Transform* parent) {
  // The 0.02 below is the gap between the bars: with a barHeight of 0.1 the main bar spans 0.05 to
  // 0.15 and this one starts at 0.17.
  const SlotTimersConfig& values = SlotTimersConfig::Current();
  // Above the main bar, so both show while a generator waits on its tap and its auto cooldown.
  GameObject& object =
      BuildBar(CooldownProgressSecondaryComponent::TEMPLATE, BAR_BOTTOM + values.barHeight + 0.02f,
               values.secondaryBarHeight, values.secondaryColor, parent);
  object.AddComponent<CooldownProgressSecondaryComponent>();
  return object;
}

PLATFORM_PREFAB("SlotCooldownProgressComponent", &BuildSlotCooldownProgressComponent);
PLATFORM_PREFAB("SlotCooldownProgressSecondaryComponent", &BuildSlotCooldownProgressSecondaryComponent);

}  // namespace

void ACooldownProgressComponent::OnCreated() {
  progress = OnChild<ui::Image>(*this, PROGRESS_CHILD);
  signalBus_ = RegistrySignalBus();
  inventoryService_ = InventoryService::TryGet();
}

void ACooldownProgressComponent::OnDespawn() {
  // Stops a component that is back in the pool from filling on and asking for a refresh. The pool
  // also calls this on a new instance, before any Init has started a tween.
  fillTween_.Kill();
}

void ACooldownProgressComponent::Init(float secondsLeft, float secondsTotal) {
  fillTween_.Kill();
  // A zero in either time means there is nothing to wait for: the bar is full at once, with no
  // tween and no refresh request. This also keeps a zero total out of the division.
  if (platform::Mathf::Approximately(secondsLeft, 0) || platform::Mathf::Approximately(secondsTotal, 0)) {
    SetProgress(1);
    return;
  }
  // With 30 of 120 seconds left the bar starts at 0.75 and covers the last quarter in 30 seconds.
  // More time left than the total is clamped, so 150 of 120 starts at 0 and fills over 150
  // seconds.
  const float start = 1 - platform::Mathf::Clamp01(secondsLeft / secondsTotal);
  SetProgress(start);
  if (progress == nullptr) return;
  ui::Image* image = progress;
  fillTween_ =
      platform::tween::To<float>([image] { return image->fillAmount(); },
                                 [image](float value) { image->set_fillAmount(value); }, 1.0f, secondsLeft);
  fillTween_.SetEase(platform::tween::Ease::Linear).SetTarget(image).OnComplete([this] {
    FireActiveGridUpdated(signalBus_, inventoryService_);
  });
}

void ACooldownProgressComponent::SetProgress(float normalised) {
  if (progress != nullptr) progress->set_fillAmount(normalised);
}

void ACooldownProgressComponent::Stop() {
  // Killed first, as a running tween would overwrite the amount set next; no refresh is requested.
  fillTween_.Kill();
  SetProgress(0);
}

void ACooldownProgressComponent::SetFull() {
  fillTween_.Kill();
  SetProgress(1);
}

float ACooldownProgressComponent::Fill() const {
  return progress != nullptr ? progress->fillAmount() : 0;
}

void ACooldownProgressComponent::OnDestroy() {
  fillTween_.Kill();
  ASlotUiViewComponent::OnDestroy();
}

void CooldownProgressComponent::OnCreated() {
  ACooldownProgressComponent::OnCreated();
  icon = OnChild<ui::Image>(*this, ICON_CHILD);
}

void CooldownProgressComponent::SetEnergy() {
  Show(energySprite, energyColor);
}

void CooldownProgressComponent::SetUnlock() {
  Show(unlockSprite, unlockColor);
}

void CooldownProgressComponent::Show(const std::string& sprite, platform::Color color) {
  if (icon != nullptr) icon->set_sprite(sprite);
  if (progress != nullptr) progress->set_color(color);
}

void CooldownProgressComponent::CopyStateFrom(const platform::Component& original) {
  ACooldownProgressComponent::CopyStateFrom(original);
  // For another component type the cast is null and only the base state is copied. The icon
  // pointer is left out because OnCreated looks it up on each copy; a new setting made on the
  // template must be added here to reach the copies.
  if (const auto* source = dynamic_cast<const CooldownProgressComponent*>(&original)) {
    energyColor = source->energyColor;
    unlockColor = source->unlockColor;
    energySprite = source->energySprite;
    unlockSprite = source->unlockSprite;
  }
}

}  // namespace hollin
