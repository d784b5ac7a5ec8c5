#pragma once
// A condition's description of the items it counts: a template id and, for each of five states, whether
// the state is ignored or must have a given value. Saved inside the conditions' records.

#include <string>

#include "merge_engine/items/merge_item.h"
#include "platform/engine/json_record.h"

namespace hollin {

struct MergeItemInfo {
  std::string ItemId;
  bool IgnoreBlockedRule = false;
  bool Blocked = false;
  bool IgnoreLockedRule = false;
  bool Locked = false;
  bool IgnoreTimeLockedRule = false;
  bool TimeLocked = false;
  bool IgnoreTimeLockedUnlockingRule = false;
  bool TimeLockedUnlocking = false;
  bool IgnoreInBubbleRule = false;
  bool InBubble = false;

  // An item of the template whose every state that is not ignored equals the expected one.
  bool Matches(const MergeItem& item) const;

  platform::json::Extras extras;
  PLATFORM_RECORD(MergeItemInfo, ItemId, IgnoreBlockedRule, Blocked, IgnoreLockedRule, Locked,
                  IgnoreTimeLockedRule, TimeLocked, IgnoreTimeLockedUnlockingRule, TimeLockedUnlocking,
                  IgnoreInBubbleRule, InBubble, extras)
};

}  // namespace hollin
