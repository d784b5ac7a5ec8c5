/*
 * Logs the GUI calls of the current frame and answers button presses, all from one static state.
 * Button, Box and Label each pass through Record, which discards the previous frame's calls on the
 * first call of a new frame. FrameCalls and CallsVersion compare the stored frame with
 * Time::frameCount, so stale calls are not reported even before they are discarded.
 */
#include "platform/canvas/gui.h"

#include <algorithm>
#include <utility>

#include "platform/engine/device.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"

namespace platform::ui {
namespace {

struct GuiState {
  int frame = -1;
  std::uint64_t recorded = 0;  // calls recorded so far, across frames
  std::vector<GuiCall> calls;
  std::vector<std::string> clicks;
};

GuiState& State() {
  static GuiState state;
  return state;
}

void Record(GuiCall call) {
  GuiState& state = State();
  if (state.frame != Time::frameCount) {
    state.frame = Time::frameCount;
    state.calls.clear();
  }
  state.calls.push_back(std::move(call));
  ++state.recorded;
}

// The right and bottom edges are outside, so of two buttons meeting at x = 100 a press at exactly
// 100 goes to the right-hand one alone.
bool Contains(const Rect& rect, float x, float y) {
  return x >= rect.xMin() && x < rect.xMax() && y >= rect.yMin() && y < rect.yMax();
}

}  // namespace

bool Gui::Button(const Rect& rect, std::string_view label, int fontSize) {
  Record(GuiCall{GuiCall::Kind::Button, rect, std::string(label), fontSize, Color{}});
  GuiState& state = State();
  // One queued click answers one call and is then gone. A label no button has asked for stays
  // queued across frames.
  if (auto queued = std::ranges::find(state.clicks, label); queued != state.clicks.end()) {
    state.clicks.erase(queued);
    return true;
  }
  if (!Input::GetMouseButtonDown(0)) return false;
  // The GUI counts from the top; the screen from the bottom.
  const Vector3 mouse = Input::mousePosition();
  return Contains(rect, mouse.x, static_cast<float>(Screen::height()) - mouse.y);
}

void Gui::Box(const Rect& rect, const Color& colour) {
  Record(GuiCall{GuiCall::Kind::Box, rect, {}, 0, colour});
}

void Gui::Label(const Rect& rect, std::string_view text, int fontSize) {
  Record(GuiCall{GuiCall::Kind::Label, rect, std::string(text), fontSize, Color{}});
}

std::vector<GuiCall> Gui::FrameCalls() {
  const GuiState& state = State();
  return state.frame == Time::frameCount ? state.calls : std::vector<GuiCall>{};
}

std::uint64_t Gui::CallsVersion() {
  // A frame that records nothing after one that did empties the calls without recording.
  const GuiState& state = State();
  const bool current = state.frame == Time::frameCount && !state.calls.empty();
  // Doubling leaves the low bit for the current flag: three calls give 7, a silent frame after
  // them 6, and one new call then 9.
  return state.recorded * 2 + (current ? 1 : 0);
}

void Gui::QueueClick(std::string label) {
  State().clicks.push_back(std::move(label));
}

void Gui::Reset() {
  State() = GuiState{};
}

}  // namespace platform::ui
