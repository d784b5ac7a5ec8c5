#pragma once
// An element that takes ray casts (and so clicks) where the template places it; what it shows, usually
// nothing, is set in the template.

#include "platform/canvas/text.h"

namespace hollin {

class RaycastTarget : public platform::ui::Text {};

}  // namespace hollin
