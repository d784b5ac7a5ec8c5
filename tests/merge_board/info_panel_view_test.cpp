// The board's bottom info panel on a headless engine: its label and fade, its states, the action
// buttons it spawns from the HUD's pool, its countdown and the grill's progress view.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/doobering/doober_targets_manager.h"
#include "economy/doobering/doobering_manager.h"
#include "economy/doobering/resource_doobering_helper.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/pools/game_object_pool.h"
#include "frame/scenes/scene_widgets.h"
#include "frame/signals/signal_bus.h"
#include "merge_board/info_panel/action_button.h"
#include "merge_board/info_panel/action_tool_view.h"
#include "merge_board/info_panel/action_tool_view_builder.h"
#include "merge_board/info_panel/action_tool_view_config.h"
#include "merge_board/info_panel/consumable_charged_generator_info_panel_view.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/items/components/consumable_charged_generator_component.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/testing/engine_fixture.h"
#include "tests/merge_engine/merge_engine_fixtures.h"
#include "ui/links/game_object_linker.h"

namespace hollin {
namespace {

// Drives one ActionToolView on a test canvas by calling its setters directly and reading back
// texts, alpha, geometry and active objects. InfoPanelView holds the config, the button pool and
// the tutorial hook that the view works with, and GrillPanel adds a grill item, its property and
// trackers made by hand. Buttons go from the pool to the view through RegisterNewActionButton and
// return through Clear. Fades and countdowns advance with Step, so the tests reason in frames and
// seconds.
struct TutorialButtons final : ITutorialHook {
  std::vector<platform::SceneComponent*> registered;
  void RegisterButton(platform::SceneComponent& clickable) override { registered.push_back(&clickable); }
  // Erases each entry equal to the pointer, so the list is empty once the registered buttons have
  // been unregistered.
  void UnRegisterButton(platform::SceneComponent& clickable) override { std::erase(registered, &clickable); }
};

// Builds one action record and leaves its other fields at their defaults. The label is the same
// for each type, so a suffix of " now" must give "label now" on the button.
ActionButtonInfo Info(MergeInfoActionType type, std::string linkName) {
  ActionButtonInfo info;
  info.buttonType = type;
  info.buttonLabel = "label";
  info.gameObjectLinkName = std::move(linkName);
  return info;
}

// Sets up a view whose config, pool and tutorial hook are members here. The view and the global
// hook receive plain pointers to them, so the fixture has to keep them alive for as long as they
// are used.
class InfoPanelView : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Pure red and pure green become #FF0000 and #00FF00 in the markup the label test expects.
    config.titleColor = {1, 0, 0, 1};
    config.bodyColor = {0, 1, 0, 1};
    // Only Trash and Skip get a record. That leaves Sell as the type without one for the error
    // test.
    config.actionsInfo = {Info(MergeInfoActionType::Trash, "ActionButton-Trash"),
                          Info(MergeInfoActionType::Skip, "")};
    config.actionButtonTemplate.name = "ActionButton";
    platform::GameObject& root = SceneWidgets::CanvasRoot("Board", 0);
    view = &BuildActionToolView(root.transform(), {1000, 300}, {}, &config);
    // The pool copies its buttons from the view's template, so the view has to be built first.
    pool = std::make_unique<GameObjectPool<ActionButton>>(1, 1, *view->actionButtonTemplate);
    // Subscribed after the pool's construction, so buttons made inside the constructor are not
    // counted. Tests therefore compare two readings of the counter instead of expecting a fixed
    // number.
    pool->OnItemCreated +=
        platform::Delegate<void(ActionButton&)>::FromLambda([this](ActionButton&) { ++made; });
    view->SetButtonPools(pool.get(), nullptr);
    Hook<ITutorialHook>::Set(&tutorial);
  }
  void TearDown() override {
    // The hook is global and points at a member of this fixture, so it must be cleared before the
    // fixture is destroyed.
    Hook<ITutorialHook>::Reset();
    // The countdown test sets this static to 0; without the reset later tests would inherit a
    // stopped clock.
    platform::Time::timeScale = 1;
    EngineFixture::TearDown();
  }

  float Opacity() const { return view->descriptionPanelCanvasGroup->alpha; }
  // Collects each active state object instead of stopping at the first, so that two states shown
  // at once are noticed.
  std::vector<platform::GameObject*> ActiveStateObjects() const {
    std::vector<platform::GameObject*> active;
    for (const auto& behaviour : view->stateBehaviours) {
      if (behaviour->gameObject().activeSelf()) active.push_back(&behaviour->gameObject());
    }
    return active;
  }

