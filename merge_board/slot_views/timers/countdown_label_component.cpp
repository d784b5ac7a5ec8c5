/*
 * Builds the label template and runs its countdown. Init starts a tween whose value is the time
 * left; each step passes through CeilSeconds into SetCountdownValue, which drops repeats and
 * formats the rest. The tween's callbacks hold a bare pointer to the component, so both OnDespawn
 * and OnDestroy kill it.
 */
#include "merge_board/slot_views/timers/countdown_label_component.h"

#include <cmath>

#include "frame/time/time_formatter_letters.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/slot_views/slot_view_templates.h"
#include "merge_board/slot_views/timers/active_grid_refresh.h"
#include "merge_board/slot_views/timers/slot_timers_config.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/prefab.h"

namespace hollin {

namespace {

namespace ui = platform::ui;

platform::GameObject& BuildSlotCountdownLabelComponent(platform::Transform* parent) {
  const SlotTimersConfig& values = SlotTimersConfig::Current();
  platform::GameObject& object =
      SlotUiObject(CountdownLabelComponent::TEMPLATE, parent, SLOT_LABEL_ANCHOR_MIN, SLOT_LABEL_ANCHOR_MAX);
  AddSlotLabel(object.transform(), "Label", values.countdownFontSize, values.countdownColor);
  object.AddComponent<CountdownLabelComponent>();
  return object;
}

PLATFORM_PREFAB("SlotCountdownLabelComponent", &BuildSlotCountdownLabelComponent);

// Rounds up so that a started second still counts: 0.2 shows as 1, and 0 appears only once the
// time has run out.
int CeilSeconds(float seconds) {
  return static_cast<int>(std::ceil(seconds));
}

}  // namespace

CountdownLabelComponent::CountdownLabelComponent() {
  config_.Depth = 2;
}

void CountdownLabelComponent::OnCreated() {
  countdownLabel = gameObject().GetComponentInChildren<ui::Text>(true);
  signalBus_ = RegistrySignalBus();
  inventoryService_ = InventoryService::TryGet();
}

void CountdownLabelComponent::OnDespawn() {
  countdownTween_.Kill();
}

// Replaces any running countdown. With about zero seconds left it blanks the label and starts no
// tween, so no refresh is requested on that path.
void CountdownLabelComponent::Init(float secondsLeft) {
  countdownTween_.Kill();
  if (platform::Mathf::Approximately(secondsLeft, 0)) {
    if (countdownLabel != nullptr) countdownLabel->set_text("");
    return;
  }
  // Forgets the last shown second so that the next call must write the text. Otherwise, after 5
  // was shown and Init(0) blanked the label, Init(4.2) would round to 5, match the old value and
  // leave the label empty.
  countdownValue_ = NONE_SHOWN;
  SetCountdownValue(CeilSeconds(secondsLeft));
  // Start value and duration are the same number, so with the linear ease the value is the seconds
  // left: from 2.4 the label shows 3, turns to 2 after 0.4 seconds and to 1 after 1.4.
  countdownTween_ = platform::tween::VirtualFloat(
      secondsLeft, 0, secondsLeft, [this](float value) { SetCountdownValue(CeilSeconds(value)); });
  countdownTween_.SetEase(platform::tween::Ease::Linear).SetTarget(this).OnComplete([this] {
    FireActiveGridUpdated(signalBus_, inventoryService_);
  });
}

void CountdownLabelComponent::SetCountdownValue(int seconds) {
  if (seconds == countdownValue_) return;
  // Stored before the label check, so CountdownValue() is right even without a label.
  countdownValue_ = seconds;
  if (countdownLabel == nullptr) return;
  countdownLabel->set_text(
      TimeFormatterLetters::Current()->FormattedString(platform::TimeSpan::FromSeconds(seconds), config_));
}

void CountdownLabelComponent::OnDestroy() {
  countdownTween_.Kill();
  ASlotUiViewComponent::OnDestroy();
}

}  // namespace hollin
