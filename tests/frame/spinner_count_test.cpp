/*
 * Sends strings of show and hide requests to the spinner controller and compares the recorded
 * scene calls, the final count and the logged surplus-hide errors. The cases share one loaded
 * controller, so each begins by bringing the count back to zero and discarding what was recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/scenes/spinner_scene_controller.h"
#include "tests/frame/boot_test_support.h"

namespace hollin {
namespace {

class SpinnerCountTest : public testing::BootFixture {
 protected:
  // Installs the recorder before loading, then runs frames until the load completes, because the
  // controller's static Get is read right afterwards.
  SpinnerSceneController& Spinner() {
    recorder.calls = &calls;
    recorder.Install();
    auto load = SceneHandler::LoadController<SpinnerSceneController>();
    EXPECT_TRUE(RunUntil([&] { return load.IsCompleted(); }));
    return *SpinnerSceneController::Get();
  }
};

TEST_F(SpinnerCountTest, ShowsOnTheFirstShowAndHidesWhenTheCountReturnsToZero) {
  struct Case {
    std::string requests;  // s = show, h = hide
    std::vector<std::string> calls;
    int count;
    int surplusErrors;
  };
  const std::vector<Case> cases = {
      {"s", {"Load Spinner shown"}, 1, 0},
      {"ssh", {"Load Spinner shown"}, 1, 0},
      {"sshh", {"Load Spinner shown", "Hide Spinner"}, 0, 0},
      {"h", {"Hide Spinner"}, 0, 1},
      // The surplus hide leaves the count at zero, so the next show still shows.
      {"hs", {"Hide Spinner", "Load Spinner shown"}, 1, 1},
      {"shhs", {"Load Spinner shown", "Hide Spinner", "Hide Spinner", "Load Spinner shown"}, 1, 1},
  };
  SpinnerSceneController& spinner = Spinner();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requests);
    while (spinner.Count() > 0) spinner.HideSpinner();
    // Lets the calls caused by the reset finish before the recordings are cleared; otherwise they
    // could be counted in the coming case.
    Step();
    calls.clear();
    ClearLogs();
    for (char request : c.requests) {
      if (request == 's')
        spinner.ShowSpinner();
      else
        spinner.HideSpinner();
    }
    Step();
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(spinner.Count(), c.count);
    int surplus = 0;
    // Each matching message adds one. For "shhs" the count goes 1, 0, 0, 1, and the second hide is
    // the one surplus.
    for (const auto& error : loggedErrors())
      surplus += error.find(SpinnerSceneController::SURPLUS_HIDE_MESSAGE) != std::string::npos;
    EXPECT_EQ(surplus, c.surplusErrors);
  }
}

}  // namespace
}  // namespace hollin
