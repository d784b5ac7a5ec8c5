/*
 * Fills the language list one entry at a time: each call clones the template into the container,
 * sets up the clone and records it, and that record is what later calls check for duplicates.
 */
#include "ui/language/language_select_view.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "ui/language/language_toggle_view.h"
#include "ui/tabs/toggle_group_public.h"

namespace hollin {

LanguageToggleView* LanguageSelectView::AddLanguage(Languages language, const std::string& displayNameKey,
                                                    std::function<void(Languages)> action) {
  // The first entry for a language wins; a repeat leaves it and its action unchanged.
  for (const platform::Ptr<LanguageToggleView>& entry : languages) {
    if (entry && entry->Language() == language) return nullptr;
  }
  if (languageToggleViewTemplate == nullptr) return nullptr;
  platform::GameObject* made = platform::Object::Instantiate(*languageToggleViewTemplate, container.get());
  LanguageToggleView* entry = made != nullptr ? made->GetComponent<LanguageToggleView>() : nullptr;
  if (entry == nullptr) return nullptr;
  entry->Setup(
      language, displayNameKey,
      [forward = std::move(action)](Languages chosen) {
        // Calling an empty std::function throws, so an entry added without an action does nothing
        // when switched.
        if (forward) forward(chosen);
      },
      toggleGroup.get());
  languages.emplace_back(entry);
  return entry;
}

}  // namespace hollin
