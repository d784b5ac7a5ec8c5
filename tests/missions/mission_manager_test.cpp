// Live graph missions and their saved record: phases, completability, bookmarks, the record's reading,
// and the manager that activates, checks, drops and completes them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "missions/missions_types.h"
#include "missions/model/i_setup_phase_objective.h"
#include "missions/model/mission.h"
#include "missions/model/mission_game_data.h"
#include "missions/model/mission_manager.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/objectives/level_mission_objective.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data.h"
#include "tests/missions/missions_test_support.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

using testing::GraphBuilder;
using testing::ItemConfigs;
using Ids = std::vector<std::string>;

// A time phase the test opens by hand; it notes when its phase was set up.
class FakeTimeObjective : public IMissionObjective, public ISetupPhaseObjective {
 public:
  // Places the fake in the Time phase, so a mission holding it has that phase to pass through
  // after, or instead of, Resources.
  MissionPhase RelevantMissionPhase() const override { return MissionPhase::Time; }
  // Reads the flag at call time and ignores the provider and the saved data, so flipping met takes
  // effect at the next progress update.
  bool IsFulfilled(const IMissionsDataProvider&, void*) const override { return met; }
  MissionProgress GetProgress(const IMissionsDataProvider&, void*) const override {
    return {met ? 1.0 : 0.0, 1.0};
  }
  // The untyped pointer must point to a MissionProgressData, because the cast is unchecked. The 42
  // is a marker: a saved start time of 42 shows that this set-up ran, while another value such as
  // 7 shows that it did not overwrite the entry.
  void SetupForInitialMissionPhase(void* data) override {
    static_cast<MissionProgressData*>(data)->timeObjectiveStartedTimeInSeconds = 42;
  }
  bool met = false;
};

using testing::ForeignConfig;

// GoogleTest builds a fresh fixture for each test, so the record, the provider and the graph
// builder never carry state from one test to the next. Managers are locals of the test bodies and
// are destroyed before these members, which they work on.
class Missions : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    RegisterMissionsTypes();
  }

  // The two lists are parallel: the amount at an index belongs to the item at the same index, so
  // both must be pushed together.
  std::shared_ptr<ItemMissionObjective> Wood(int amount) {
    auto objective = std::make_shared<ItemMissionObjective>();
    objective->objectives.push_back(items.Get("wood_2"));
    objective->amounts.push_back(amount);
    return objective;
  }
  // Returns a reference into the chain, so a test can add objectives or flags to a config the
  // builder has already placed in the graph. The tests do this before they construct the manager.
  static MissionConfig& Config(MissionChain& chain, std::size_t i) { return chain.missionConfigs[i]; }

  // Single missions and the factory take the inner fake, while the manager takes the whole
  // provider. Tests steer both by editing the fake's usable amounts and completed ids.
  testing::CompletingProvider provider;
  MissionGameData record;
  ItemConfigs items;
  GraphBuilder build;
};

TEST_F(Missions, PhasesAndCompletability) {
  MissionConfig resources;
  resources.id = "r";
  resources.missionObjectives = {Wood(2)};
  Mission onlyResources(resources, provider.fake, record);
  // No manager is involved here, so the test moves the mission into its phase by hand.
  onlyResources.SetMissionPhase(MissionPhase::Resources);
  // Without a time objective the Time phase is skipped, and Resources leads straight to Completed.
  EXPECT_EQ(onlyResources.GetNextMissionPhase(), MissionPhase::Completed);
  onlyResources.UpdateMissionProgress();
  EXPECT_FALSE(onlyResources.IsCompletable());
  EXPECT_EQ(onlyResources.Progress(), (MissionProgress{0, 2}));
  // Stock changes in the fake are followed by another UpdateMissionProgress before the mission is
  // asked again. With 2 of 2 wood the only phase is met, so the whole mission becomes completable.
  provider.fake.usable["wood_2"] = 2;
  onlyResources.UpdateMissionProgress();
  EXPECT_TRUE(onlyResources.IsCompletable());

  MissionConfig timed;
  timed.id = "t";
  auto time = std::make_shared<FakeTimeObjective>();
  // The 2 wood set above is still in the fake, so Wood(1) is met at once and the Resources phase
  // needs no further preparation.
  timed.missionObjectives = {Wood(1), time};
  Mission twoPhases(timed, provider.fake, record);
  twoPhases.SetMissionPhase(MissionPhase::Resources);
  twoPhases.UpdateMissionProgress();
  // A completable phase is not a completable mission: Resources is met, but the Time phase still
  // lies ahead, so IsCompletable stays false until the last phase is met too.
  EXPECT_EQ(twoPhases.GetMissionPhaseState(), MissionPhaseState::Completable);
  EXPECT_FALSE(twoPhases.IsCompletable());
  EXPECT_EQ(twoPhases.GetNextMissionPhase(), MissionPhase::Time);
  twoPhases.SetMissionPhase(MissionPhase::Time);
  twoPhases.UpdateMissionProgress();
  EXPECT_FALSE(twoPhases.IsCompletable());
  // The config shares this objective with the test, so the mission sees the change through the
  // same pointer.
  time->met = true;
  twoPhases.UpdateMissionProgress();
  EXPECT_TRUE(twoPhases.IsCompletable());
  EXPECT_TRUE(twoPhases.MainProgressionMission());
  EXPECT_TRUE(twoPhases.ShowMissionWidget());

  ForeignConfig foreign;
  MissionFactory factory(provider.fake, record);
  // The factory answers a config of a foreign type, or a null one, with a null mission, so callers
  // have to check the result.
  EXPECT_EQ(factory.CreateMission(&foreign), nullptr);
  EXPECT_EQ(factory.CreateMission(nullptr), nullptr);
  EXPECT_NE(factory.CreateMission(&timed), nullptr);
}