  ActionToolViewConfig config;
  ActionToolView* view = nullptr;
  std::unique_ptr<GameObjectPool<ActionButton>> pool;
  int made = 0;
  TutorialButtons tutorial;
};

TEST_F(InfoPanelView, LabelShowsTitleOverDescriptionInTheDesignerColours) {
  view->SetLabels("Two sticks make a branch.", "Stick");
  // Title and description share one text object, joined by a line break. The colours are written
  // without their alpha, and TitleText and DescriptionText give the plain parts back without
  // markup.
  EXPECT_EQ(view->label->text(),
            "<line-height=140%><size=140%><color=#FF0000>Stick</color></size>\n"
            "<color=#00FF00>Two sticks make a branch.</color>");
  EXPECT_EQ(view->TitleText(), "Stick");
  EXPECT_EQ(view->DescriptionText(), "Two sticks make a branch.");
}

TEST_F(InfoPanelView, NewTextsFadeInAfterTwoFramesAndTheSameTextsDoNot) {
  view->SetLabels("desc", "title");
  // The alpha drops inside SetLabels itself, before any frame has passed, so the new text never
  // flashes at full opacity.
  EXPECT_EQ(Opacity(), 0);
  Step(2);
  EXPECT_EQ(Opacity(), 0) << "the fade waits for two frame ends";
  Step(9);  // 0.15 s of the 0.3 s fade
  EXPECT_GT(Opacity(), 0.3f);
  EXPECT_LT(Opacity(), 1);
  // With 9 frames for 0.15 s, these 12 bring the total to 21 frames or 0.35 s, just past the end
  // of the fade.
  Step(12);
  EXPECT_EQ(Opacity(), 1);

  view->SetLabels("desc", "title");
  // Three frames go beyond the two-frame wait, so a fade that had started late would also show up
  // here as an alpha below 1.
  Step(3);
  EXPECT_EQ(Opacity(), 1) << "the same item again keeps its label";

  view->SetLabels("other desc", "other");
  EXPECT_EQ(Opacity(), 0);
  Step(30);
  EXPECT_EQ(Opacity(), 1);

  // The empty state clears the label, so the same texts fade in again afterwards.
  view->SetState(ActionToolView::State::EmptySlot);
  EXPECT_EQ(view->label->text(), "");
  view->SetLabels("other desc", "other");
  EXPECT_EQ(Opacity(), 0);
}

TEST_F(InfoPanelView, EachStateShowsExactlyItsOwnObjects) {
  for (ActionToolViewState state :
       {ActionToolViewState::EmptySlot, ActionToolViewState::RegularItem,
        ActionToolViewState::MilestoneActivityGenerator, ActionToolViewState::ConsumableChargedGenerator}) {
    view->SetState(state);
    const auto active = ActiveStateObjects();
    // Must be an ASSERT, because the next line reads the first element.
    ASSERT_EQ(active.size(), 1u) << static_cast<int>(state);
    EXPECT_EQ(active[0]->GetComponent<ActionToolViewStateBehaviour>()->state, state);
  }
  view->SetState(ActionToolViewState::None);
  EXPECT_TRUE(ActiveStateObjects().empty());
}

