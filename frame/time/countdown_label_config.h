#pragma once
// Settings of one countdown text. A fresh record shows the two largest units.

#include <functional>
#include <memory>
#include <string>

#include "frame/time/i_time_formatter.h"
#include "platform/engine/date_time.h"

namespace hollin {

struct CountdownLabelConfig {
  platform::DateTime EndDate;     // UTC
  int Depth = 2;                  // how many units the text lists, largest first
  std::string CompletedLocaKey;   // shown once less than a second is left; empty shows nothing
  bool RemoveZeroValues = false;  // skip hours, minutes or seconds whose component is 0
  std::shared_ptr<const ITimeFormatter> TimeFormatter;  // null: the letter formatter
  std::string CustomDecimalFormatting;     // e.g. "#.#" prints the total in each unit; empty: components
  std::function<void()> OnCompleteAction;  // called once at the end
};

}  // namespace hollin
