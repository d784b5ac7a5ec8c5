// The toggles of a site shown and hidden by world steps: restoring from the completed missions, applying
// one step, the animation lists each change runs, and the steps and toggles that do not fit.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "missions/configs/mission_config.h"
#include "missions/toggles/state_toggle.h"
#include "missions/toggles/state_toggle_container.h"
#include "missions/toggles/toggling_step.h"
#include "platform/engine/game_object.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

// Builds a container object with four toggles, ids 1, 2, 3 and 7, then checks which objects are
// active after steps are restored or applied. Every toggle's animation lists write into one shared
// log, so a test can compare both what is visible and what was animated. A site step has to be
// added before a restore, because the first one added becomes the default state. Steps and mission
// configs sit behind unique_ptr, so the raw pointers given to the site, the missions and the tests
// stay valid while the vectors grow.
class StateToggles : public testing::GameServicesFixture {
 protected:
  // The container has to exist before AddToggle, which parents each toggle to it, and registration
  // comes last so that it finds all four.
  void SetUp() override {
    GameServicesFixture::SetUp();
    auto& root = platform::GameObject::Create("Site");
    container = &root.AddComponent<StateToggleContainer>();
    container->config = &site;
    for (int id : {1, 2, 3, 7}) AddToggle(id);
    container->RegisterToggles();
  }

  // With track false the toggle stays out of the map, so a second toggle with a taken id does not
  // replace the first one there and Shown keeps reading the first. The lambdas copy id because
  // they run after this call has returned.
  StateToggle& AddToggle(int id, bool track = true) {
    auto& object = platform::GameObject::Create("Toggle" + std::to_string(id), &container->transform());
    auto& toggle = object.AddComponent<StateToggle>();
    toggle.id = id;
    toggle.container = container;
    toggle.onAnimateIntro.Add(platform::Delegate<void()>::FromLambda(
        [this, id] { animations.push_back("intro " + std::to_string(id)); }));
    toggle.onAnimateOutro.Add(platform::Delegate<void()>::FromLambda(
        [this, id] { animations.push_back("outro " + std::to_string(id)); }));
    toggle.onAnimateUpdate.Add(platform::Delegate<void()>::FromLambda(
        [this, id] { animations.push_back("update " + std::to_string(id)); }));
    if (track) toggles[id] = &toggle;
    return toggle;
  }

  // Without another config the step joins the site's list, in call order. With one, the step only
  // points at that config and the site never lists it.
  TogglingStep& Step(std::vector<int> shown, std::vector<int> hidden,
                     StateToggleContainerConfig* of = nullptr) {
    auto& step = *steps.emplace_back(std::make_unique<TogglingStep>());
    step.activeToggleIds = std::move(shown);
    step.inactiveToggleIds = std::move(hidden);
    step.SetConfig(of ? of : &site);
    if (!of) site.steps.push_back(&step);
    return step;
  }

  // A null step gives a completed mission that changes nothing in the world.
  const IMissionConfig* Completed(const TogglingStep* step) {
    auto& config = *configs.emplace_back(std::make_unique<MissionConfig>());
    config.togglingStep = const_cast<TogglingStep*>(step);
    return &config;
  }

  // The map iterates by ascending id, so the result compares directly with a sorted list. It reads
  // each object's own active flag, not that of its parents.
  std::vector<int> Shown() const {
    std::vector<int> ids;
    for (const auto& [id, toggle] : toggles) {
      if (toggle->gameObject().activeSelf()) ids.push_back(id);
    }
    return ids;
  }

  StateToggleContainerConfig site;
  StateToggleContainer* container = nullptr;
  std::map<int, StateToggle*> toggles;
  std::vector<std::unique_ptr<TogglingStep>> steps;
  std::vector<std::unique_ptr<MissionConfig>> configs;
  std::vector<std::string> animations;
};

