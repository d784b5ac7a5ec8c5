/*
 * Ties one switch to one language. Setup stores the language and action before it attaches the
 * change handler, later switch changes reach the action through that handler, and OnDestroy
 * detaches it.
 */
#include "ui/language/language_toggle_view.h"

#include <utility>

#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/engine/game_object.h"
#include "ui/localization/localized_text_link.h"

namespace hollin {

void LanguageToggleView::Setup(Languages language, const std::string& displayNameKey,
                               std::function<void(Languages)> action, platform::ui::ToggleGroup* group) {
  if (label) {
    platform::GameObject& labelObject = label->gameObject();
    LocalizedTextLink* link = labelObject.GetComponent<LocalizedTextLink>();
    // Reuses a link already on the label, so a second Setup changes the key instead of adding
    // another component.
    if (link == nullptr) link = &labelObject.AddComponent<LocalizedTextLink>();
    link->Setup(displayNameKey);
  }
  language_ = language;
  action_ = std::move(action);
  if (!toggle) return;
  // Reset silently and before joining the group, so setting up an entry reports no choice.
  toggle->SetIsOnWithoutNotify(false);
  toggle->set_group(group);
  const auto handler = platform::Delegate<void(bool)>::From(this, &LanguageToggleView::OnToggleChanged);
  // Removing first keeps a repeated Setup from reporting each change twice.
  toggle->onValueChanged -= handler;
  toggle->onValueChanged += handler;
}

void LanguageToggleView::Toggle(bool on) {
  if (toggle) toggle->set_isOn(on);
}

void LanguageToggleView::OnToggleChanged(bool /*on*/) {
  if (action_) action_(language_);
}

void LanguageToggleView::OnDestroy() {
  if (toggle)
    toggle->onValueChanged -=
        platform::Delegate<void(bool)>::From(this, &LanguageToggleView::OnToggleChanged);
}

}  // namespace hollin
