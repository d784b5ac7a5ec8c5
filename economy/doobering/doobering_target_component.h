#pragma once
// A board slot as a flight target: the slot view component that the doobering targets module gives to
// items that receive flights (a charged generator's consumables, a milestone item's currency). It is
// announced to the target registry while its slot shows it (spawn) and withdrawn when it leaves
// (despawn or destruction), so a target exists exactly while its slot shows the item.
//
// Every arriving entity wobbles the slot's item and refreshes its components (the progress bar shows
// the visual balance); with the end toast on, the flight's end shows "+N" over the slot once (the last
// entity and the completion both hit a completed flight). A hit sound plays at most once per delay of
// game time.

#include <string>

#include "economy/doobering/i_doobering_target.h"
#include "merge_board/slot_views/a_slot_view_component.h"
#include "ui/audio/sound.h"

namespace hollin {

class ISlotView;

class DooberingTargetComponent final : public ASlotUiViewComponent, public IDooberingTarget {
 public:
  static constexpr const char* TEMPLATE = "SlotDooberingTargetComponent";
  static constexpr const char* END_TOAST_FORMAT = "+{0}";
  static constexpr float END_TOAST_FONT_SIZE = 48;

  Sound soundOnEntityHit = Sound::none;
  float minIntervalBetweenSfxTriggering = 0;
  bool showEndDooberingAmountToaster = false;

  // Forgets the hit sound.
  void Setup(std::string groupId, std::string targetUid, ISlotView& slotView);
  void SetDooberHitSound(Sound sound, float delayBetweenSoundTriggers);
  void ShowEndDooberingAmountToaster() { showEndDooberingAmountToaster = true; }

  platform::Transform* Transform() override { return &transform(); }
  const std::string& DooberingGroupId() const override { return groupId_; }
  const std::string& DooberingTargetUid() const override { return targetUid_; }
  void OnEntityHit(const DooberingOperation& operation) override;

  void OnSpawn() override;
  void OnDespawn() override;
  void CopyStateFrom(const platform::Component& original) override;

 protected:
  void OnDestroy() override;

 private:
  void Announce(bool enabled);

  std::string groupId_;
  std::string targetUid_;
  ISlotView* slotView_ = nullptr;
  bool announced_ = false;
  // The flight whose end toast was shown; 0 for none.
  int toastedOperationUid_ = 0;
  // Game time of the last hit sound; none yet below 0.
  float lastSfxTriggerTime_ = -1;
};

}  // namespace hollin
