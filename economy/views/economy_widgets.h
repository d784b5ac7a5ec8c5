#pragma once
// The look the economy's screens share with the missions' screens: centred ink labels of a size at an
// offset from their parent's centre, which let taps through.

#include <string>

#include "platform/engine/math/vector2.h"

namespace platform {
class Transform;
}
namespace platform::ui {
class Text;
}

namespace hollin {

struct EconomyWidgets {
  static platform::ui::Text& Label(platform::Transform& parent, std::string name, platform::Vector2 size,
                                   platform::Vector2 offset, float fontSize);
};

}  // namespace hollin
