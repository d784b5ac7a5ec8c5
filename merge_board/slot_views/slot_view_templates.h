#pragma once
// Pieces the slot view templates are built from: UI objects placed by anchors in the slot's rectangle
// and the one-line labels drawn over items.

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"
namespace platform::ui {
class Text;
}

namespace hollin {

// A UI object spanning the anchors' part of its parent, with no size of its own.
platform::GameObject& SlotUiObject(std::string name, platform::Transform* parent, platform::Vector2 anchorMin,
                                   platform::Vector2 anchorMax);
// A label stretched over `parent`, centred on one line; it takes no pointer hits.
platform::ui::Text& AddSlotLabel(platform::Transform& parent, std::string name, int fontSize,
                                 platform::Color color);

// The T on the template's child `name` under `owner`, or null: how components find their parts after a copy.
template <class T>
T* OnChild(const platform::Component& owner, const char* name) {
  platform::Transform* child = owner.transform().Find(name);
  return child != nullptr ? child->gameObject().GetComponent<T>() : nullptr;
}

// Over the lower part of the item, just above a cooldown bar: where the countdown or the bubble's price
// stands.
inline constexpr platform::Vector2 SLOT_LABEL_ANCHOR_MIN{0, 0.17f};
inline constexpr platform::Vector2 SLOT_LABEL_ANCHOR_MAX{1, 0.43f};

}  // namespace hollin
