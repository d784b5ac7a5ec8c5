#include "ui/effects/set_image_color.h"

#include "platform/canvas/image.h"
#include "platform/engine/game_object.h"

namespace hollin {

void SetImageColor::Awake() {
  if (!image) image = GetComponent<platform::ui::Image>();
}

void SetImageColor::Apply() {
  if (platform::ui::Image* target = image.get()) target->set_color(color);
}

void SetImageColor::CopyStateFrom(const platform::Component& original) {
  // The clone finds its own image when it wakes.
  if (const auto* source = dynamic_cast<const SetImageColor*>(&original)) color = source->color;
}

}  // namespace hollin
