// The error popup in the booted game, drawn offscreen by the desktop renderer: what a player sees when
// a save write fails.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "platform/render/frame_draw_list.h"
#include "platform/render/ui_look.h"
#include "tests/app/game_boot_fixture.h"
#include "ui/localization/localization_service.h"
#include "ui/popups/popups_scene_controller.h"

#ifdef HOLLIN_HAS_DESKTOP
#include "platform/desktop/canvas_draws.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/png_file.h"
#endif

namespace hollin {
namespace {

using platform::render::DrawCommand;

// Checks the popup twice: first as a list of draw commands, which needs no graphics, then as
// pixels of an offscreen window. The draw list is collected once, and both the text checks and the
// window use that same list. The button found in the list then tells where in the captured image
// to look for its colour. Where no offscreen renderer can be made, the list checks have already
// run and only the pixel part is skipped.
constexpr float PROFILE_HEIGHT = 2340;  // the default device profile's screen
constexpr float SCALE = 0.5f;

// Joins a command's runs, since one text may be split into several of them.
std::string TextOf(const DrawCommand& command) {
  std::string text;
  for (const auto& run : command.runs) text += run.text;
  return text;
}

// Wrapping can change the spaces at line ends, so wrapped and unwrapped text are compared without
// them.
std::string WithoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

// Gives the first text that matches as a whole, or null. The pointer leads into `draws`, so it
// holds only while that vector is alive and unchanged.
const DrawCommand* FindText(const std::vector<DrawCommand>& draws, const std::string& text) {
  for (const DrawCommand& command : draws) {
    if (command.kind == DrawCommand::Kind::Text && TextOf(command) == text) return &command;
  }
  return nullptr;
}

using PopupScreenshotTest = testing::GameBootFixture;

TEST_F(PopupScreenshotTest, TheStorageErrorPopupShowsItsLocalizedTitleTextAndButton) {
#ifndef HOLLIN_HAS_DESKTOP
  GTEST_SKIP() << "this build has no desktop renderer";
#else
  ASSERT_TRUE(Boot());
  ASSERT_NE(PopupsSceneController::Get(), nullptr) << "the boot preloads the popups scene";
  Hook<IErrorPopupHook>::Get().ShowStorageWriteError();
  Step(30);  // past the fade-in

  const std::size_t source =
      platform::render::FrameDrawList::AddSource(platform::desktop::CollectCanvasDraws);
  platform::render::FrameDrawList::Rebuild();
  // The test's own list, so the pointers found in it stay valid after the source is removed.
  const std::vector<DrawCommand> draws = platform::render::FrameDrawList::commands();
  // Removed before the first assertion on the draws, as a failing ASSERT leaves the test and would
  // leave the source registered.
  platform::render::FrameDrawList::RemoveSource(source);

  const DrawCommand* title = FindText(draws, "Oops!");
  ASSERT_NE(title, nullptr) << "the localized title is drawn";
  EXPECT_EQ(title->name, "Title");
  // The message wraps over several runs; its words are the English table's.
  const std::string message = LocalizationService::Get().GetLocalizedText("error_storage_write");
  // Rules out a lookup that merely returns its key, which would make the comparison below
  // meaningless.
  ASSERT_NE(message, "error_storage_write");
  bool messageDrawn = false;
  for (const DrawCommand& command : draws) {
    if (command.name == "Content") messageDrawn = WithoutSpaces(TextOf(command)) == WithoutSpaces(message);
  }
  EXPECT_TRUE(messageDrawn);
  const DrawCommand* label = FindText(draws, "OK");
  ASSERT_NE(label, nullptr) << "the button's label is drawn";
  const DrawCommand* button = nullptr;
  // The button is found by place: a button image whose rectangle holds the centre of the "OK"
  // label.
  for (const DrawCommand& command : draws) {
    if (command.kind == DrawCommand::Kind::Image && command.sprite == "ui_button" &&
        command.rect.Contains(label->rect.center()))
      button = &command;
  }
  ASSERT_NE(button, nullptr) << "the label sits on a button";
  EXPECT_GT(button->sortingOrder, 0);

  // Declared outside the try block so that the window outlives it for drawing and capturing.
  std::unique_ptr<platform::desktop::DesktopWindow> window;
  try {
    window = std::make_unique<platform::desktop::DesktopWindow>(
        platform::desktop::WindowOptions{.scale = SCALE, .offscreen = true});
  } catch (const std::runtime_error& error) {
    GTEST_SKIP() << "no offscreen renderer here: " << error.what();
  }
  window->Draw(draws);
  const platform::desktop::RgbaImage image = window->Capture();
  const auto file = std::filesystem::temp_directory_path() / "hollin_popup_screenshot.png";
  ASSERT_TRUE(platform::desktop::WritePng(file, image));
  std::cout << "The error popup: " << file << "\n";

  // The button's left part, clear of its label and its lip, in the look's button colour.
  const int x = static_cast<int>(std::floor((button->rect.x + button->rect.width * 0.12f) * SCALE));
  // Rectangles count y upwards from the bottom and image rows count from the top, hence the flip.
  // A button at y 1000 with height 100 gives 2340 - 1060 = 1280, then row 640 at half scale.
  const int y =
      static_cast<int>(std::floor((PROFILE_HEIGHT - (button->rect.y + button->rect.height * 0.6f)) * SCALE));
  const std::uint8_t* pixel = image.at(x, y);
  const platform::Color expected = platform::render::UiLook::Current().buttonColor;
  // The look's colours run from 0 to 1 and the pixel's bytes from 0 to 255; 3 steps of tolerance
  // allow for rounding.
  EXPECT_NEAR(pixel[0], expected.r * 255, 3);
  EXPECT_NEAR(pixel[1], expected.g * 255, 3);
  EXPECT_NEAR(pixel[2], expected.b * 255, 3);
#endif
}

}  // namespace
}  // namespace hollin
