// The HUD's missions panel unfolded over three missions of the real content after a refresh, drawn
// offscreen as `hollin --screenshot` draws it, with the three cards and the counter in the scene.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "missions/cards/a_mission_card_controller.h"
#include "missions/cards/missions_view.h"
#include "missions/i_hud_missions_hook.h"
#include "missions/service/mission_service.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "tests/app/board_fixture.h"
#include "tests/app/graph_progress.h"
#include "ui/hud/game_ui_scene_controller.h"
#ifdef HOLLIN_HAS_DESKTOP
#include "tests/app/offscreen_capture.h"
#endif

namespace hollin {
namespace {

class MissionsPanelLook : public testing::BoardFixture {};

TEST_F(MissionsPanelLook, ThreeMissionsAfterARefreshShowThreeCardsAndTheirCount) {
  BootToBoard();
  ReachLevel(3);
  MissionService& missions = MissionService::Get();
  // The missions with a card: an auto-played story has none.
  auto shown = [&missions] {
    std::vector<std::shared_ptr<IMission>> cards;
    for (const auto& mission : missions.Missions())
      if (mission->ShowMissionWidget()) cards.push_back(mission);
    return cards;
  };
  // The graph's first missions done one by one until three are on display.
  for (int done = 0; done < 40 && shown().size() < 3; ++done) {
    std::string next;
    for (const auto& mission : shown())
      if (!Hook<IHudMissionsHook>::Get().IsDailyMission(*mission)) {
        next = mission->Id();
        break;
      }
    ASSERT_FALSE(next.empty());
    testing::ActiveAfterTheOthers({next}, "");
  }
  std::string ids;
  for (const auto& mission : shown()) ids += mission->Id() + " ";
  ASSERT_EQ(shown().size(), 3u) << ids;

  GameUiSceneController& hud = *GameUiSceneController::Get();
  MissionsView& panel = *hud.View()->missionsView;
  panel.Open();
  ASSERT_TRUE(RunUntil([&] { return hud.IsMissionUIOpen() && panel.Cards().size() == 3; })) << ids;
  Step(60);  // past the unfolding
  for (const auto& [id, card] : panel.Cards()) {
    ASSERT_TRUE(card) << id;
    EXPECT_TRUE(card->gameObject().activeInHierarchy()) << id;
  }
  // The counter reads the missions, or the completable ones once there are any.
  int completable = 0;
  for (const auto& mission : shown()) completable += mission->IsCompletable() ? 1 : 0;
  const std::string count = std::to_string(completable > 0 ? completable : 3);
  const std::string counter = panel.counterLabel->text();
  EXPECT_EQ(counter.substr(0, count.size()), count) << counter;
  EXPECT_TRUE(panel.counterLabel->gameObject().activeInHierarchy());

#ifdef HOLLIN_HAS_DESKTOP
  const testing::OffscreenCapture capture =
      testing::CaptureCanvasesOffscreen("hollin_missions_panel_three.png");
  if (!capture.rendered) GTEST_SKIP() << capture.error;
  ASSERT_FALSE(capture.file.empty()) << capture.error;
  std::cout << "The panel over " << ids << ": " << capture.file << "\n";
#endif
}

}  // namespace
}  // namespace hollin
