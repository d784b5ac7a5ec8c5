/*
 * Registers a scene with a list of thirty rows, has a component scroll it to the twentieth, and
 * checks the result twice: by the transforms and by one pixel of the screenshot. The test gets
 * only a return code from the scene's run, so the component copies the two centres into file-level
 * variables and the test compares them afterwards. No two rows share a colour, so the pixel in the
 * middle of the viewport tells which row is there.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_runner.h"
#include "app/command_line.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_mask_2d.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/canvas/standalone_input_module.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "tests/app/scene_screenshot.h"
#include "ui/scroll/scroll_rect_helper.h"

#ifdef HOLLIN_HAS_DESKTOP
#include "platform/desktop/png_file.h"

namespace hollin::app {
namespace {

using platform::GameObject;
using platform::Rect;
namespace ui = platform::ui;

constexpr const char* SCENE = "ScrollLook";
constexpr float PROFILE_HEIGHT = 2340;  // the default device profile's screen
constexpr float SCALE = 0.25f;
constexpr Rect VIEWPORT{90, 500, 900, 1200};
constexpr int ROWS = 30;
constexpr float ROW_HEIGHT = 150;
// Far enough from both ends to be centred: the row's middle is at height 1570 of the 4500 units of
// content, so more than half a viewport (600) is left above and below it.
constexpr int TARGET_ROW = 19;  // the 20th

// Channels stay within 0 to 1 for all thirty rows: at row 29 red reaches 0.825 and blue 0.32. The
// target row 19 gets 0.575, 0.35, 0.52.
platform::Color RowColor(int row) {
  return {0.1f + 0.025f * static_cast<float>(row), row % 2 ? 0.35f : 0.65f,
          0.9f - 0.02f * static_cast<float>(row), 1};
}

// What the scene saw in its last frame: the target row's centre and the viewport's, in screen pixels.
platform::Vector3 rowCentre;
platform::Vector3 viewportCentre;

// With anchors and pivot at the lower-left corner, anchoredPosition is the offset from the
// parent's lower-left corner and sizeDelta the plain size, so `rect` can be read in the parent's
// own coordinates.
GameObject& Place(const std::string& name, platform::Transform& parent, Rect rect) {
  GameObject& object = ui::CreateUiObject(name, &parent);
  ui::RectTransform& t = ui::RectOf(object);
  t.set_anchorMin({0, 0});
  t.set_anchorMax({0, 0});
  t.set_pivot({0, 0});
  t.set_sizeDelta({rect.width, rect.height});
  t.set_anchoredPosition({rect.x, rect.y});
  return object;
}

// The transform's position would give the pivot, which Place() puts in a corner; the midpoint of
// two opposite corners is the centre whatever the pivot.
platform::Vector3 Centre(const ui::RectTransform& rect) {
  std::array<platform::Vector3, 4> corners;
  rect.GetWorldCorners(corners);
  return (corners[0] + corners[2]) * 0.5f;
}

// Scrolls to the target row in its first frame and notes where things are in every late update.
class ScrollToRow : public platform::SceneComponent {
 public:
  platform::Ptr<ui::RectTransform> row;
  platform::Ptr<ui::RectTransform> viewport;

 protected:
  // Needs a ScrollRectHelper on the same object and `row` already set; BuildScrollLook sees to
  // both before the first frame.
  void Start() override { GetComponent<ScrollRectHelper>()->ScrollTo(*row, 0.25f); }
  void LateUpdate() override {
    rowCentre = Centre(*row);
    viewportCentre = Centre(*viewport);
  }
};

void BuildScrollLook(platform::Scene&) {
  GameObject& events = GameObject::Create("EventSystem");
  events.AddComponent<ui::EventSystem>();
  events.AddComponent<ui::StandaloneInputModule>();
  GameObject& canvasObject = ui::CreateUiObject("Canvas");
  canvasObject.AddComponent<ui::Canvas>();
  canvasObject.AddComponent<ui::GraphicRaycaster>();

  GameObject& view = Place("ScrollView", canvasObject.transform(), VIEWPORT);
  view.AddComponent<ui::Image>().set_color({0.2f, 0.2f, 0.2f, 1});
  view.AddComponent<ui::RectMask2D>();
  auto& scroll = view.AddComponent<ui::ScrollRect>();
  scroll.horizontal = false;
  view.AddComponent<ScrollRectHelper>();
  const float height = ROWS * ROW_HEIGHT;
  // The content is 30 * 150 = 4500 units high, so its y of 1200 - 4500 = -3300 brings its top
  // level with the viewport's top and the list starts at Row 1.
  GameObject& content =
      Place("Content", view.transform(), {0, VIEWPORT.height - height, VIEWPORT.width, height});
  scroll.content = &ui::RectOf(content);
  ui::RectTransform* target = nullptr;
  for (int row = 0; row < ROWS; ++row) {
    const std::string name = "Row " + std::to_string(row + 1);
    // Rows run downwards while y grows upwards: row 0 sits at 4500 - 150 = 4350, row 19 at 1500. A
    // height of 140 in a step of 150 leaves a gap of 10.
    GameObject& rowObject = Place(name, content.transform(),
                                  {0, height - (row + 1) * ROW_HEIGHT, VIEWPORT.width, ROW_HEIGHT - 10});
    rowObject.AddComponent<ui::Image>().set_color(RowColor(row));
    // The label keeps to the row's left, so the row's middle shows its colour.
    auto& label =
        Place("Label", rowObject.transform(), {20, 20, 300, ROW_HEIGHT - 50}).AddComponent<ui::Text>();
    label.set_text(name);
    label.set_fontSize(56);
    label.set_color(platform::Color::white());
    if (row == TARGET_ROW) target = &ui::RectOf(rowObject);
  }
  auto& starter = view.AddComponent<ScrollToRow>();
  starter.row = target;
  starter.viewport = &ui::RectOf(view);
}

TEST(ScrollLookTest, ScrollingToTheTwentiethRowCentresItInTheViewport) {
  // The registration outlasts the test, so a repeated run in the same process finds the scene
  // already there.
  if (!platform::IsSceneRegistered(SCENE)) platform::RegisterScene(SCENE, BuildScrollLook);
  const auto dir = std::filesystem::temp_directory_path() / "hollin_scroll_look_test";
  std::filesystem::remove_all(dir);
  // Kept in the temp folder for a person to look at.
  const auto file = std::filesystem::temp_directory_path() / "hollin_scroll_look.png";
  ASSERT_EQ(testing::RunSceneScreenshot(SCENE, file, dir, 40, SCALE), 0);

  EXPECT_NEAR(rowCentre.y, viewportCentre.y, 1) << "the row's centre sits at the viewport's";
  EXPECT_NEAR(rowCentre.x, viewportCentre.x, 1);

  auto image = platform::desktop::ReadPng(file);
  ASSERT_TRUE(image.has_value());
  const int x = static_cast<int>(std::floor(viewportCentre.x * SCALE));
  const int y = static_cast<int>(std::floor((PROFILE_HEIGHT - viewportCentre.y) * SCALE));
  const std::uint8_t* pixel = image->at(x, y);
  const platform::Color expected = RowColor(TARGET_ROW);
  EXPECT_EQ((std::array<int, 3>{pixel[0], pixel[1], pixel[2]}),
            (std::array<int, 3>{static_cast<int>(std::lround(expected.r * 255)),
                                static_cast<int>(std::lround(expected.g * 255)),
                                static_cast<int>(std::lround(expected.b * 255))}));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hollin::app
#endif
