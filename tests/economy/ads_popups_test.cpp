// The shared popups of rewarded videos: which explanation each outcome shows, and the OK button that
// closes the popup and then runs the caller's close action.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/ads/show_no_rewarded_video_available_popup_command.h"
#include "economy/ads/show_rewarded_video_fail_popup_command.h"
#include "platform/canvas/text.h"
#include "tests/ui/popups_fixture.h"

namespace hollin::testing {
namespace {

using AdsPopups = PopupsFixture;

// Opens each popup through its command, reads its texts and presses its one button. The cases hold
// functions, so each command is built and executed only when its turn comes. They share one
// counter and one screen, so each popup must be gone before the next opens.
TEST_F(AdsPopups, ExplainEachOutcomeAndRunTheCloseActionAfterClosing) {
  int closed = 0;
  auto onClose = [&] { ++closed; };
  const struct {
    const char* name;
    std::function<void()> open;
    const char* content;
  } cases[] = {
      {"no video", [&] { ShowNoRewardedVideoAvailablePopupCommand(onClose).Execute(); },
       "no_rewarded_video_available_message"},
      {"skipped",
       [&] {
         ShowRewardedVideoFailPopupCommand({"P", RewardedVideoStatus::Skipped}, onClose).Execute();
       },
       "rewarded_video_skipped_message"},
      {"failed",
       [&] {
         ShowRewardedVideoFailPopupCommand({"P", RewardedVideoStatus::Failed}, onClose).Execute();
       },
       "rewarded_video_failed_message"},
      {"never ended",
       [&] {
         ShowRewardedVideoFailPopupCommand({"P", RewardedVideoStatus::None}, onClose).Execute();
       },
       "generic_error_handling_subtitle"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The counter is shared, so it starts from 0 for each case.
    closed = 0;
    test.open();
    Step();
    ASSERT_TRUE(IsShown());
    EXPECT_EQ(View().titleLabel->text(), "Oops!");
    EXPECT_EQ(Body()->contentLabel->text(), test.content);
    // Asserted because the following lines use button 0.
    ASSERT_EQ(Buttons().size(), 1u);
    EXPECT_EQ(Buttons()[0]->buttonLabel->text(), "generic_okay");
    ClickButton(0);
    ASSERT_TRUE(RunUntil([&] { return !IsShown(); }));
    // Extra steps after the popup has gone give the close action time to run, and a mistaken
    // second call time to show up: the count must be exactly 1.
    Step(30);
    EXPECT_EQ(closed, 1);
  }
}

}  // namespace
}  // namespace hollin::testing
