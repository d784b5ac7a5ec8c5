#pragma once
// The "itembubble" analytics event of a bubble's life (spawn, opening, expiry) and the rewarded-video
// facts both bubble commands read: which placement opens a bubble and whether it has a video now.

#include <cstdint>
#include <optional>
#include <string>

#include "frame/hooks/frame_hooks.h"

namespace hollin {

class BubbleComponent;
class MergeItem;

inline constexpr const char* ITEM_BUBBLE_EVENT = "itembubble";
inline constexpr const char* OPEN_ITEM_BUBBLE_PLACEMENT = "OpenItemBubble";
inline constexpr const char* OPEN_ITEM_GOLDEN_BUBBLE_PLACEMENT = "OpenItemGoldenBubble";

struct ItemBubbleEvent {
  std::string itemId;
  std::string action;
  // Absent on a spawn.
  std::optional<int64_t> timeSecs;
  std::optional<int> amountSpent;
  std::optional<std::string> itemGained;
  bool adAvailPrice = false;
  bool adAvailSdk = false;
  bool special = false;

  // In the order the event's readers expect.
  ITrackingHook::Parameters Parameters() const;
  void Send() const;
};

const char* BubblePlacement(bool special);
// The ads interface has a rewarded video for the placement now.
bool IsPlacementAvailable(const char* placement);
// The item's gem price to open its bubble; none while item pricing gives none.
std::optional<int> BubbleBreakHcPrice(const MergeItem& item);
// The cost fits under the regular bubble's video limit; false without a cost or a regular bubble config.
bool IsAvailableForRewardedVideo(std::optional<int> cost);

}  // namespace hollin
