#pragma once
// A character's picture with its name and what it says, as the merge event's finished screen shows it.

#include <string>

#include "platform/engine/asset_refs.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class RectTransform;
class Text;
}  // namespace platform::ui

namespace hollin {

class CharacterSpeechView final : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::RectTransform> characterContainer;
  platform::Ptr<platform::ui::Text> characterNameLabel;
  platform::Ptr<platform::ui::Text> characterSpeechLabel;

  // Replaces whatever character the container held; an unknown template leaves it empty (logged).
  void Setup(const platform::PrefabReference& characterTemplate, std::string name, std::string speech);
};

}  // namespace hollin
