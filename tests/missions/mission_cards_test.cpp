// Which card a mission gets on the HUD's missions panel, and how the card templates are looked up.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "missions/cards/background_mission_card_controller.h"
#include "missions/cards/icon_and_title_mission_card_controller.h"
#include "missions/cards/items_mission_card_controller.h"
#include "missions/cards/mission_card_controller_factory.h"
#include "missions/cards/mission_card_controllers_config.h"
#include "missions/configs/mission_config.h"
#include "missions/model/i_mission.h"
#include "missions/objectives/currency_mission_objective.h"
#include "missions/objectives/empty_mission_objective.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/objectives/level_mission_objective.h"
#include "missions/objectives/time_mission_objective.h"
#include "missions/objectives/waiting_mission_objective.h"
#include "missions/story/story_mission_config.h"
#include "platform/engine/prefab.h"
#include "platform/testing/engine_fixture.h"

namespace hollin {
namespace {

// Drives the card factory with hand-made missions and compares two separate answers for each, the
// card kind and the controller type, with a table. PhaseMission hands the factory the chosen
// objectives in the chosen order, and ObjectiveOfOtherKind adds an objective class that the
// factory has no card for. The template test needs no mission: it asks a filled and then an
// emptied config for a controller type's prefab, and checks the returned pointer together with the
// whole error log.
class ObjectiveOfOtherKind final : public IMissionObjective {
 public:
  MissionPhase RelevantMissionPhase() const override { return MissionPhase::Resources; }
  bool IsFulfilled(const IMissionsDataProvider&, void*) const override { return false; }
  MissionProgress GetProgress(const IMissionsDataProvider&, void*) const override { return {}; }
};

// A mission whose current phase asks for the given objectives, in order.
class PhaseMission final : public IMission {
 public:
  explicit PhaseMission(std::vector<std::shared_ptr<IMissionObjective>> objectives)
      : objectives_(std::move(objectives)) {}
  // Same phase as ObjectiveOfOtherKind reports. The setters below do nothing, so a mission stays
  // in this phase and in progress throughout a case.
  MissionPhase GetMissionPhase() const override { return MissionPhase::Resources; }
  void SetMissionPhase(MissionPhase) override {}
  MissionPhaseState GetMissionPhaseState() const override { return MissionPhaseState::InProgress; }
  void SetMissionPhaseState(MissionPhaseState) override {}
  const IMissionConfig& MissionConfig() const override { return config_; }
  const std::string& Id() const override { return config_.id; }
  bool ShowMissionWidget() const override { return true; }
  bool MainProgressionMission() const override { return true; }
  bool IsBookmarkedMission() const override { return false; }
  MissionProgress Progress() const override { return {}; }
  bool IsCompletable() const override { return false; }
  void UpdateMissionProgress() override {}
  // Builds a new list on each call, in the order given to the constructor, because that order
  // decides the card. The pointers are borrowed: objectives_ keeps the objectives alive, so they
  // must not be used after the mission is gone.
  std::vector<IMissionObjective*> GetActiveObjectives() const override {
    std::vector<IMissionObjective*> active;
    for (const auto& objective : objectives_) active.push_back(objective.get());
    return active;
  }
  MissionPhase GetNextMissionPhase() const override { return MissionPhase::Completed; }

 private:
  std::vector<std::shared_ptr<IMissionObjective>> objectives_;
  // The hollin:: is needed: inside this class the plain name MissionConfig means the method above,
  // not the type. MissionConfig() and Id() return references into this member.
  hollin::MissionConfig config_;
};

TEST(MissionCardKind, TheFirstActiveObjectiveChoosesTheCard) {
  using Objectives = std::vector<std::shared_ptr<IMissionObjective>>;
  struct Case {
    const char* name;
    Objectives objectives;
    MissionCardKind kind;
    // Null where the mission gets no card, which goes with MissionCardKind::None.
    const std::type_info* type;
  };
  // One object of each class serves all the cases; the shared pointers let several rows and
  // missions hold the same objective.
  const auto currency = std::make_shared<CurrencyMissionObjective>();
  const auto items = std::make_shared<ItemMissionObjective>();
  const auto level = std::make_shared<LevelMissionObjective>();
  const auto empty = std::make_shared<EmptyMissionObjective>();
  const auto story = std::make_shared<StoryMissionObjective>();
  const auto time = std::make_shared<TimeMissionObjective>();
  const auto waiting = std::make_shared<WaitingMissionObjective>();
  const auto other = std::make_shared<ObjectiveOfOtherKind>();
  // type_info objects last until the program ends, so the table can keep plain pointers to them.
  const std::type_info* itemsCard = &typeid(ItemsMissionCardController);
  const std::type_info* iconCard = &typeid(IconAndTitleMissionCardController);
  const std::type_info* plainCard = &typeid(BackgroundMissionCardController);
  // The mixed rows show that only the first objective counts. Items alone gives the items card,
  // but level then items gives the icon card, and empty then items the plain one. An objective of
  // another kind in front is not skipped either: the items behind it do not rescue the card, and
  // the result is None, as for an empty list.
  const std::vector<Case> cases = {
      {"currency", {currency}, MissionCardKind::Items, itemsCard},
      {"items", {items}, MissionCardKind::Items, itemsCard},
      {"items after a level objective", {level, items}, MissionCardKind::IconAndTitle, iconCard},
      {"level", {level}, MissionCardKind::IconAndTitle, iconCard},
      {"time", {time}, MissionCardKind::IconAndTitle, iconCard},
      {"waiting", {waiting}, MissionCardKind::IconAndTitle, iconCard},
      {"empty", {empty, items}, MissionCardKind::Background, plainCard},
      {"story", {story}, MissionCardKind::Background, plainCard},
      {"another kind", {other, items}, MissionCardKind::None, nullptr},
      {"no objective", {}, MissionCardKind::None, nullptr},
  };
  for (const Case& c : cases) {
    // Both expectations below then print the row's name when they fail.
    SCOPED_TRACE(c.name);
    const PhaseMission mission(c.objectives);
    EXPECT_EQ(MissionCardControllerFactory::GetMissionCardKind(mission), c.kind);
    EXPECT_EQ(MissionCardControllerFactory::GetMissionCardControllerType(mission), c.type);
  }
}

class MissionCardTemplates : public platform::testing::EngineFixture {};

TEST_F(MissionCardTemplates, ACardClassFindsItsTemplateAndUnknownOrMissingTemplatesAreLogged) {
  MissionCardControllersConfig config;
  // The unknown name stands first, so the lookup has to report it and still go on to find the
  // right template behind it.
  config.missionCardTemplates = {{"NoSuchCard"}, {"ItemsMissionCard"}};
  EXPECT_EQ(config.GetMissionCardTemplate(typeid(ItemsMissionCardController)),
            platform::Prefab::Find("ItemsMissionCard"));
  // Compares the whole log, so the known template must add no error of its own.
  EXPECT_EQ(loggedErrors(),
            std::vector<std::string>{
                "MissionCardControllersConfig: the template NoSuchCard is not a known prefab"});

  // The errors of the first lookup would otherwise still be in the log, and the exact comparison
  // below would fail.
  ClearLogs();
  config.missionCardTemplates.clear();
  // With no template listed, the lookup returns null and logs one error that names the controller
  // class without its namespace.
  EXPECT_EQ(config.GetMissionCardTemplate(typeid(ItemsMissionCardController)), nullptr);
  EXPECT_EQ(loggedErrors(),
            std::vector<std::string>{"Mission card controller of type ItemsMissionCardController is "
                                     "not assigned in the mission cards configuration."});
}

}  // namespace
}  // namespace hollin
