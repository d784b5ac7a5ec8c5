#pragma once
// A label that scenes feed values through events: SetValue writes them with the designer's pattern, or
// just the first value when formatting is off, then raises onSetValue.

#include <span>
#include <string>
#include <type_traits>

#include "platform/engine/event.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/text/format.h"

namespace platform::ui {
class Canvas;
class Text;
}  // namespace platform::ui

namespace hollin {

// Anything the composite formatter takes as one argument.
template <class T>
concept TextViewValue = std::is_constructible_v<platform::FormatArg, const T&>;

class TextView : public platform::SceneComponent {
 public:
  // Wired by the scene builder.
  platform::ui::Canvas* canvas = nullptr;
  platform::ui::Text* label = nullptr;
  bool useSortingOverride = false;
  bool useFormatting = false;
  std::string formatting = "${0}";
  platform::Event<> onSetValue;

  // A pattern the values do not fit is logged and the first value is shown instead.
  void SetValue(std::span<const platform::FormatArg> values);
  template <TextViewValue... A>
  requires(sizeof...(A) > 0) void SetValue(const A&... values) {
    const platform::FormatArg list[] = {platform::FormatArg(values)...};
    SetValue(std::span<const platform::FormatArg>(list));
  }

 protected:
  void Start() override;

 private:
  std::string FirstValue(std::span<const platform::FormatArg> values) const;
};

}  // namespace hollin
