#pragma once
// The one-shot effects the board commands queue on a slot view; the modules read these records at the
// slot's next refresh and add or drive the components that play them. A queue keeps one record per
// type until that refresh (the first queued wins), so the records are immutable once made.

#include <functional>
#include <utility>
#include <vector>

#include "merge_board/slot_views/slot_view_vfx_triggers_manager.h"
#include "platform/engine/ptr.h"
#include "platform/engine/transform.h"

namespace hollin {

// Read by the item module.
struct ItemMergedVfxTrigger final : ISlotViewVfxTrigger {};
struct ItemPunchScaleVfxTrigger final : ISlotViewVfxTrigger {};
struct ItemPunchPositionVfxTrigger final : ISlotViewVfxTrigger {};
struct ItemWobbleVfxTrigger final : ISlotViewVfxTrigger {};

class ItemNudgeVfxTrigger final : public ISlotViewVfxTrigger {
 public:
  explicit ItemNudgeVfxTrigger(int nudgeCount) : nudgeCount_(nudgeCount) {}
  int NudgeCount() const { return nudgeCount_; }

 private:
  int nudgeCount_;
};

// A punch of the item root away from `Origin` (a booster's item root); the callback runs when the punch
// starts on the view that reads it.
class ItemRootDirectionalPunchVfxTrigger final : public ISlotViewVfxTrigger {
 public:
  explicit ItemRootDirectionalPunchVfxTrigger(platform::Ptr<platform::Transform> origin)
      : origin_(std::move(origin)) {}
  ItemRootDirectionalPunchVfxTrigger(platform::Ptr<platform::Transform> origin,
                                     std::function<void()> onStartCallback)
      : origin_(std::move(origin)), onStartCallback_(std::move(onStartCallback)) {}
  // Empty once the origin's object is gone.
  platform::Transform* Origin() const { return origin_.get(); }
  const std::function<void()>& OnStartCallback() const { return onStartCallback_; }

 private:
  platform::Ptr<platform::Transform> origin_;
  std::function<void()> onStartCallback_;
};

// Read by the bubble module.
struct BubbleBurstVfxTrigger final : ISlotViewVfxTrigger {};

// Read by the overlay effect module.
class TimeSkipVfxTrigger final : public ISlotViewVfxTrigger {
 public:
  TimeSkipVfxTrigger() = default;
  explicit TimeSkipVfxTrigger(float startDelay) : startDelay_(startDelay) {}
  float StartDelay() const { return startDelay_; }

 private:
  float startDelay_ = 0;
};

struct EnergyBoosterVfxTrigger final : ISlotViewVfxTrigger {};
struct LightningVfxTrigger final : ISlotViewVfxTrigger {};
struct ElectricityBoosterVfxTrigger final : ISlotViewVfxTrigger {};

// Streaks from the slot to the views a booster changed; a target whose object is gone reads as null.
class LightningStreaksVfxTrigger final : public ISlotViewVfxTrigger {
 public:
  explicit LightningStreaksVfxTrigger(std::vector<platform::Ptr<platform::Transform>> targets)
      : targets_(std::move(targets)) {}
  const std::vector<platform::Ptr<platform::Transform>>& Targets() const { return targets_; }

 private:
  std::vector<platform::Ptr<platform::Transform>> targets_;
};

}  // namespace hollin
