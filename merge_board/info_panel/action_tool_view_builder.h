#pragma once
// The bottom info panel of the board scene, as an editor would have wired it, with the designer
// values of ActionToolViewConfig (none: no buttons and no templates).

#include "platform/engine/math/vector2.h"

namespace platform {
class Transform;
}

namespace hollin {

class ActionToolView;
class ActionToolViewConfig;

ActionToolView& BuildActionToolView(platform::Transform& parent, platform::Vector2 size,
                                    platform::Vector2 offset, const ActionToolViewConfig* config);

}  // namespace hollin