TEST_F(Missions, RecordListsAndBookmarks) {
  record.missionProgressDataList = {MissionProgressData("done"), MissionProgressData("new"),
                                    MissionProgressData("mid")};
  record.missionProgressDataList[0].missionPhase = MissionPhase::Completed;
  record.missionProgressDataList[2].missionPhase = MissionPhase::Resources;
  // "new" keeps its default phase and still counts as active; only the Completed entry is left
  // out. The result follows the order of the list.
  EXPECT_EQ(record.ActiveMissions(), (Ids{"new", "mid"}));

  record.AddBookmarkedLandmarkId("A");
  record.AddBookmarkedLandmarkId("B");
  // There is one bookmark at a time: adding B replaces A, and adding B again below leaves a single
  // entry.
  EXPECT_EQ(record.BookmarkedLandmarkIds(), Ids{"B"});
  ASSERT_EQ(record.bookmarkedLandmarks.size(), 1u);
  EXPECT_EQ(record.bookmarkedLandmarks[0].landmarkId, "B");
  record.AddBookmarkedLandmarkId("B");
  EXPECT_EQ(record.bookmarkedLandmarks.size(), 1u);
  record.RemoveBookmarkedLandmarkId("B");
  EXPECT_TRUE(record.BookmarkedLandmarkIds().empty());
  EXPECT_TRUE(record.bookmarkedLandmarks.empty());

  // The start time 4102444800 is above 2147483647, the largest signed 32-bit value, so this also
  // checks that the field is read without being cut short. Phase 200 must read as Time and be
  // written back as the same number.
  const auto loaded = platform::json::FromValue<MissionGameData>(platform::json::Value::parse(
      R"({"completedMissionIds":["x"],"missionProgressDataList":[{"missionId":"a","timeObjectiveStartedTimeInSeconds":)"
      R"(4102444800,"waitingObjectiveStartedTimeInSeconds":0,"missionPhase":200}],"bookmarkedLandmarks":[{"landmarkId":"L"}]})"));
  // The checks run on a copy, so the bookmark lookup has to work on a copied record and not just
  // on the one that was parsed.
  MissionGameData copy = loaded;
  EXPECT_EQ(copy.BookmarkedLandmarkIds(), Ids{"L"});
  EXPECT_EQ(copy.missionProgressDataList[0].missionPhase, MissionPhase::Time);
  EXPECT_EQ(copy.missionProgressDataList[0].TimeObjectiveStartedTimeInSeconds(), 4102444800);
  const std::string written = platform::json::ToValue(copy).dump();
  // The copy has already answered lookups by now, and the JSON must still not contain the word
  // "cached".
  EXPECT_EQ(written.find("cached"), std::string::npos) << written;
  // Comparing the positions of the keys pins their order in the written record.
  EXPECT_LT(written.find("completedMissionIds"), written.find("missionProgressDataList"));
  EXPECT_LT(written.find("missionProgressDataList"), written.find("bookmarkedLandmarks"));
  EXPECT_NE(written.find("\"missionPhase\":200"), std::string::npos) << written;

  // Missing keys are not an error: an empty object reads as a record with three empty lists.
  const auto empty = platform::json::FromValue<MissionGameData>(platform::json::Value::parse("{}"));
  EXPECT_TRUE(empty.completedMissionIds.empty() && empty.missionProgressDataList.empty() &&
              empty.bookmarkedLandmarks.empty());
}

