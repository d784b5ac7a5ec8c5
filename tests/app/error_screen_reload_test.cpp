/*
 * Boots the game with one extra service whose start throws and checks what the player and the log
 * get to see. Outside a development build the error screen opens, the exception is tracked and the
 * game reloads; in a development build the exception is only logged. The service goes into the
 * boot table during SetUp, before a test calls Boot, and its static count of constructions tells
 * how often the boot has run. A last test needs no boot and checks how exception text is cut into
 * tracking parameters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "frame/errors/error_screen.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/services/abstract_service.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "tests/app/game_boot_fixture.h"

namespace hollin {
namespace {

class FailingStartService final : public AbstractService<FailingStartService> {
 public:
  // Static, so it outlives the instances and a reload shows up as a second construction. SetUp
  // zeroes it, or one test's count would carry into the next.
  static inline int created = 0;
  FailingStartService() { ++created; }
  platform::async::Task<> Start() override { throw std::runtime_error("start failed on purpose"); }
};

class ErrorScreenTest : public testing::GameBootFixture {
 protected:
  void SetUp() override {
    GameBootFixture::SetUp();
    FailingStartService::created = 0;
    // Comes after the base SetUp, which installs the game with the table this entry goes into.
    BootTable::InsertAfter("TimeService", ServiceEntry<FailingStartService>("FailingStartService"));
  }
  ErrorScreen* Screen() { return platform::Object::FindFirstObjectOfType<ErrorScreen>(); }
};

TEST_F(ErrorScreenTest, OutsideDevelopmentAThrowingStartOpensTheScreenAndReloadsAfterFiveSeconds) {
  // The recorder is set up before Boot because the exception is thrown, and tracked, during the
  // boot.
  recorder.calls = &calls;
  recorder.Install();
  ASSERT_TRUE(Boot()) << "the boot goes on past the failing service";
  ASSERT_NE(Screen(), nullptr);
  EXPECT_TRUE(Screen()->IsOpen());
  EXPECT_TRUE(Screen()->screen->activeSelf());
  const std::string info = Hook<ILocalizationHook>::Get().Translate(ErrorScreen::INFO_KEY);
  EXPECT_NE(info, ErrorScreen::INFO_KEY) << "the localization service answers the text";
  EXPECT_NE(Screen()->Text().find(info), std::string::npos);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Track Exception"), calls.end());

  // These 240 frames stay short of the wait; the reload must then come within the next 120.
  Step(60 * 4);
  EXPECT_EQ(FailingStartService::created, 1) << "no reload before five seconds";
  ASSERT_TRUE(RunUntil([] { return FailingStartService::created == 2; }, 120));
  EXPECT_TRUE(RunUntilLoaded());
}

class DevelopmentErrorScreenTest : public ErrorScreenTest {
 protected:
  void Configure(platform::EngineOptions& options) override { options.isDevelopmentBuild = true; }
};

TEST_F(DevelopmentErrorScreenTest, InDevelopmentTheExceptionIsOnlyLoggedAndTheBootGoesOn) {
  ASSERT_TRUE(Boot());
  ASSERT_NE(Screen(), nullptr);
  EXPECT_FALSE(Screen()->IsOpen());
  bool logged = false;
  for (const auto& error : loggedErrors())
    logged |= error.find("start failed on purpose") != std::string::npos;
  EXPECT_TRUE(logged);
  // 360 frames cover the whole span in which the other build reloads, so a count still at 1 means
  // no reload was started.
  Step(60 * 6);
  EXPECT_EQ(FailingStartService::created, 1);
}

TEST(ErrorScreenParameters, MessageAndStackPiecesAreCutToTheParameterLength) {
  const std::string longMessage(130, 'm');
  // 201 characters give pieces of 100, 100 and 1, so with the message there are four parameters.
  const std::string stack = std::string(100, 'a') + std::string(100, 'b') + "c";
  const auto parameters = ErrorScreen::ExceptionParameters(longMessage, stack);
  ASSERT_EQ(parameters.size(), 4u);
  EXPECT_EQ(parameters[0], (std::pair<std::string, std::string>{"message", std::string(100, 'm')}));
  EXPECT_EQ(parameters[1].first, "stack0");
  EXPECT_EQ(parameters[2], (std::pair<std::string, std::string>{"stack1", std::string(100, 'b')}));
  EXPECT_EQ(parameters[3], (std::pair<std::string, std::string>{"stack2", "c"}));
  // An empty stack adds no piece at all, which leaves the message alone.
  EXPECT_EQ(ErrorScreen::ExceptionParameters("x", "").size(), 1u);
}

}  // namespace
}  // namespace hollin