TEST_F(InfoPanelView, ButtonsAreSetUpForTheirActionAndResetWhenThePoolTakesThemBack) {
  view->SetLabels("desc", "title");
  // Records the order of the two callbacks, not just that each of them ran.
  std::vector<std::string> calls;
  ActionButton* trash = view->RegisterNewActionButton(
      MergeInfoActionType::Trash, [&] { calls.push_back("action"); }, " now");
  ASSERT_NE(trash, nullptr);
  trash->OnClick += platform::Delegate<void(IClickable&)>::FromLambda([&](IClickable& clicked) {
    EXPECT_EQ(&clicked, trash);
    calls.push_back("OnClick");
  });
  EXPECT_EQ(&trash->transform().parent()->gameObject(), &view->buttonsContainer->gameObject());
  EXPECT_EQ(trash->buttonLabel->text(), "label now");
  EXPECT_TRUE(trash->actionButton->enabled());
  // The pointer is used again after Clear: the pool parks the button and keeps its object, so the
  // emptied link name can still be read.
  auto* linker = trash->GetComponent<GameObjectLinker>();
  ASSERT_NE(linker, nullptr);
  EXPECT_EQ(linker->LinkName, "ActionButton-Trash");
  EXPECT_EQ(tutorial.registered, std::vector<platform::SceneComponent*>{trash});
  trash->actionButton->onClick.Invoke();
  // The button's own OnClick event comes before the registered action, and one click produces
  // exactly one entry of each.
  EXPECT_EQ(calls, (std::vector<std::string>{"OnClick", "action"}));

  // A record without a link name gets no linker.
  ActionButton* skip = view->RegisterNewActionButton(
      MergeInfoActionType::Skip, [] {}, "");
  ASSERT_NE(skip, nullptr);
  EXPECT_EQ(skip->GetComponent<GameObjectLinker>(), nullptr);

  // Returning a button has to undo all that registration did: visibility, tutorial entry, link
  // name, enabled state and listeners. Anything left over would appear on the button's next use.
  view->Clear();
  EXPECT_FALSE(trash->gameObject().activeSelf());
  EXPECT_TRUE(tutorial.registered.empty());
  EXPECT_EQ(linker->LinkName, "");
  EXPECT_FALSE(trash->actionButton->enabled());
  // The earlier click left two entries; they are removed so that any entry after the next click
  // must come from a listener that survived.
  calls.clear();
  trash->actionButton->onClick.Invoke();
  EXPECT_TRUE(calls.empty()) << "a parked button keeps no listener";

  // Warm pools make nothing new for the next refreshes.
  const int before = made;
  for (int refresh = 0; refresh < 3; ++refresh) {
    view->Clear();
    ASSERT_NE(view->RegisterNewActionButton(
                  MergeInfoActionType::Trash, [] {}, ""),
              nullptr);
    ASSERT_NE(view->RegisterNewActionButton(
                  MergeInfoActionType::Skip, [] {}, ""),
              nullptr);
  }
  EXPECT_EQ(made, before);
}

TEST_F(InfoPanelView, TheLabelEndsLeftOfTheButtonsAndShrinksUntilItsTextFits) {
  platform::ui::Text& text = *view->label;
  platform::ui::RectTransform& rect = platform::ui::RectOf(text);
  // Gives the x of two opposite corners, used as the left and right edge. World coordinates make
  // rects under different parents comparable.
  const auto worldSpan = [](const platform::Component& of) {
    std::array<platform::Vector3, 4> corners;
    platform::ui::RectOf(of).GetWorldCorners(corners);
    return std::pair{corners[0].x, corners[2].x};
  };
  // The text is long on purpose: it has to overflow the narrowed label at full font size, or
  // nothing would force the font to shrink.
  view->SetLabels("Bring two of these to the old mill and the miller bakes you bread for the road.",
                  "Traveller's Token");
  // Width, font size and left edge are taken before any button exists; the first two are the
  // values Clear must bring back.
  const float fullWidth = rect.rect().width;
  const float fontSize = text.fontSizeUsed();
  const float labelLeft = worldSpan(text).first;

  for (MergeInfoActionType type : {MergeInfoActionType::Trash, MergeInfoActionType::Skip})
    ASSERT_NE(view->RegisterNewActionButton(
                  type, [] {}, ""),
              nullptr);
  EXPECT_EQ(worldSpan(text).first, labelLeft) << "the label keeps its left edge";
  for (int i = 0; i < view->buttonsContainer->childCount(); ++i) {
    const platform::Transform& button = *view->buttonsContainer->GetChild(i);
    // Inactive children take no room in the layout, so only the shown buttons limit the label.
    if (button.gameObject().activeSelf()) {
      EXPECT_LT(worldSpan(text).second, worldSpan(button).first);
    }
  }
  EXPECT_LT(text.fontSizeUsed(), fontSize);
  // Shrinking stops at the minimum size, and the next check requires that the text fits the height
  // without going below it.
  EXPECT_GE(text.fontSizeUsed(), ActionToolView::LABEL_MIN_FONT_SIZE);
  EXPECT_LE(text.preferredHeight(), rect.rect().height);

  // A countdown's title rewritten every frame keeps the fitted layout.
  view->SetTitle("Traveller's Token 1m 5s");
  EXPECT_LE(text.preferredHeight(), rect.rect().height);

  view->Clear();
  // Exact equality: the layout returns to its starting values, so repeated refreshes cannot narrow
  // the label or shrink its font bit by bit.
  EXPECT_EQ(rect.rect().width, fullWidth);
  EXPECT_EQ(text.fontSizeUsed(), fontSize);
}

