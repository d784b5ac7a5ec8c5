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
#include "tests/app/offscreen_capture.h"

#ifdef HOLLIN_HAS_DESKTOP
#include "platform/desktop/canvas_draws.h"
#endif

namespace hollin {
namespace {

using platform::render::DrawCommand;

// Joins a command's text runs and drops the spaces, so the comparison does not depend on how the
// text was split or spaced: "Spend 50 Gems?" becomes "Spend50Gems?".
std::string Drawn(const DrawCommand& command) {
  std::string text;
  for (const auto& run : command.runs) text += run.text;
  std::erase(text, ' ');
  return text;
}

// Matches a whole command, not part of one: looking for "Confirm" does not find a longer sentence
// that contains it. The text is taken by value because its spaces are erased too.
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
  // The closing balance check of 50 means the boot leaves 20 gems: 20 + 30 just covers the price,
  // so the request is affordable and still has to ask.
  CurrencyService::Get().TryDeduct("HardCurrency", 50, "test", CurrencyDeductOptions{});
  Step(30);  // past the fade-in

  // The source stays registered for one rebuild only, and the copied commands serve both the text
  // checks and the picture.
  const std::size_t source =
      platform::render::FrameDrawList::AddSource(platform::desktop::CollectCanvasDraws);
  platform::render::FrameDrawList::Rebuild();
  const std::vector<DrawCommand> draws = platform::render::FrameDrawList::commands();
  platform::render::FrameDrawList::RemoveSource(source);
  EXPECT_TRUE(IsDrawn(draws, "Attention"));
  EXPECT_TRUE(IsDrawn(draws, "Spend 50 Gems?"));
  EXPECT_TRUE(IsDrawn(draws, "Confirm"));
  EXPECT_TRUE(IsDrawn(draws, "Cancel"));
  EXPECT_EQ(CurrencyService::Get().GetBalance("HardCurrency"), 50) << "nothing spent while it asks";

  const testing::OffscreenCapture capture =
      testing::CaptureOffscreen(draws, "hollin_confirm_spend_popup.png");
  // The skip comes after the text checks, so those count even where nothing can be rendered. A
  // picture that was rendered but has no file is a failure, not a skip.
  if (!capture.rendered) GTEST_SKIP() << capture.error;
  ASSERT_FALSE(capture.file.empty()) << capture.error;
  std::cout << "The gem spend confirmation: " << capture.file << "\n";
#endif
}

}  // namespace
}  // namespace hollin
