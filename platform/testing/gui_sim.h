#pragma once
// Presses immediate-GUI buttons in tests: Click(label) makes the next Button of that label, in a later
// frame or later in this one, answer pressed. Made fresh per test; it forgets pending clicks and the
// recorded calls when it goes.

#include <string>
#include <vector>

#include "platform/canvas/gui.h"

namespace platform::testing {

class GuiSim {
 public:
  GuiSim() { ui::Gui::Reset(); }
  ~GuiSim() { ui::Gui::Reset(); }
  GuiSim(const GuiSim&) = delete;
  GuiSim& operator=(const GuiSim&) = delete;

  void Click(std::string label) { ui::Gui::QueueClick(std::move(label)); }
  // The calls of the frame just run.
  std::vector<ui::GuiCall> Calls() const { return ui::Gui::FrameCalls(); }
};

}  // namespace platform::testing