// The undo content shows the disposed item's picture beside the text; every other content has none,
// and its text starts where the picture would be instead of leaving a hole.
TEST_F(InfoPanelView, TheLabelStartsRightOfTheIconAndTakesItsPlaceWithoutOne) {
  const auto worldSpan = [](const platform::Component& of) {
    std::array<platform::Vector3, 4> corners;
    platform::ui::RectOf(of).GetWorldCorners(corners);
    return std::pair{corners[0].x, corners[2].x};
  };
  platform::ui::Text& text = *view->label;
  // The icon's rect is measured while its container is inactive as well, which makes it a fixed
  // reference for both layouts.
  const platform::ui::RectTransform& icon = platform::ui::RectOf(view->iconContainer->transform());
  view->SetLabels("Two sticks make a branch.", "Stick");
  const auto withoutIcon = worldSpan(text);
  EXPECT_FALSE(view->iconContainer->activeSelf());
  EXPECT_FLOAT_EQ(withoutIcon.first, worldSpan(icon).first) << "where the icon would be";

  view->SetLabels("Take back the sale of the Stick.", "Undo");
  view->SetIcon("wood_0");
  EXPECT_TRUE(view->iconContainer->activeSelf());
  EXPECT_EQ(view->iconImage->sprite(), "wood_0");
  // Only the left edge may move. The right edge belongs to the button layout, and no button is
  // registered in this test.
  const auto withIcon = worldSpan(text);
  EXPECT_GT(withIcon.first, worldSpan(icon).second) << "right of the icon";
  EXPECT_FLOAT_EQ(withIcon.second, withoutIcon.second) << "the right edge stays";

  view->Clear();
  EXPECT_FALSE(view->iconContainer->activeSelf());
  EXPECT_EQ(worldSpan(text), withoutIcon);
}

TEST_F(InfoPanelView, AMissingActionTypeIsReportedAndTheOtherButtonsStay) {
  ActionButton* trash = view->RegisterNewActionButton(
      MergeInfoActionType::Trash, [] {}, "");
  // Drops earlier messages so that the count below covers the Sell call alone.
  ClearLogs();
  EXPECT_EQ(view->RegisterNewActionButton(
                MergeInfoActionType::Sell, [] {}, "+8"),
            nullptr);
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find(
                "List element Sell is not setup, you can add it in Merge scene ActionToolView component"),
            std::string::npos)
      << loggedErrors()[0];
  EXPECT_TRUE(trash->gameObject().activeSelf());
  // The one lent button is Trash; the failed request must not keep a button out of the pool.
  EXPECT_EQ(pool->LentCount(), 1);
}

TEST_F(InfoPanelView, CountdownRunsOnRealTimeAndStopsWithClear) {
  // Scaled time stands still from here, so a countdown that used it would stay at 90.
  platform::Time::timeScale = 0;
  std::vector<float> left;
  view->Animate([&](float seconds) { left.push_back(seconds); }, 90);
  // 180 steps of 0.25 s are 45 s, which leaves 45 of 90. The tolerance of 0.3 allows for one frame
  // more or less.
  Step(180, 0.25);
  ASSERT_FALSE(left.empty());
  EXPECT_NEAR(left.back(), 45, 0.3);
  // These 181 steps bring the total to 90.25 s. The last report must be exactly 0, not -0.25.
  Step(181, 0.25);
  EXPECT_EQ(left.back(), 0);
  // Equal neighbours are allowed; the remaining time just must not rise.
  for (std::size_t i = 1; i < left.size(); ++i) EXPECT_LE(left[i], left[i - 1]);

  left.clear();
  view->Animate([&](float seconds) { left.push_back(seconds); }, 90);
  Step(4, 0.25);
  view->Clear();
  // Taken after Clear, so a single further callback during the next four steps would change the
  // size.
  const std::size_t reported = left.size();
  Step(4, 0.25);
  EXPECT_EQ(left.size(), reported);
}

class NoFlights final : public IDooberingManager {
 public:
  std::shared_ptr<DooberingOperation> Doober(platform::Transform*, IDooberingTarget*, int,
                                             const IDooberingAgentConfig&) override {
    return nullptr;
  }
};

