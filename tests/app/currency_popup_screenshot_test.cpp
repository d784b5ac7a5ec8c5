// The confirmation of a large gem spend in the booted game, drawn offscreen: what a player sees before
// 50 gems go.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/currency/currency_service.h"
#include "platform/render/frame_draw_list.h"
#include "tests/app/game_boot_fixture.h"

#ifdef HOLLIN_HAS_DESKTOP
#include "platform/desktop/canvas_draws.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/png_file.h"
#endif

namespace hollin {
namespace {

using platform::render::DrawCommand;

std::string Drawn(const DrawCommand& command) {
  std::string text;
  for (const auto& run : command.runs) text += run.text;
  std::erase(text, ' ');
  return text;
}

bool IsDrawn(const std::vector<DrawCommand>& draws, std::string text) {
  std::erase(text, ' ');
  for (const DrawCommand& command : draws) {
    if (command.kind == DrawCommand::Kind::Text && Drawn(command) == text) return true;
  }
  return false;
}

using CurrencyPopupScreenshotTest = testing::GameBootFixture;

TEST_F(CurrencyPopupScreenshotTest, FiftyGemsAskAreYouSureBeforeTheyAreSpent) {
#ifndef HOLLIN_HAS_DESKTOP
  GTEST_SKIP() << "this build has no desktop renderer";
#else
  ASSERT_TRUE(Boot());
  CurrencyService::Get().Add("HardCurrency", 30, "test");
  CurrencyService::Get().TryDeduct("HardCurrency", 50, "test", CurrencyDeductOptions{});
  Step(30);  // past the fade-in

  const std::size_t source =
      platform::render::FrameDrawList::AddSource(platform::desktop::CollectCanvasDraws);
  platform::render::FrameDrawList::Rebuild();
  const std::vector<DrawCommand> draws = platform::render::FrameDrawList::commands();
  platform::render::FrameDrawList::RemoveSource(source);
  EXPECT_TRUE(IsDrawn(draws, "Are you sure?"));
  EXPECT_TRUE(IsDrawn(draws, "Spend 50 Gems?"));
  EXPECT_TRUE(IsDrawn(draws, "Confirm"));
  EXPECT_TRUE(IsDrawn(draws, "Cancel"));
  EXPECT_EQ(CurrencyService::Get().GetBalance("HardCurrency"), 50) << "nothing spent while it asks";

  std::unique_ptr<platform::desktop::DesktopWindow> window;
  try {
    window = std::make_unique<platform::desktop::DesktopWindow>(
        platform::desktop::WindowOptions{.scale = 0.5f, .offscreen = true});
  } catch (const std::runtime_error& error) {
    GTEST_SKIP() << "no offscreen renderer here: " << error.what();
  }
  window->Draw(draws);
  const auto file = std::filesystem::temp_directory_path() / "hollin_confirm_spend_popup.png";
  ASSERT_TRUE(platform::desktop::WritePng(file, window->Capture()));
  std::cout << "The gem spend confirmation: " << file << "\n";
#endif
}

}  // namespace
}  // namespace hollin
