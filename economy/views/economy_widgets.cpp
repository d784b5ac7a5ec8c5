/*
 * Builds a centred child box and passes it to the missions' label maker, so that one place decides
 * the text's look.
 */
#include "economy/views/economy_widgets.h"

#include <utility>

#include "frame/scenes/scene_widgets.h"
#include "missions/info/mission_screen_widgets.h"

namespace hollin {

platform::ui::Text& EconomyWidgets::Label(platform::Transform& parent, std::string name,
                                          platform::Vector2 size, platform::Vector2 offset, float fontSize) {
  return MissionScreenWidgets::Label(SceneWidgets::Centred(parent, std::move(name), size, offset), fontSize);
}

}  // namespace hollin
