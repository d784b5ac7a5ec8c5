/*
 * Checks what ApplyUIState does to HUD groups, to the current state and to state-change listeners.
 * Configs a test needs are written as JSON before the service starts, which reads them and logs
 * the faulty ones; groups are created afterwards and register as they wake. Applying a state shows
 * or hides the registered groups its config lists, and a group tied to a feature also needs that
 * feature on. Listeners hear of changes at the late update, not during the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "frame/features/feature_dependency.h"
#include "platform/canvas/canvas_group.h"
#include "tests/ui/ui_service_fixture.h"
#include "ui/states/ui_group.h"

namespace hollin::testing {
namespace {

class UiStatesApplyTest : public UiTestSceneFixture {
 protected:
  // A HUD group as a scene builder makes it: fields set before its Awake.
  UIGroup& MakeGroup(const std::string& groupName, const std::string& feature = "") {
    auto& object = platform::GameObject::Create(groupName.empty() ? "Unnamed" : groupName);
    // Kept inactive while components are added, since an active object would wake the group with
    // its name still empty.
    object.SetActive(false);
    if (!feature.empty()) object.AddComponent<FeatureDependency>().featureName = feature;
    auto& group = object.AddComponent<UIGroup>();
    group.groupName = groupName;
    // The group wakes here, with its name and optional feature dependency in place, and is
    // registered or refused.
    object.SetActive(true);
    return group;
  }

  // Matches part of a logged error's text, so a test can look for a file or field name alone.
  bool Logged(const std::string& text) const {
    const auto errors = loggedErrors();
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& error) { return error.find(text) != std::string::npos; });
  }

  std::vector<std::pair<UIState, UIState>> changes;

  void Listen(GameUIService& ui) {
    ui.OnStateChanged += GameUIService::StateChangedEvent::Handler::FromLambda(
        [this](UIState previous, UIState current) { changes.emplace_back(previous, current); });
  }
};

TEST_F(UiStatesApplyTest, AStateWithoutConfigIsLoggedAndStillChangesAndIsReported) {
  GameUIService& ui = StartUi();
  Listen(ui);
  ui.ApplyUIState(UIState::Shop);
  EXPECT_TRUE(Logged("UIState Shop not configured!"));
  EXPECT_EQ(ui.CurrentUiState(), UIState::Shop);
  Step();
  EXPECT_EQ(changes, (std::vector<std::pair<UIState, UIState>>{{UIState::None, UIState::Shop}}));
}

TEST_F(UiStatesApplyTest, GroupsShowOnlyWhenRegisteredAndTheirFeatureIsOn) {
  WriteState(UIState::World, {UIGroupName::PlayerLevelUI, UIGroupName::EnergyUI, UIGroupName::SoftCurrencyUI,
                              UIGroupName::HardCurrencyUI});
  GameUIService& ui = StartUi();
  // Energy is not switched on, so EnergyUI stays hidden although the config marks it visible.
  FeatureService::Get().SetFeatureEnabled("Coins", true);
  struct Case {
    const char* groupName;
    const char* feature;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"PlayerLevelUI", "", true},        // visible, no feature dependency
      {"EnergyUI", "Energy", false},      // visible, its feature off
      {"SoftCurrencyUI", "Coins", true},  // visible, its feature on
      {"ShopButtonUI", "", false},        // listed as hidden
  };
  std::vector<UIGroup*> groups;
  for (const Case& c : cases) groups.push_back(&MakeGroup(c.groupName, c.feature));
  ui.ApplyUIState(UIState::World);
  Step(30);  // past the 0.3 s animations
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].groupName);
    EXPECT_EQ(!groups[i]->IsHidden(), cases[i].shown);
    EXPECT_FLOAT_EQ(groups[i]->canvasGroup->alpha, cases[i].shown ? 1.0f : 0.0f);
    EXPECT_EQ(groups[i]->canvasGroup->interactable, cases[i].shown);
  }

  // Destroyed groups are unregistered: applying again touches only the live ones.
  platform::Object::DestroyImmediate(&groups[0]->gameObject());
  // groups[0] now points to a destroyed object and must not be read again.
  ui.ApplyUIState(UIState::World);
  EXPECT_TRUE(loggedErrors().empty());
}

TEST_F(UiStatesApplyTest, WithoutTheFeatureServiceEveryGroupHides) {
  WriteState(UIState::World, {UIGroupName::PlayerLevelUI});
  platform::ConfigsCollection::Reload();
  // Starts the services one by one, leaving FeatureService out. The group has no feature
  // dependency and is marked visible, so the missing service is what hides it.
  StartService<TimeService>();
  GameUIService& ui = StartService<GameUIService>();
  UIGroup& group = MakeGroup("PlayerLevelUI");
  ui.ApplyUIState(UIState::World);
  EXPECT_TRUE(group.IsHidden());
}

TEST_F(UiStatesApplyTest, AGroupShownWithoutFadeOrMoveEndsVisibleAndHidesTransparent) {
  WriteState(UIState::World, {UIGroupName::PlayerLevelUI});
  WriteState(UIState::Merge);
  GameUIService& ui = StartUi();
  auto& object = platform::GameObject::Create("Level");
  object.SetActive(false);
  // Built here rather than by MakeGroup because useAlphaFade and hidden must also be set before
  // the group wakes. Starting hidden, it has to reach alpha 1 under World and return to 0 under
  // Merge, whose config marks nothing visible.
  auto& group = object.AddComponent<UIGroup>();
  group.groupName = "PlayerLevelUI";
  group.useAlphaFade = false;
  group.hidden = true;
  object.SetActive(true);
  ui.ApplyUIState(UIState::World);
  Step(30);
  EXPECT_FLOAT_EQ(group.canvasGroup->alpha, 1.0f);
  ui.ApplyUIState(UIState::Merge);
  Step(30);
  EXPECT_FLOAT_EQ(group.canvasGroup->alpha, 0.0f);
}

TEST_F(UiStatesApplyTest, ChangesInOneFrameAreReportedOnceAtTheLateUpdate) {
  GameUIService& ui = StartUi();
  Listen(ui);
  ui.ApplyUIState(UIState::World);
  Step();
  ASSERT_EQ(changes.size(), 1u);
  changes.clear();
  ui.ApplyUIState(UIState::Merge);
  // Two changes in one frame become one report, from the state before the first to the state after
  // the last. World to Merge to World therefore arrives as (World, World) instead of being
  // dropped.
  ui.ApplyUIState(UIState::World);
  EXPECT_TRUE(changes.empty()) << "nothing before the late update";
  Step();
  EXPECT_EQ(changes, (std::vector<std::pair<UIState, UIState>>{{UIState::World, UIState::World}}));
  Step();
  EXPECT_EQ(changes.size(), 1u) << "a quiet frame reports nothing";
}

TEST_F(UiStatesApplyTest, GroupsWithoutAProperNameAreRefusedAndNeverChanged) {
  // Marks no group visible, so a registered group would be hidden by the apply below; staying
  // visible proves the refusal.
  WriteState(UIState::World);
  GameUIService& ui = StartUi();
  for (const char* name : {"", "None"}) {
    SCOPED_TRACE(name);
    ClearLogs();
    UIGroup& group = MakeGroup(name);
    EXPECT_TRUE(Logged(std::string("UiGroup with gameObject -> ") + group.gameObject().name() +
                       " has a wrong GroupName setup"));
    ui.ApplyUIState(UIState::World);
    EXPECT_FALSE(group.IsHidden());
  }
}

TEST_F(UiStatesApplyTest, AConfigMissingGroupsIsLoggedAndStillApplied) {
  Write("resources/UIStates/World.json",
        R"({"uiState": "World", "uiStatePairs": [{"groupName": "PlayerLevelUI", "visible": false}]})");
  // The config is checked while the service starts, so the error is there before a state is
  // applied.
  GameUIService& ui = StartUi();
  EXPECT_TRUE(Logged("Invalid UIState configuration for: World"));
  UIGroup& level = MakeGroup("PlayerLevelUI");
  UIGroup& energy = MakeGroup("EnergyUI");
  ui.ApplyUIState(UIState::World);
  EXPECT_TRUE(level.IsHidden());
  EXPECT_FALSE(energy.IsHidden()) << "a group the config does not list keeps its visibility";
}

TEST_F(UiStatesApplyTest, AConfigThatDoesNotReadIsLoggedWithItsFieldAndTheOthersStayInUse) {
  WriteState(UIState::World);
  // An unknown state name and a number for a group name each spoil just their own file; World's
  // config beside them must still load.
  Write("resources/UIStates/Broken.json", R"({"uiState": "Nowhere", "uiStatePairs": []})");
  Write("resources/UIStates/BadGroup.json",
        R"({"uiState": "Shop", "uiStatePairs": [{"groupName": 13, "visible": true}]})");
  GameUIService& ui = StartUi();
  EXPECT_TRUE(Logged("Broken.json"));
  EXPECT_TRUE(Logged("uiState"));
  EXPECT_TRUE(Logged("UI state config BadGroup: uiStatePairs[0].groupName 13 is no HUD group"));
  // Removes the read errors, so that the last check sees just what the apply logs.
  ClearLogs();
  ui.ApplyUIState(UIState::World);
  EXPECT_FALSE(Logged("not configured")) << "World still read";
}

}  // namespace
}  // namespace hollin::testing
