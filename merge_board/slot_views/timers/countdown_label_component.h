#pragma once
// The text countdown of a time lock or a bubble. Init shows the whole seconds left, rounded up, and
// counts them down over the seconds left (scaled game time), rebuilding the text only when the shown
// second changes; at the end it asks the board to refresh once. A despawn stops it silently.

#include <climits>

#include "frame/time/countdown_label_config.h"
#include "merge_board/slot_views/a_slot_view_component.h"
#include "platform/tween/tween.h"

namespace platform::ui {
class Text;
}

namespace hollin {

class InventoryService;
class SignalBus;

class CountdownLabelComponent final : public ASlotUiViewComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotCountdownLabelComponent";
  static constexpr int NONE_SHOWN = INT_MIN;

  // On the component's object; looked up in OnCreated.
  platform::ui::Text* countdownLabel = nullptr;

  CountdownLabelComponent();

  void OnCreated() override;
  void OnDespawn() override;

  void Init(float secondsLeft);
  void SetCountdownValue(int seconds);

  int CountdownValue() const { return countdownValue_; }

 protected:
  void OnDestroy() override;

 private:
  SignalBus* signalBus_ = nullptr;
  InventoryService* inventoryService_ = nullptr;
  platform::tween::Tween countdownTween_;
  int countdownValue_ = NONE_SHOWN;
  CountdownLabelConfig config_;
};

}  // namespace hollin
