#pragma once
// How a bonus group reads its item and family lists.

#include "platform/engine/enum_names.h"

namespace hollin {

// All: every item from the starting tier. Exclude: items not in the lists, from the starting tier.
// Include: only items in the lists, at any tier.
PLATFORM_ENUM(ListInclusionType, int, All = 0, Exclude = 1, Include = 2)

}  // namespace hollin
