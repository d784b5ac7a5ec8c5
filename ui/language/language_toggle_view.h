#pragma once
// One entry of the language list: the language's own name (kept in the player's language by a
// LocalizedTextLink), its switch in the list's group, and the language. Every change of the switch, on
// or off, reports the entry's language.

#include <functional>
#include <string>

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "ui/localization/languages.h"

namespace platform::ui {
class Text;
class Toggle;
class ToggleGroup;
}  // namespace platform::ui

namespace hollin {

class LanguageToggleView : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::Text> label;
  platform::Ptr<platform::ui::Toggle> toggle;

  void Setup(Languages language, const std::string& displayNameKey, std::function<void(Languages)> action,
             platform::ui::ToggleGroup* group);
  void Toggle(bool on);
  Languages Language() const { return language_; }

 protected:
  void OnDestroy() override;

 private:
  void OnToggleChanged(bool on);

  Languages language_ = Languages::English;
  std::function<void(Languages)> action_;
};

}  // namespace hollin