TEST_F(Missions, OneUnreadableSavedEntryCostsOnlyItself) {
  GameData document = GameData::NewDocument(0);
  // The middle entry has a number where the id should be a string. The entries around it are
  // valid, and "later" is a key the record does not know.
  document.SetRecord(
      MissionGameData::SAVE_KEY,
      platform::json::Value::parse(R"({"completedMissionIds":["x"],"missionProgressDataList":[)"
                                   R"({"missionId":"a","missionPhase":100},{"missionId":5},)"
                                   R"({"missionId":"c","missionPhase":0}],"later":1})"));
  // The clean-up edits the document itself and has to come before the typed read that follows.
  MissionGameData::DropUnreadableProgressEntries(document);
  const auto read =
      platform::json::FromValue<MissionGameData>(*document.FindRecord(MissionGameData::SAVE_KEY));
  // "c" has phase 0 and still counts as active, so a zero phase does not mean completed.
  EXPECT_EQ(read.ActiveMissions(), (Ids{"a", "c"}));
  EXPECT_EQ(read.completedMissionIds, Ids{"x"});
  // The unknown key survives both the clean-up and the round trip through the typed record.
  EXPECT_NE(platform::json::ToValue(read).dump().find("\"later\":1"), std::string::npos);
  ASSERT_EQ(loggedErrors().size(), 1u);
  // The logged index counts from zero, so the second entry is reported as entry 1. One bad entry
  // gives exactly one error.
  EXPECT_NE(loggedErrors()[0].find("entry 1 of missionProgressDataList"), std::string::npos)
      << loggedErrors()[0];
}

// Tallies of the manager's events, reset with counted = {} when a test wants to count only what
// comes next.
struct Counted {
  int updates = 0;
  int firsts = 0;
};

class ManagerCase : public Missions {
 protected:
  // Handlers are added when this is called, so events raised earlier, such as during the manager's
  // construction, are not counted.
  void Listen(MissionManager& manager) {
    manager.OnMissionUpdated += platform::Delegate<void(MissionManager::MissionPtr)>::FromLambda(
        [this](MissionManager::MissionPtr) { ++counted.updates; });
    manager.OnMissionFirstActivation += platform::Delegate<void(MissionManager::MissionPtr)>::FromLambda(
        [this](MissionManager::MissionPtr) { ++counted.firsts; });
  }
  static Ids ActiveIds(const MissionManager& manager) {
    Ids ids;
    for (const auto& mission : manager.Missions()) ids.push_back(mission->Id());
    return ids;
  }
  Counted counted;
};

TEST_F(ManagerCase, OnlyTheLowestLevelMissionIsActiveAtATime) {
  MissionGraph& graph = build.Graph("g");
  auto& entry = graph.AddNode<EntryNode>("entry");
  auto& eight = build.ChainNode(graph, "n8", {"level8"});
  auto& five = build.ChainNode(graph, "n5", {"level5"});
  // The level 8 node is linked first on purpose of the check: if link order decided, "level8"
  // would be active, but the lower level wins.
  GraphBuilder::Link(entry, eight);
  GraphBuilder::Link(entry, five);
  for (auto [node, level] : {std::pair{&eight, 8}, std::pair{&five, 5}}) {
    auto objective = std::make_shared<LevelMissionObjective>();
    objective->levelToReach = level;
    Config(*node->missionChain, 0).missionObjectives = {objective};
  }
  MissionManager manager(graph, record, provider);
  manager.RefreshActiveMissions();
  EXPECT_EQ(ActiveIds(manager), Ids{"level5"});
  auto mission = manager.Missions()[0];
  // Moving the mission to Completed first is the regular path; CompleteMission on a mission that
  // has not got there logs a warning, as the last test shows.
  mission->SetMissionPhase(MissionPhase::Completed);
  manager.CompleteMission(mission);
  // "level8" takes its turn in the refresh that follows the completion of "level5".
  manager.RefreshActiveMissions();
  EXPECT_EQ(ActiveIds(manager), Ids{"level8"});
  EXPECT_EQ(record.completedMissionIds, Ids{"level5"});
}

TEST_F(ManagerCase, AnAutoRemovableMissionTheGraphStopsOfferingIsDroppedNotCompleted) {
  MissionGraph& graph = build.Graph("g");
  auto& entry = graph.AddNode<EntryNode>("entry");
  auto& chain = build.ChainNode(graph, "a", {"a1", "a2"});
  GraphBuilder::Link(entry, chain);
  // The flag is set on "a1" alone, the mission that is to be dropped.
  Config(*chain.missionChain, 0).allowAutoRemoveFromActive = true;
  MissionManager manager(graph, record, provider);
  Listen(manager);
  manager.RefreshActiveMissions();
  // Holds on to the mission so that its phase can still be read after the manager has let it go.
  auto dropped = manager.Missions().at(0);
  provider.fake.completed.insert("a1");  // another path counts it as done
  counted = {};
  manager.RefreshActiveMissions();
  EXPECT_EQ(ActiveIds(manager), Ids{"a2"});
  // The mission object ends in Completed, yet the record gains no completed id and loses the
  // progress entry. The object's phase alone therefore does not tell a drop from a completion.
  EXPECT_EQ(dropped->GetMissionPhase(), MissionPhase::Completed);
  EXPECT_EQ(record.FindProgress("a1"), nullptr);
  EXPECT_TRUE(record.completedMissionIds.empty());
  EXPECT_EQ(counted.updates, 2);  // the dropped one and the new one
}