TEST_F(StateToggles, RestoringShowsWhatTheStepsOfTheCompletedMissionsShow) {
  TogglingStep& ruin = Step({1}, {2, 3});
  TogglingStep& shows7 = Step({7, 2}, {1});
  TogglingStep& hides7 = Step({}, {7});
  EXPECT_EQ(site.DefaultTogglingStep(), &ruin);

  container->RestoreSteps({});
  EXPECT_EQ(Shown(), (std::vector<int>{1}));
  // From 1 shown, this step adds 7 and 2 and hides 1, while 3 stays hidden.
  container->RestoreSteps({Completed(&shows7)});
  EXPECT_EQ(Shown(), (std::vector<int>{2, 7}));
  // The null mission and the mission without a step are passed over. The last step then takes 7
  // away again, which leaves 2.
  container->RestoreSteps({Completed(&shows7), nullptr, Completed(nullptr), Completed(&hides7)});
  EXPECT_EQ(Shown(), (std::vector<int>{2}));
  // Restoring sets the state directly and runs no animation list.
  EXPECT_TRUE(animations.empty());
}

TEST_F(StateToggles, ApplyingWithoutForceLeavesUnmentionedToggles) {
  Step({1}, {});
  TogglingStep& showsThree = Step({3}, {2});
  container->RestoreSteps({});  // only 1 shown
  // No step here mentions 7, so it is switched on by hand to show what happens to a toggle outside
  // both lists.
  toggles[7]->gameObject().SetActive(true);
  // The second argument is the force flag. Without it 1 and 7 keep their state and 3 joins them;
  // with it, below, they are hidden because the step does not show them.
  container->ApplyStep(showsThree, false, false);
  EXPECT_EQ(Shown(), (std::vector<int>{1, 3, 7}));
  container->ApplyStep(showsThree, true, false);
  EXPECT_EQ(Shown(), (std::vector<int>{3}));
}

TEST_F(StateToggles, EachAnimatedChangeRunsItsList) {
  TogglingStep& first = Step({1, 2}, {3});
  toggles[1]->gameObject().SetActive(true);
  toggles[2]->gameObject().SetActive(false);
  toggles[3]->gameObject().SetActive(false);
  container->ApplyStep(first, false, true);
  // 1 was shown already: update; 2 appears: intro; 3 was hidden already: still its outro.
  std::sort(animations.begin(), animations.end());
  // The log is sorted first, so the test does not depend on the order in which the toggles change.
  EXPECT_EQ(animations, (std::vector<std::string>{"intro 2", "outro 3", "update 1"}));
}

TEST_F(StateToggles, AnIdInBothListsEndsShown) {
  TogglingStep& both = Step({2}, {2});
  container->ApplyStep(both, true, false);
  EXPECT_EQ(Shown(), (std::vector<int>{2}));
}

TEST_F(StateToggles, AStepOfAnotherContainerWarnsAndChangesNothing) {
  StateToggleContainerConfig other;
  TogglingStep& foreign = Step({3}, {1}, &other);
  // All four start shown, so a step applied by mistake would be seen: it would hide 1, and with
  // force 2 and 7 as well.
  for (auto& [id, toggle] : toggles) toggle->gameObject().SetActive(true);
  container->ApplyStep(foreign, false, false);
  container->ApplyStep(foreign, true, false);
  EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 7}));
  std::vector<std::string> warnings;
  for (const auto& entry : logs()) {
    if (entry.type == platform::LogType::Warning) warnings.push_back(entry.message);
  }
  // One warning for each of the two calls, so force does not get past the check.
  EXPECT_EQ(warnings, std::vector<std::string>(2, "This step doesn't apply to this container! True"));
}

TEST_F(StateToggles, ASecondToggleWithATakenIdIsLoggedAndLeftOut) {
  StateToggle& twin = AddToggle(2, false);
  container->RegisterToggles();
  // Five toggles now sit under the container, but the map keeps one for each id.
  EXPECT_EQ(container->StateToggles().size(), 4u);
  const auto errors = loggedErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Site"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("2"), std::string::npos) << errors[0];
  // The twin starts hidden, so it would become active if the step for id 2 reached it.
  twin.gameObject().SetActive(false);
  container->ApplyStep(Step({2}, {}), false, false);
  EXPECT_FALSE(twin.gameObject().activeSelf());
}

TEST_F(StateToggles, InactiveTogglesAreMappedAndTheIdDefaultMeansUnassigned) {
  // This is the largest 32-bit signed integer.
  EXPECT_EQ(StateToggle::UNASSIGNED_ID, 2147483647);
  // A hidden toggle must still be registered, or no later step could show it.
  toggles[3]->gameObject().SetActive(false);
  container->RegisterToggles();
  EXPECT_EQ(container->StateToggles().size(), 4u);
  EXPECT_EQ(TogglingStep().focusRadius, 5.0f);
}

}  // namespace
}  // namespace hollin
