/*
 * Checks that canvas drawing is collected again exactly when something visible has changed. Every
 * case builds the same small screen, registers a counting draw source together with
 * CanvasDrawVersion, and lets the frames settle. It then applies one change and expects one more
 * run of the source, different output, and no further runs. The draw list is static state shared
 * between tests, so it is reset after each.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/canvas/canvas_draw_version.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/text.h"
#include "platform/render/frame_draw_list.h"
#include "tests/platform/canvas/canvas_test_support.h"

namespace platform::ui {
namespace {

using render::DrawCommand;
using render::FrameDrawList;

// A draw source that reads what the real one reads: sorted canvases, their graphics, world rectangles,
// colours and texts.
void DrawCanvases(std::vector<DrawCommand>& out) {
  for (Canvas* canvas : Canvas::SortedCanvases()) {
    for (Graphic* graphic : canvas->GraphicsInDrawOrder()) {
      DrawCommand command;
      std::array<Vector3, 4> corners;
      graphic->rectTransform().GetWorldCorners(corners);
      // Corner 0 is the lower left and corner 2 the upper right, so these two are enough for an
      // upright rectangle.
      command.rect = Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
      command.color = graphic->drawColor();
      command.clip = graphic->clipRect();
      command.sortingOrder = canvas->renderSortingOrder();
      command.name = graphic->gameObject().name();
      // The text goes into the command's name because Drawn prints the name; otherwise a change of
      // text would leave the compared lines equal.
      if (auto* text = dynamic_cast<Text*>(graphic)) command.name += ":" + text->text();
      out.push_back(command);
    }
  }
}

// Turns the frame's commands into comparable lines. Of the colour only alpha is printed, and the
// clip is left out, so a new case that changes only the clip or the hue would fail the comparison
// in the test.
std::vector<std::string> Drawn() {
  std::vector<std::string> lines;
  for (const DrawCommand& command : FrameDrawList::commands()) {
    std::ostringstream line;
    line << command.name << " " << command.rect.x << "," << command.rect.y << " " << command.rect.width << "x"
         << command.rect.height << " a" << command.color.a << " s" << command.sortingOrder;
    lines.push_back(line.str());
  }
  return lines;
}

// Borrowed pointers into the built scene, for the changes to act on. The objects belong to the
// engine, and ElementRemoved leaves icon dangling.
struct Screen {
  Canvas* canvas;
  CanvasScaler* scaler;
  GameObject* panel;
  GameObject* icon;
  Text* label;
  CanvasGroup* group;
};

struct ChangeCase {
  std::string name;
  std::function<void(Screen&)> change;
  // Lets the test library print a failing parameter by its name instead of as raw bytes.
  friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

class CanvasDrawVersionTest : public testing::CanvasFixture,
                              public ::testing::WithParamInterface<ChangeCase> {
 protected:
  void TearDown() override {
    // The registered source captures locals of the test body by reference, and those are gone by
    // now. Resetting first keeps a later frame from calling it.
    FrameDrawList::Reset();
    CanvasFixture::TearDown();
  }

  // Gives three graphics: the panel's image, the icon's image and the label. The panel spans
  // 50..350 by 250..550, and the icon, placed from its lower-left corner, spans 80..120 by
  // 280..320. The label is created after the icon, so making the icon the last sibling really
  // changes the order.
  Screen Build() {
    Screen screen{};
    screen.canvas = &MakeCanvas("Canvas");
    screen.scaler = &screen.canvas->gameObject().AddComponent<CanvasScaler>();
    screen.panel = &MakeBox("Panel", *screen.canvas, {200, 400}, {300, 300});
    screen.group = &screen.panel->AddComponent<CanvasGroup>();
    screen.icon = &MakeBox("Icon", screen.panel->transform(), {50, 50}, {40, 40});
    GameObject& label = CreateUiObject("Label", &screen.panel->transform());
    RectOf(label).set_sizeDelta({200, 40});
    screen.label = &label.AddComponent<Text>();
    screen.label->set_text("Hello");
    return screen;
  }
};

TEST_P(CanvasDrawVersionTest, AChangeReachesTheDrawListAndAnUnchangedFrameCollectsNothing) {
  Screen screen = Build();
  render::DrawListRecorder recorder(engine());
  int runs = 0;
  // The lambda counts how often commands are collected, and CanvasDrawVersion is what tells the
  // draw list whether that is needed.
  FrameDrawList::AddSource(
      [&](std::vector<DrawCommand>& out) {
        ++runs;
        DrawCanvases(out);
      },
      &CanvasDrawVersion);
  // Lets the new scene settle first, so that its own setup isn't counted as a change.
  Step(2);
  const std::vector<std::string> before = Drawn();
  ASSERT_EQ(before.size(), 3u);
  const int runsBefore = runs;
  Step(3);
  EXPECT_EQ(runs, runsBefore) << "nothing changed";

  GetParam().change(screen);
  Step();
  // Exactly one run, within a single frame: none would leave a stale picture on screen, and more
  // would be wasted work.
  EXPECT_EQ(runs, runsBefore + 1);
  // Each case must therefore alter something that Drawn prints.
  EXPECT_NE(Drawn(), before);
  Step(2);
  EXPECT_EQ(runs, runsBefore + 1) << "settled again";
}

// The last argument makes the case name part of the test name, so names must be unique and made of
// letters, digits or underscores. Some cases call setters, while others assign scaleFactor, alpha
// or sortingOrder directly, and the version must notice both kinds.
INSTANTIATE_TEST_SUITE_P(
    Changes, CanvasDrawVersionTest,
    ::testing::Values(ChangeCase{"MovedRect",
                                 [](Screen& s) {
                                   // Moves the icon's left edge from 80 to 90.
                                   RectOf(*s.icon).set_anchoredPosition({60, 50});
                                 }},
                      ChangeCase{"ParentTransformMoved",
                                 [](Screen& s) {
                                   // Only the parent is touched, yet the icon and label must be
                                   // drawn in new places as well.
                                   s.panel->transform().set_localPosition({10, 20, 0});
                                 }},
                      ChangeCase{"ResizedRect",
                                 [](Screen& s) {
                                   // A single unit of width has to be enough.
                                   RectOf(*s.icon).set_sizeDelta({41, 40});
                                 }},
                      ChangeCase{"TextChanged", [](Screen& s) { s.label->set_text("Goodbye"); }},
                      ChangeCase{"ScalerFactorChanged", [](Screen& s) { s.scaler->scaleFactor = 2; }},
                      ChangeCase{"CanvasDisabled", [](Screen& s) { s.canvas->set_enabled(false); }},
                      ChangeCase{"ElementAdded",
                                 [](Screen& s) {
                                   GameObject& added = CreateUiObject("Added", &s.canvas->transform());
                                   RectOf(added).set_sizeDelta({5, 5});
                                   added.AddComponent<Image>();
                                 }},
                      ChangeCase{"ElementRemoved", [](Screen& s) { Object::DestroyImmediate(s.icon); }},
                      ChangeCase{"ElementHidden", [](Screen& s) { s.icon->SetActive(false); }},
                      ChangeCase{"GraphicDisabled", [](Screen& s) { s.label->set_enabled(false); }},
                      ChangeCase{"GroupAlpha", [](Screen& s) { s.group->alpha = 0.5f; }},
                      ChangeCase{"RendererAlpha", [](Screen& s) { s.label->SetRendererAlpha(0.25f); }},
                      ChangeCase{"SiblingOrder", [](Screen& s) { s.icon->transform().SetAsLastSibling(); }},
                      ChangeCase{"SortingOrder", [](Screen& s) { s.canvas->sortingOrder = 3; }},
                      ChangeCase{"Renamed", [](Screen& s) { s.icon->set_name("Renamed"); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace platform::ui
