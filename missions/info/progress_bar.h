#pragma once
// A small bar with a "value/max" label, as the story dialog shows it: the fill is value / max and the
// label reads "{0}/{1}{2}", both numbers in fixed point with `decimalDigits` decimals and `prefix`
// written after them. Setup shows the value it was given even when negative; the fill never goes below
// zero. SetValue stops at the maximum.

#include <string>

#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace hollin {

class ProgressBar final : public platform::SceneComponent {
 public:
  platform::Ptr<platform::ui::Image> fillImage;
  platform::Ptr<platform::ui::Text> label;
  std::string prefix;
  float maxValue = 0;
  float value = 0;
  int decimalDigits = 0;
  std::string maxValueString;
  std::string valueString;

  void Setup(float value, float maxValue, std::string prefix, int decimalDigits);
  void SetValue(float totalAmount);
  void Show(bool state);
  // value / maxValue.
  float Progress() const;

 private:
  std::string Fixed(float number) const;
  void Render();
};

}  // namespace hollin
