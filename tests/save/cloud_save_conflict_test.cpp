/*
 * Tests the parts of a save conflict apart from the boot sequence: the comparison that decides
 * whether there is one, the reading of the cloud document, and the dialog. The first two are plain
 * calls checked against tables of cases. The dialog tests load the scene directly, hand it two
 * saves, and watch the saving lock, the decision task, the tracked decision and a cloud sink that
 * accepts every write. ShowDialog has to come before a choice, since it supplies the saves and
 * takes the lock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_handler.h"
#include "platform/async/task_completion_source.h"
#include "platform/canvas/button.h"
#include "platform/engine/json.h"
#include "save/conflict/cloud_save_conflict.h"
#include "save/conflict/cloud_save_conflict_scene_controller.h"
#include "save/game_data/game_data_queries.h"
#include "save/game_data/game_data_service.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

GameData Save(int64_t savedAt, int level, int64_t xp, std::string deviceId = "") {
  GameData data = GameData::NewDocument(1'600'000'000);
  data.lastRecordedUtcTime = savedAt;
  data.deviceId = std::move(deviceId);
  data.Record("playerLevelData")["level"] = level;
  // Xp comes second in the list, so it has to be found by its id. The 900 ahead of it is more than
  // any xp used here, so reading the wrong entry would make two saves look equal.
  data.Record("currencyData")["currencies"] =
      platform::json::Value::array({{{"id", "SoftCurrency"}, {"value", 900}}, {{"id", "Xp"}, {"value", xp}}});
  return data;
}

TEST(CloudSaveConflictCriteria, TheCloudCopyIsOfferedWhenNewerFurtherAheadFromElsewhereOrAnotherPlayers) {
  struct Case {
    const char* name;
    GameData cloud;
    std::optional<std::string> localUserId;
    bool newer;
    bool moreXp;
    bool anotherDevice;
    bool anotherPlayer;
  };
  // This device loaded a save from t = 1000 at level 3 with 50 xp, played by "ann"; "ann" is signed in.
  const GameData local = Save(1200, 3, 50, "tablet");
  // Level counts before experience: level 4 with 0 xp is ahead of level 3 with 50, and level 2
  // with 400 is behind. A device or player that is not known raises no flag, so an empty device id
  // and a missing user id both give false.
  const Case cases[] = {
      {"the same save", Save(1000, 3, 50, "tablet"), "ann", false, false, false, false},
      {"saved later, same progress", Save(1001, 3, 50, "phone"), "ann", true, false, true, false},
      {"older, more experience", Save(900, 3, 51, "phone"), "ann", false, true, true, false},
      {"older, a level up with less experience", Save(900, 4, 0, "phone"), "ann", false, true, true, false},
      {"older and behind, from another device", Save(900, 2, 400, "phone"), "ann", false, false, true, false},
      {"older and behind, from this device", Save(900, 2, 400, "tablet"), "ann", false, false, false, false},
      {"from no known device", Save(2000, 3, 50, ""), "ann", true, false, false, false},
      {"the local save is another player's", Save(900, 2, 400, "tablet"), "bob", false, false, false, true},
      {"the local save's player is unknown", Save(900, 2, 400, "tablet"), std::nullopt, false, false, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second argument is the time of the save as it was loaded, 1000, while the local document
    // already says 1200 from play since then. The cloud copy from 1001 is therefore newer, though
    // 1001 is less than 1200.
    const CloudSaveConflictFacts facts =
        CloudSaveConflict::Compare(local, 1000, c.cloud, c.localUserId, std::string("ann"));
    EXPECT_EQ(facts.newer, c.newer);
    EXPECT_EQ(facts.moreXp, c.moreXp);
    EXPECT_EQ(facts.anotherDevice, c.anotherDevice);
    EXPECT_EQ(facts.anotherPlayer, c.anotherPlayer);
    // One fact is enough for a conflict; with all four false the two saves pass as the same.
    EXPECT_EQ(facts.IsConflict(), c.newer || c.moreXp || c.anotherDevice || c.anotherPlayer);
  }
}

TEST(CloudSaveConflictCriteria, ACloudCopyThatCannotBeUsedIsNotOffered) {
  GameData tooNew = Save(1000, 3, 50);
  tooNew.version = GameData::CURRENT_VERSION + 1;
  GameData older = Save(1000, 3, 50);
  // An old version is no reason to refuse the copy: it is migrated, so the document that comes
  // back carries the current version.
  older.version = 6;
  struct Case {
    const char* name;
    std::string json;
    bool readable;
  };
  const Case cases[] = {
      {"a good copy", Save(1000, 3, 50).ToJson(), true},
      {"an older version, migrated", older.ToJson(), true},
      {"written by a newer game", tooNew.ToJson(), false},
      {"cut off", Save(1000, 3, 50).ToJson().substr(0, 40), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty result covers both the newer version and the text cut after 40 characters, so the
    // caller has one case to handle and no exception.
    const std::optional<GameData> document = CloudSaveConflict::ReadCloudDocument(c.json);
    ASSERT_EQ(document.has_value(), c.readable);
    if (document) {
      EXPECT_EQ(document->version, GameData::CURRENT_VERSION);
    }
  }
}

// Answers each cloud write at once.
class AcceptingCloud final : public ICloudSaveSink {
 public:
  platform::async::Task<bool> WriteCloudSave(GameData data) override {
    written.push_back(std::move(data));
    // The task is already complete, so the dialog never waits for the cloud in these tests.
    return platform::async::Task<bool>::FromResult(true);
  }
  std::vector<GameData> written;
};

class TrackedDecisions final : public ITrackingHook {
 public:
  void TrackEvent(std::string_view name, const Parameters& parameters) override {
    // The decision is the value of the event's first parameter; other events are ignored.
    if (name == CloudSaveConflict::DECISION_EVENT) decisions.push_back(parameters.at(0).second);
  }
  std::vector<std::string> decisions;
};

class CloudSaveConflictDialogTest : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    // The sink and the reload action are set on the class before a test starts the service.
    // TearDown takes them off again, since the action and the tracking hook refer to this fixture.
    GameDataService::SetCloudSaveSink(cloud);
    GameDataService::SetReloadAction([this] { ++reloads; });
    Hook<ITrackingHook>::Set(&tracking);
  }
  void TearDown() override {
    Hook<ITrackingHook>::Reset();
    GameDataService::SetReloadAction(nullptr);
    GameDataService::SetCloudSaveSink(nullptr);
    Services::Clear();
    SceneHandler::Reset();
    GameServicesFixture::TearDown();
  }

  CloudSaveConflictSceneController& OpenDialog() {
    // The scene is loaded without a conflict check, so the dialog has no saves until the test
    // calls ShowDialog.
    auto loaded = SceneHandler::LoadController<CloudSaveConflictSceneController>();
    EXPECT_TRUE(RunUntil([&] { return loaded.IsCompleted(); }));
    CloudSaveConflictSceneController* dialog = CloudSaveConflictSceneController::Get();
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }

  // The pointer is shared with the service, so the fixture can still read the written saves.
  std::shared_ptr<AcceptingCloud> cloud = std::make_shared<AcceptingCloud>();
  TrackedDecisions tracking;
  int reloads = 0;
};

TEST_F(CloudSaveConflictDialogTest, TheOpenDialogHoldsSavingUntilThePlayerKeepsThisDevicesSave) {
  GameDataService& gameData = StartService<GameDataService>();
  CloudSaveConflictSceneController& dialog = OpenDialog();
  // The local save shown here is at level 3, but the running game is at level 0. The upload
  // checked below must have level 0, which shows that keeping this device's save sends the live
  // document.
  dialog.ShowDialog(Save(1000, 3, 50), Save(2000, 9, 10));
  EXPECT_FALSE(gameData.Serialize(false)) << "nothing saves under the open dialog";
  const platform::async::Task<> decision = dialog.Decision();

  // False keeps this device's save and true takes the other one; the tracked words are "device"
  // and "server".
  const platform::async::Task<bool> chosen = dialog.Choose(false);
  ASSERT_TRUE(RunUntil([&] { return chosen.IsCompleted(); }));
  EXPECT_TRUE(chosen.GetResult());
  EXPECT_TRUE(decision.IsCompleted());
  EXPECT_EQ(tracking.decisions, std::vector<std::string>{"device"});
  ASSERT_EQ(cloud->written.size(), 1u) << "this device's save replaces the cloud copy";
  EXPECT_EQ(GameDataQueries(cloud->written[0]).GetPlayerLevel(), 0) << "the document in memory, not a copy";
  EXPECT_EQ(reloads, 0);
  EXPECT_TRUE(gameData.Serialize(false)) << "the dialog's lock is gone";
  // The result is read without running a frame, so a late press has to be answered at once, and it
  // reports that nothing was chosen.
  EXPECT_FALSE(dialog.Choose(true).GetResult()) << "a second press finds no choice to make";
}

TEST_F(CloudSaveConflictDialogTest, TakingTheOtherSaveWritesItAndReloads) {
  GameDataService& gameData = StartService<GameDataService>();
  CloudSaveConflictSceneController& dialog = OpenDialog();
  dialog.ShowDialog(gameData.Data(), Save(2000, 9, 10, "phone"));
  const platform::async::Task<> decision = dialog.Decision();

  // The button must lead to the same result as Choose(true), so this goes through the view.
  dialog.View()->serverButton->onClick.Invoke();
  ASSERT_TRUE(RunUntil([&] { return decision.IsCompleted(); }));
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(tracking.decisions, std::vector<std::string>{"server"});
  // The chosen save also goes to the cloud, so both sides hold the same document afterwards.
  ASSERT_EQ(cloud->written.size(), 1u);
  EXPECT_EQ(GameDataQueries(cloud->written[0]).GetPlayerLevel(), 9);
  // It came from "phone"; with that id left in, the next comparison could take the player's own
  // save for another device's.
  EXPECT_EQ(cloud->written[0].deviceId, "") << "the chosen save is this device's from now on";
}

TEST_F(CloudSaveConflictDialogTest, ClosingTheDialogWithoutAChoiceReleasesSavingAndTheWait) {
  GameDataService& gameData = StartService<GameDataService>();
  CloudSaveConflictSceneController& dialog = OpenDialog();
  dialog.ShowDialog(Save(1000, 3, 50), Save(2000, 9, 10));
  const platform::async::Task<> decision = dialog.Decision();
  // Nothing waits for the closing and no frame runs before the checks, so the decision and the
  // saving lock must be released within the call itself. Otherwise a caller waiting on Decision
  // would hang.
  dialog.Close().Forget();
  EXPECT_TRUE(decision.IsCompleted());
  EXPECT_TRUE(gameData.Serialize(false));
  // Closing is not a choice, so neither save is sent to the cloud.
  EXPECT_TRUE(cloud->written.empty());
}

}  // namespace
}  // namespace hollin