TEST_F(ManagerCase, CreationPhasesSavedEntriesAndChecks) {
  MissionGraph& graph = build.Graph("g");
  auto& entry = graph.AddNode<EntryNode>("entry");
  auto& passed = build.ChainNode(graph, "p", {"passed"});
  auto& timed = build.ChainNode(graph, "t", {"timed"});
  auto& resumed = build.ChainNode(graph, "r", {"resumed"});
  for (auto* node : {&passed, &timed, &resumed}) GraphBuilder::Link(entry, *node);
  Config(*passed.missionChain, 0).missionObjectives = {Wood(1)};
  Config(*timed.missionChain, 0).missionObjectives = {std::make_shared<FakeTimeObjective>()};
  Config(*resumed.missionChain, 0).missionObjectives = {Wood(1), std::make_shared<FakeTimeObjective>()};
  // The entry of "passed" is beyond its only phase; "resumed" waits in Time; "ghost" left the graph.
  record.missionProgressDataList = {MissionProgressData("passed"), MissionProgressData("resumed"),
                                    MissionProgressData("ghost")};
  record.missionProgressDataList[0].missionPhase = MissionPhase::Time;
  record.missionProgressDataList[1].missionPhase = MissionPhase::Time;
  record.missionProgressDataList[1].timeObjectiveStartedTimeInSeconds = 7;

  MissionManager manager(graph, record, provider);
  // The constructor already removes entries whose mission is not in the graph, before any refresh.
  EXPECT_EQ(record.FindProgress("ghost"), nullptr);
  // "resumed" is active straight from its saved entry, and an active mission is not reported as
  // available.
  EXPECT_TRUE(manager.IsActive("resumed"));
  EXPECT_FALSE(manager.IsMissionAvailable("resumed"));
  Listen(manager);
  manager.RefreshActiveMissions();

  // "timed" comes first although "resumed" was active earlier, which matches the order in which
  // the nodes were linked.
  EXPECT_EQ(ActiveIds(manager), (Ids{"timed", "resumed"}));
  EXPECT_EQ(record.FindProgress("passed"), nullptr);
  // With no resource objective, a new mission starts directly in Time.
  EXPECT_EQ(manager.Missions()[0]->GetMissionPhase(), MissionPhase::Time);
  // A new mission has its phase set up, giving 42, whereas the restored one keeps its saved 7.
  // Running the set-up again on load would restart the player's timer.
  EXPECT_EQ(record.FindProgress("timed")->timeObjectiveStartedTimeInSeconds, 42);
  EXPECT_EQ(record.FindProgress("resumed")->timeObjectiveStartedTimeInSeconds, 7);
  EXPECT_EQ(counted.firsts, 1);  // "resumed" had its entry
  EXPECT_EQ(counted.updates, 2);

  counted = {};
  manager.CheckForMissionCompletability();
  EXPECT_EQ(counted.updates, 2);  // None to InProgress
  // Nothing changed since the last check, so no event is raised and the count stays at 2 instead
  // of reaching 4.
  manager.CheckForMissionCompletability();
  EXPECT_EQ(counted.updates, 2);
  EXPECT_FALSE(manager.IsMissionLastPhaseCompletable("timed"));
}

TEST_F(ManagerCase, CompletingOutOfTurnWarnsAndStillCompletes) {
  MissionGraph& graph = build.Graph("g");
  auto& entry = graph.AddNode<EntryNode>("entry");
  GraphBuilder::Link(entry, build.ChainNode(graph, "a", {"a1"}));
  MissionManager manager(graph, record, provider);
  manager.RefreshActiveMissions();
  // The phase is deliberately not moved to Completed first, which is what triggers the warning.
  manager.CompleteMission(manager.Missions().at(0));
  bool warned = false;
  // Inside the loop, entry is a log line and hides the graph node of the same name. The message is
  // compared in full, so rewording the warning breaks this test.
  for (const auto& entry : logs()) {
    warned = warned ||
             (entry.type == platform::LogType::Warning &&
              entry.message == "Completing a non-completable mission (a1) should only be allowed as a cheat");
  }
  EXPECT_TRUE(warned);
  // The mission leaves the active list and its progress entry is removed by CompleteMission
  // itself, with no refresh in between.
  EXPECT_TRUE(manager.Missions().empty());
  EXPECT_TRUE(manager.IsCompleted("a1"));
  EXPECT_TRUE(record.missionProgressDataList.empty());
}

}  // namespace
}  // namespace hollin
