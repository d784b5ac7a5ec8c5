#include "missions/info/progress_bar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/text/format.h"

namespace hollin {

void ProgressBar::Setup(float newValue, float newMaxValue, std::string newPrefix, int digits) {
  prefix = std::move(newPrefix);
  maxValue = newMaxValue;
  decimalDigits = std::max(0, digits);
  value = std::max(0.0f, newValue);
  maxValueString = Fixed(maxValue);
  // The number as given, so a negative value still reads as one.
  valueString = Fixed(newValue);
  Render();
}

void ProgressBar::SetValue(float totalAmount) {
  value = std::min(totalAmount, maxValue);
  valueString = Fixed(value);
  Render();
}

void ProgressBar::Show(bool state) {
  gameObject().SetActive(state);
}

float ProgressBar::Progress() const {
  return value / maxValue;
}

std::string ProgressBar::Fixed(float number) const {
  // Built in two steps: GCC 12 at -O3 warns falsely (-Wrestrict) on "F" + std::to_string(...).
  std::string format = "F";
  format += std::to_string(decimalDigits);
  return platform::FormatValue(number, format);
}

void ProgressBar::Render() {
  // A bar without a maximum stays empty instead of filling with NaN.
  if (fillImage) fillImage->set_fillAmount(maxValue != 0 ? std::clamp(value / maxValue, 0.0f, 1.0f) : 0.0f);
  if (label) label->set_text(valueString + "/" + maxValueString + prefix);
}

}  // namespace hollin
