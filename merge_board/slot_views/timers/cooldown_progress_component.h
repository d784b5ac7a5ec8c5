#pragma once
// The bars that fill while a generator cools down or a time lock runs out. Init shows the part already
// waited at once and fills the rest linearly over the seconds left (scaled game time); the bar asks the
// board to refresh when it is full, never when the tween is cut short (a new Init, Stop, a despawn).

#include <string>

#include "merge_board/slot_views/a_slot_view_component.h"
#include "platform/engine/math/color.h"
#include "platform/tween/tween.h"

namespace platform::ui {
class Image;
}

namespace hollin {

class InventoryService;
class SignalBus;

class ACooldownProgressComponent : public ASlotUiViewComponent {
 public:
  // The bar's child object: a horizontally filled image.
  static constexpr const char* PROGRESS_CHILD = "Progress";

  // Looked up under the component's object in OnCreated.
  platform::ui::Image* progress = nullptr;

  void OnCreated() override;
  void OnDespawn() override;

  void Init(float secondsLeft, float secondsTotal);
  void SetProgress(float normalised);
  // Kills the fill tween and empties the bar.
  void Stop();
  // Kills the fill tween and fills the bar.
  void SetFull();

  float Fill() const;
  bool IsFilling() const { return fillTween_.IsActive(); }

 protected:
  void OnDestroy() override;

 private:
  platform::tween::Tween fillTween_;
  SignalBus* signalBus_ = nullptr;
  InventoryService* inventoryService_ = nullptr;
};

// The bar of a generator's tap cooldown or of a time lock, with its icon.
class CooldownProgressComponent final : public ACooldownProgressComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotCooldownProgressComponent";
  static constexpr const char* ICON_CHILD = "Icon";

  platform::ui::Image* icon = nullptr;
  platform::Color energyColor = platform::Color::white();
  platform::Color unlockColor = platform::Color::white();
  std::string energySprite;
  std::string unlockSprite;

  void OnCreated() override;
  // A generator's tap cooldown.
  void SetEnergy();
  // A time lock.
  void SetUnlock();

  void CopyStateFrom(const platform::Component& original) override;

 private:
  void Show(const std::string& sprite, platform::Color color);
};

// The second bar, for an auto-generator's cooldown.
class CooldownProgressSecondaryComponent final : public ACooldownProgressComponent {
 public:
  static constexpr const char* TEMPLATE = "SlotCooldownProgressSecondaryComponent";
};

}  // namespace hollin
