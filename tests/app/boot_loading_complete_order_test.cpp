/*
 * Boots the game with a recorder that writes into one call list, and compares that list entry for
 * entry with the designed sequence, from the first registration to the loaded signal. A second run
 * halts at the camera intro and measures the pause before gameplay starts. In both, the recorder
 * has to be pointed at the list and installed before the boot scene loads, or the earliest calls
 * would be missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/commands/action_command.h"
#include "frame/signals/game_loaded_signal.h"
#include "frame/signals/signal_bus_service.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "tests/app/game_boot_fixture.h"

namespace hollin {
namespace {

using BootLoadingCompleteTest = testing::GameBootFixture;

TEST_F(BootLoadingCompleteTest, TheBatchRunsInOrderAndEndsWithGameLoadedSignal) {
  recorder.calls = &calls;
  recorder.Install();
  // Subscribed by an entry just before the signal, so it hears the one GameLoadedSignal of this boot.
  BootTable::InsertBefore(
      BootTable::GAME_LOADED,
      BootEntry{"SubscribeProbe", BootEntryKind::Command, [this] {
                  // The subscription waits inside a command because the signal bus is itself
                  // started by the boot and need not exist when the entry is inserted.
                  return std::make_shared<ActionCommand>([this] {
                    SignalBusService::Get().SignalBus().Subscribe<GameLoadedSignal>(
                        SignalBus::Handler<GameLoadedSignal>::FromLambda([this](const GameLoadedSignal&) {
                          // The flag is read inside the handler, so a signal sent before loading
                          // counts as complete shows up in the list as "early".
                          calls.push_back(BootSceneController::Get()->LoadingComplete()
                                              ? "GameLoadedSignal complete"
                                              : "GameLoadedSignal early");
                        }),
                        InvokeTime::Immediate);
                  });
                }});
  ASSERT_TRUE(Boot());
  Step();

  const std::vector<std::string> expected = {
      "Register",
      "Track startloadingscreen",
      "Activate Bootstrap",
      "Track startcheckforceupdate",
      "Track endcheckforceupdate",
      "Track startdevicesupportcheck",
      "Track isdevicesupported",
      "Load GameSplash shown",
      "Load CloudSaveConflict",
      "Load Spinner",
      "Load Popups",
      "Load MergeBoard",
      "Load CloudSignOut",
      "Load ItemInfo",
      "Load MissionInfo",
      "Load Reward",
      "Load Doobering shown",
      "Load GameUi shown",
      "Deactivate Bootstrap",
      "InitControllers",
      "LogSceneInitTimes",
      "CameraIntro",
      "EnablePendingPurchasesEvents",
      "Activate Gameplay",
      "ConsumeGameplayStateMessages",
      "OnLoadingComplete",
      "GameLoadedSignal complete",
  };
  EXPECT_EQ(calls, expected);
}

TEST_F(BootLoadingCompleteTest, TheLoaderWaitsAfterTheCameraIntroBeforeGameplayStarts) {
  recorder.calls = &calls;
  recorder.Install();
  // Loads the scene directly instead of calling Boot(), so that the run can be halted at the
  // camera intro.
  platform::SceneManager::LoadScene(BootSceneController::START_SCENE, platform::LoadSceneMode::Single);
  ASSERT_TRUE(RunUntil([&] { return std::count(calls.begin(), calls.end(), "CameraIntro") == 1; }));
  const float introAt = platform::Time::time;
  ASSERT_TRUE(
      RunUntil([&] { return std::count(calls.begin(), calls.end(), "EnablePendingPurchasesEvents") == 1; }));
  // The wait is held in milliseconds and the clock in seconds; the extra 0.001 absorbs float
  // rounding.
  EXPECT_GE(platform::Time::time - introAt, BootSceneController::HIDE_LOADER_WAIT_MS / 1000.0f - 1e-3f);
  EXPECT_FALSE(BootSceneController::Get()->View()->loader->activeSelf());
}

}  // namespace
}  // namespace hollin