// Extends the panel fixture with one grill whose fed amount the tests write directly into its
// component. The panel is already in its shown state when a test starts, which matters because a
// hidden panel follows no tracker.
class GrillPanel : public InfoPanelView {
 protected:
  void SetUp() override {
    InfoPanelView::SetUp();
    property = std::make_shared<ConsumableChargedGeneratorProperty>();
    // The first cycle needs 2 and the next one 2 + 1 = 3, hence the "1/2" and "0/3" in the tests.
    property->amountForRechargeCycle = 2;
    property->amountIncreaseForRechargeCycle = 1;
    property->rechargesPerCycle = 2;
    property->consumableSprite.name = "chili_0";
    property->rewardSprite.name = "wood_1";
    auto grill = testing::MakeConfig("grill_0", "grill", 0);
    grill->customItemProperties.push_back(property);
    item = std::make_shared<MergeItem>(grill);
    charge = &item->AddComponent<ConsumableChargedGeneratorComponent>();
    panel = view->consumableChargedGeneratorView.get();
    view->SetState(ActionToolView::State::ConsumableChargedGenerator);
  }
  void TearDown() override {
    // Releases the property's hold on its tracker while the engine still runs and the bus, flights
    // and targets given to it still exist.
    property->DooberingHelper.reset();
    InfoPanelView::TearDown();
  }

  // Each call makes a separate tracker, so comparing pointers is enough to tell which one the
  // panel follows.
  std::shared_ptr<ResourceDooberingHelper> MakeTracker() {
    return std::make_shared<ResourceDooberingHelper>("MergeItem", "grill", nullptr, bus, flights, targets);
  }
  // The bar fills by sliding its filler: x equals minus the full width when empty and minus half
  // the width at 1 of 2.
  float FillerX() const { return panel->progressBarFiller->anchoredPosition().x; }
  float FillerWidth() const { return panel->progressBarFiller->rect().width; }

  SignalBus bus;
  NoFlights flights;
  // Constructed from the bus, so it has to be declared after it.
  DooberTargetsManager targets{bus};
  std::shared_ptr<ConsumableChargedGeneratorProperty> property;
  MergeItemPtr item;
  ConsumableChargedGeneratorComponent* charge = nullptr;
  ConsumableChargedGeneratorInfoPanelView* panel = nullptr;
};

TEST_F(GrillPanel, ShowsTheFedShareOfTheCurrentCycle) {
  charge->consumableAmount = 1;
  panel->Configure(item);
  EXPECT_EQ(panel->nameLabel->text(), "harvest_party_generator_title_grill_0");
  EXPECT_EQ(panel->progressBarLabel->text(), "1/2");
  // With a width of 0 the position checks would compare 0 with 0 and prove nothing.
  ASSERT_GT(FillerWidth(), 0);
  EXPECT_FLOAT_EQ(FillerX(), -0.5f * FillerWidth());

  charge->consumableAmount = 2;  // the first cycle is complete, the second needs 3
  panel->Configure(item);
  // Of the 2 fed, the finished cycle uses up 2, so the bar starts again at 0 of 3.
  EXPECT_EQ(panel->progressBarLabel->text(), "0/3");
  EXPECT_FLOAT_EQ(FillerX(), -FillerWidth());
}

TEST_F(GrillPanel, FollowsTheTrackerThePropertyHoldsNow) {
  auto first = MakeTracker();
  property->DooberingHelper = first;
  panel->Configure(item);
  EXPECT_EQ(panel->FollowedAnimator(), first.get());

  // Items made later attach a new tracker; the next Configure moves over to it.
  auto second = MakeTracker();
  property->DooberingHelper = second;
  panel->Configure(item);
  EXPECT_EQ(panel->FollowedAnimator(), second.get());

  // Changing the component does not redraw the label by itself; the panel reads the amount again
  // when the tracker it follows raises its event.
  charge->consumableAmount = 1;
  first->OnVisualBalanceChanged.Invoke(DooberingOperation(1, 1, 1, nullptr, nullptr));
  EXPECT_EQ(panel->progressBarLabel->text(), "0/2") << "the replaced tracker is no longer heard";
  second->OnVisualBalanceChanged.Invoke(DooberingOperation(2, 1, 1, nullptr, nullptr));
  EXPECT_EQ(panel->progressBarLabel->text(), "1/2");

  // Hidden it listens to nothing; shown again it takes the current tracker.
  view->SetState(ActionToolView::State::EmptySlot);
  EXPECT_EQ(panel->FollowedAnimator(), nullptr);
  auto third = MakeTracker();
  property->DooberingHelper = third;
  // No Configure follows here: the panel still knows its item and takes the tracker from the
  // property when it is shown.
  view->SetState(ActionToolView::State::ConsumableChargedGenerator);
  EXPECT_EQ(panel->FollowedAnimator(), third.get());
}

}  // namespace
}  // namespace hollin
