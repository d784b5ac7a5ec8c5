/*
 * Fills a speech panel from a character template and two texts, skipping whichever of its three
 * targets is not set.
 */
#include "missions/story/character_speech_view.h"

#include <utility>

#include "frame/log/log.h"
#include "missions/info/mission_screen_widgets.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"

namespace hollin {

void CharacterSpeechView::Setup(const platform::PrefabReference& characterTemplate, std::string name,
                                std::string speech) {
  if (characterContainer) {
    platform::Transform& container = *characterContainer;
    // Clearing comes before the template lookup, so a failed lookup cannot leave the previous
    // character beside the new name and speech. An empty template name clears the container too,
    // but without an error.
    MissionScreenWidgets::DestroyChildren(container);
    if (const platform::Prefab* prefab = platform::Prefab::Find(characterTemplate.name)) {
      platform::Object::Instantiate(*prefab, &container);
    } else if (!characterTemplate.empty()) {
      Log::Error("CharacterSpeechView: no character template " + characterTemplate.name + ".");
    }
  }
  if (characterNameLabel) characterNameLabel->set_text(std::move(name));
  if (characterSpeechLabel) characterSpeechLabel->set_text(std::move(speech));
}

}  // namespace hollin
