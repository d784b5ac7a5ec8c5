#pragma once
// The language list shown inside a generic popup: one entry per language, made from the entry template
// in the container, all in one switch group that never switches an entry on by itself.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "ui/localization/languages.h"

namespace platform {
class Prefab;
class Transform;
}  // namespace platform

namespace hollin {

class LanguageToggleView;
class ToggleGroupPublic;

class LanguageSelectView : public platform::SceneComponent {
 public:
  // Its root carries a LanguageToggleView.
  const platform::Prefab* languageToggleViewTemplate = nullptr;
  platform::Ptr<platform::Transform> container;
  platform::Ptr<ToggleGroupPublic> toggleGroup;
  std::vector<platform::Ptr<LanguageToggleView>> languages;

  // The new entry, or null when the list has one for that language already.
  LanguageToggleView* AddLanguage(Languages language, const std::string& displayNameKey,
                                  std::function<void(Languages)> action);
};

}  // namespace hollin
