// The world's mission pins in a test scene: the looks the town's updater gives them, designer
// overrides, taps, the container's keys and the fade a removal completes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/configs/color_value.h"
#include "missions/configs/mission_config.h"
#include "missions/missions_types.h"
#include "missions/model/i_mission.h"
#include "missions/pins/mission_pin_container.h"
#include "missions/pins/mission_pin_key.h"
#include "missions/pins/mission_pin_looks.h"
#include "missions/pins/mission_pin_properties.h"
#include "missions/pins/mission_pin_view.h"
#include "missions/service/mission_group_service.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/transform.h"
#include "tests/missions/missions_test_support.h"
#include "tests/support/game_services_fixture.h"
#include "ui/relays/set_pointer_events.h"

namespace hollin {
namespace {

namespace ui = platform::ui;

// A mission of a config the test owns elsewhere.
class PinMission final : public IMission {
 public:
  // Keeps a pointer to the config, which must therefore outlive the mission. The type is written
  // hollin::MissionConfig because inside this class the plain name means the member function
  // MissionConfig().
  explicit PinMission(const hollin::MissionConfig& config) : config_(&config) {}
  MissionPhase GetMissionPhase() const override { return MissionPhase::Resources; }
  void SetMissionPhase(MissionPhase) override {}
  MissionPhaseState GetMissionPhaseState() const override {
    // Derived from the same flag as IsCompletable(), so the two answers can't contradict each
    // other when a test flips it.
    return completable ? MissionPhaseState::Completable : MissionPhaseState::InProgress;
  }
  void SetMissionPhaseState(MissionPhaseState) override {}
  const IMissionConfig& MissionConfig() const override { return *config_; }
  const std::string& Id() const override { return config_->id; }
  bool ShowMissionWidget() const override { return true; }
  bool MainProgressionMission() const override { return true; }
  bool IsBookmarkedMission() const override { return false; }
  MissionProgress Progress() const override { return {}; }
  bool IsCompletable() const override { return completable; }
  void UpdateMissionProgress() override {}
  std::vector<IMissionObjective*> GetActiveObjectives() const override { return {}; }
  MissionPhase GetNextMissionPhase() const override { return MissionPhase::Completed; }

  // Public so that a test can finish the mission between two looks applied to the same pin.
  bool completable = false;

 private:
  const hollin::MissionConfig* config_;
};

class MissionPins : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    RegisterMissionsTypes();
    platform::GameObject& world = platform::GameObject::Create("World");
    container_ = &world.AddComponent<MissionPinContainer>();
    // The template is set here, before a test can call NewPin, so the pins under test come from
    // the game's own prefab.
    container_->pinTemplate = platform::Prefab::Find(MissionPinView::PREFAB);
  }
  // Returns the existing pin when the key is already taken, so a test that wants two pins must
  // pass two keys.
  MissionPinView& NewPin(int key = 1) { return *container_->AddPin(key, {3, 4, 5}); }
  static bool Shown(const platform::Ptr<platform::GameObject>& part) { return part->activeSelf(); }
  // Single incomplete, single complete, multi incomplete, multi complete, time.
  static std::vector<bool> Parts(const MissionPinView& pin) {
    return {Shown(pin.incompleteTransform), Shown(pin.completeTransform),
            Shown(pin.incompleteMultiStepsTransform), Shown(pin.completeMultiStepsTransform),
            Shown(pin.timeProgressTransform)};
  }
  // Calls the click handler directly, without going through the canvas, so a raycast block can't
  // stop it. A tap that is dropped was refused by the pin itself.
  void Tap(MissionPinView& pin) { pin.pointerEvents->onPointerClick(); }

  MissionPinContainer* container_ = nullptr;
  testing::GraphBuilder build_;
};

TEST_F(MissionPins, AMissionOfAGroupShowsTheMultiStepLookUnlessItsPropertiesForceTheSingleOne) {
  auto [graph, a, b, c] = build_.ForkGraph("c", "c1");
  // Puts four configs from three nodes into one group; the size of four is behind the fill and the
  // scale expected below.
  for (MissionConfig* config : {&a.missionChain->missionConfigs[0], &a.missionChain->missionConfigs[1],
                                &c.missionChain->missionConfigs[0], &b.missionChain->missionConfigs[0]})
    config->AddCustomProperty(std::make_shared<MissionGroupProperties>("bakery"));
  MissionGroupService groups;
  // Runs after the group properties have been added, so that the service finds all four members
  // when it builds the group.
  groups.BuildGroups(graph.GetMissionNodesBfs().ToVector());
  MissionConfig& second = a.missionChain->missionConfigs[1];
  PinMission mission(second);
  MissionPinView& pin = NewPin();

  MissionPinLooks::ApplyRegularLook(pin, mission, &groups);
  EXPECT_EQ(Parts(pin), (std::vector<bool>{false, false, true, false, false}));
  // A quarter is one of the group's four missions: this mission is the second in its chain, so one
  // comes before it.
  EXPECT_FLOAT_EQ(pin.progressFills[0]->fillAmount(), 0.25f);
  // The scale curve is read at the group's size, 4. The next check makes sure that the curve
  // really enlarges the pin there, since a flat curve would satisfy this one as well.
  EXPECT_FLOAT_EQ(pin.root->localScale().x, pin.scaleCurve.Evaluate(4));
  EXPECT_GT(pin.root->localScale().x, 1) << "a group of four makes a larger pin";
  EXPECT_EQ(pin.SortingLayerName(), "Pins");

  auto force = std::make_shared<MissionPinCustomProperties>();
  force->forceSingleMissionDisplay = true;
  second.AddCustomProperty(force);
  mission.completable = true;
  // Applied to the pin that has just shown the multi-step look, so the call must also undo that
  // look: hide its parts, bring the scale back to 1 and change the sorting layer.
  MissionPinLooks::ApplyRegularLook(pin, mission, &groups);
  EXPECT_EQ(Parts(pin), (std::vector<bool>{false, true, false, false, false}));
  EXPECT_FLOAT_EQ(pin.root->localScale().x, 1);
  EXPECT_EQ(pin.SortingLayerName(), "PinsCompleted");
}

TEST_F(MissionPins, ATimeMissionShowsItsCountdownWithTheWiderTapAreaThenTheSingleLookAgain) {
  MissionConfig config;
  config.id = "bake";
  PinMission mission(config);
  MissionPinView& pin = NewPin();
  MissionPinLooks::ApplyTimeLook(pin, 90);
  EXPECT_EQ(Parts(pin), (std::vector<bool>{false, false, false, false, true}));
  EXPECT_FLOAT_EQ(pin.clickInputTransform->sizeDelta().x, pin.timeProgressInputWidth);
  EXPECT_FALSE(pin.label->gameObject().activeSelf());

  mission.completable = true;
  // Reuses the pin that showed the countdown, so the regular look has to hide the time part. A
  // null group service is accepted and leads to the single look.
  MissionPinLooks::ApplyRegularLook(pin, mission, nullptr);
  EXPECT_EQ(Parts(pin), (std::vector<bool>{false, true, false, false, false}));
}

TEST_F(MissionPins, PropertiesOverrideOnlyWhatTheySayAndAnEmptyLabelKeyGivesNoLabel) {
  ColorValue red;
  red.value = {1, 0, 0, 1};
  MissionConfig config;
  config.id = "paint";
  auto custom = std::make_shared<MissionPinCustomProperties>();
  // The colour below is set while its override is off, so red must have no effect; the icon next
  // to it has its override on and must be used.
  custom->overrideColors = false;
  custom->incompleteIconColor = &red;
  custom->overrideIcons = true;
  custom->incompleteSingleIcon = {"house_icon"};
  config.AddCustomProperty(custom);
  PinMission mission(config);
  MissionPinView& pin = NewPin();
  // Green is set before the look is applied and differs from the red in the properties, so the
  // check shows which of the two the pin took.
  pin.incompleteIconColor = {0, 1, 0, 1};

  MissionPinLooks::ApplyRegularLook(pin, mission, nullptr);
  EXPECT_EQ(pin.incompleteIcons[0]->color(), (platform::Color{0, 1, 0, 1})) << "colours not overridden";
  EXPECT_EQ(pin.singleIcons[0]->sprite(), "house_icon");
  EXPECT_FALSE(pin.label->gameObject().activeSelf()) << "an empty key gives no label";

  // The config shares this object, so the edit reaches it without adding the property again;
  // applying the look once more makes it visible.
  custom->labelKey = "pin_label_bakery";
  MissionPinLooks::ApplyRegularLook(pin, mission, nullptr);
  EXPECT_TRUE(pin.label->gameObject().activeSelf());
  EXPECT_EQ(pin.label->text(), "pin_label_bakery");

  MissionPinPropertiesConfig shared;
  shared.completeIconColor = &red;
  shared.completeSingleIcon = {"flag"};
  MissionPinConfigProperties fromConfig;
  // The properties now take their values from a shared config through a raw pointer, so that
  // config must stay alive while they are in use. No override flag is set on this path, and the
  // values still apply.
  fromConfig.config = &shared;
  pin.SetColors(&fromConfig);
  pin.SetIcons(true, &fromConfig);
  EXPECT_EQ(pin.completeIcons[0]->color(), red.value);
  EXPECT_EQ(pin.singleIcons[0]->sprite(), "flag");
}

TEST_F(MissionPins, TapsReachTheListenersOnlyWhileThePinIsInteractable) {
  MissionPinView& pin = NewPin();
  int taps = 0;
  pin.AddOnClick(IClickable::ClickHandler::FromLambda([&taps](IClickable&) { ++taps; }));
  Tap(pin);
  EXPECT_EQ(taps, 1);
  pin.Disable();
  Tap(pin);
  EXPECT_EQ(taps, 1);
  // Disabling also stops the pin from blocking raycasts, besides ignoring taps that reach it.
  EXPECT_FALSE(pin.CanvasGroup()->blocksRaycasts);
  // Enabled again before the listeners are cleared; otherwise the unchanged count would merely
  // repeat that a disabled pin ignores taps, and would say nothing about ResetClick.
  pin.Enable();
  pin.ResetClick();
  Tap(pin);
  EXPECT_EQ(taps, 1);
}

TEST_F(MissionPins, OneKeyHoldsOnePinAndRemovingAFadingPinCompletesItsFadeFirst) {
  EXPECT_FALSE(container_->IsInteractable());
  MissionPinView& pin = NewPin(7);
  // Adding under a key in use returns the same object, not a second pin; the container's size is
  // checked below.
  EXPECT_EQ(&NewPin(7), &pin);
  EXPECT_EQ(pin.transform().position(), (platform::Vector3{3, 4, 5}));
  EXPECT_EQ(container_->GetAllPins().size(), 1u);
  MissionPinView* found = nullptr;
  EXPECT_TRUE(container_->TryGetPin(7, found));
  EXPECT_EQ(found, &pin);

  ui::CanvasGroup& group = *pin.CanvasGroup();
  pin.FadeOut();
  Step(3);
  // A precondition for the rest: if three frames were enough to finish the fade, the alpha of 0
  // after the removal would prove nothing.
  ASSERT_GT(group.alpha, 0);
  container_->RemovePin(7);
  EXPECT_FLOAT_EQ(group.alpha, 0) << "the fade ends before the pin goes";
  // The key is free at once, while the list of all pins is checked after one more frame. The group
  // is read between the two, before that step.
  EXPECT_FALSE(container_->HasPin(7));
  Step();
  EXPECT_TRUE(container_->GetAllPins().empty());
}

TEST_F(MissionPins, APinGrowsWithItsDistanceToTheTarget) {
  MissionPinView& pin = NewPin();
  pin.scaleWithTargetDistance = true;
  platform::GameObject& target = platform::GameObject::Create("Camera");
  pin.Setup(&target.transform(), nullptr);
  // The growth levels off: a straight line through the first two points rises 0.2 per 25 units and
  // would reach 1.24 at distance 80, where 1 is expected.
  for (const auto& [distance, scale] : std::vector<std::pair<float, float>>{{0, 0.6f}, {25, 0.8f}, {80, 1}}) {
    // The offset is taken from scaleTransform, the part whose scale is checked, so the distance is
    // exact wherever the pin stands. The following step lets the pin react to the move.
    target.transform().set_position(pin.scaleTransform->position() + platform::Vector3{0, 0, distance});
    Step();
    EXPECT_NEAR(pin.scaleTransform->localScale().x, scale, 1e-4) << "at " << distance;
  }
}

TEST(MissionPinKeys, TheKeyIsTheFnv1aOfTheIdAndTheSameInEveryRun) {
  // With no bytes to hash, the result is the FNV-1a starting value. It exceeds the largest
  // int32_t, so as a signed key it becomes 2166136261 - 4294967296 = -2128831035; negative keys
  // are normal.
  EXPECT_EQ(MissionPinKey::For(""), static_cast<int32_t>(2166136261u));
  EXPECT_EQ(MissionPinKey::For("a"), static_cast<int32_t>(0xe40c292cu));
  EXPECT_EQ(MissionPinKey::For("intro_01"), MissionPinKey::For(std::string("intro_01")));
  EXPECT_NE(MissionPinKey::For("intro_01"), MissionPinKey::For("intro_02"));
}

}  // namespace
}  // namespace hollin
