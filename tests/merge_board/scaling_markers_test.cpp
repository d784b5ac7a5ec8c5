/*
 * Exercises the markers that scale in and out over an item, by lending them from a factory's pool
 * to a slot view and stepping frames by hand. A marker is created, passed to the view's component
 * collection in a refresh, and dropped by a later refresh with an empty list, after which the pool
 * can lend the same object again. Several tests rely on that reuse and compare pointers to prove
 * it. Drag notifications go through the same collection, so their order relative to a refresh
 * decides what a fading marker does. The last test gives looping faces different delays and
 * compares their poses.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "merge_board/slot_views/markers/combined_consumable_component.h"
#include "merge_board/slot_views/markers/haunted_pumpkin_components.h"
#include "merge_board/slot_views/markers/scaling_markers.h"
#include "merge_board/slot_views/markers/transformer_highlight_component.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "slot_view_components_fixture.h"
#include "ui/animation/looping_animation.h"

namespace hollin::slot_view_test {
namespace {

// Step counts in this file are chosen against the 0.15 s tween: 9 frames last 0.15 s, 10 frames
// 0.167 s and 12 frames 0.2 s, so 10 or more frames carry a tween past its end.
constexpr float FRAME = 1.0f / 60.0f;

class ScalingMarkersTest : public SlotViewComponentsTest {
 protected:
  void SetUp() override {
    SlotViewComponentsTest::SetUp();
    for (const char* type :
         {"RequiresEnergyComponent", "MissionConsumableComponent", "LandmarkMissionConsumableComponent",
          "CombinedConsumableComponent", "TransformerHighlightArrowComponent",
          "TransformerHighlightOverlayComponent", "TransformerHighlightComponent",
          "HauntedPumpkinShadowComponent", "HauntedPumpkinFaceComponent"}) {
      // Maps each component type to a template called "Slot" plus the type, for example
      // "SlotRequiresEnergyComponent". A marker type that a test creates needs its entry in the
      // list above.
      config_.templates.push_back({type, {std::string("Slot") + type}});
    }
  }

  // The collection takes the full list of components the slot should hold, so a list of one shows
  // this marker and the empty list in Clear drops whatever was there.
  void Show(ASlotViewComponent* component, bool animate) {
    view_->ComponentsCollection().UpdateComponents({component}, animate);
  }
  void Clear(bool animate) { view_->ComponentsCollection().UpdateComponents({}, animate); }
  // Reads the x axis of the scaled root alone, so a marker that scaled unevenly in y would go
  // unnoticed here.
  static float Scale(const ScalingBaseComponent& marker) { return marker.ScaledRoot().localScale().x; }
  static float Alpha(const FadingMarkerComponent& marker) { return marker.canvasGroup->alpha; }
  // Lent to the slot: active and under the slot's item root.
  bool OnSlot(const ASlotViewComponent& component) const {
    return component.gameObject().activeSelf() && component.transform().parent() == &view_->ItemUi();
  }
};

// One row of the scale test: how to obtain the marker, and the scale it must have while parked and
// once shown.
struct ScaleCase {
  const char* name;
  std::function<ScalingBaseComponent*(SlotViewComponentsFactory&)> make;
  float hidden;
  float shown;
};

// Builds a row for a marker that needs no setup after creation. Most grow from 0 to 1; the haunted
// pumpkin markers pass 0.6 as their hidden scale.
template <class T>
ScaleCase Plain(const char* name, float hidden = 0, float shown = 1) {
  return {name, [](SlotViewComponentsFactory& factory) { return factory.Create<T>(); }, hidden, shown};
}

// Every marker grows in over the markers' 0.15 s when the refresh animates, shows at once otherwise,
// and shrinks back to its hidden scale before it leaves the slot.
TEST_F(ScalingMarkersTest, MarkersGrowInOverTheTweenAndShrinkBackToTheirHiddenScale) {
  const std::vector<ScaleCase> cases = {
      Plain<RequiresEnergyComponent>("requires energy"),
      Plain<MissionConsumableComponent>("mission consumable"),
      Plain<LandmarkMissionConsumableComponent>("landmark consumable"),
      Plain<CombinedConsumableComponent>("combined consumable"),
      Plain<TransformerHighlightArrowComponent>("transformer arrow"),
      Plain<TransformerHighlightOverlayComponent>("transformer overlay"),
      {"transformer highlight at 1.2",
       [](SlotViewComponentsFactory& factory) {
         auto* highlight = factory.Create<TransformerHighlightComponent>();
         // Setup runs inside the factory function, before the test reads any scale, and again when
         // the marker is borrowed a second time, so both rounds expect 0.8 hidden and 1.2 shown.
         highlight->Setup(1.2f);
         return highlight;
       },
       0.8f, 1.2f},
      Plain<HauntedPumpkinShadowComponent>("haunted shadow", 0.6f),
      Plain<HauntedPumpkinFaceComponent>("haunted face", 0.6f),
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScalingBaseComponent* marker = c.make(*factory_);
    ASSERT_NE(marker, nullptr);
    EXPECT_FLOAT_EQ(marker->tweenDuration, 0.15f);
    EXPECT_FLOAT_EQ(Scale(*marker), c.hidden) << "parked at its hidden scale";

    Show(marker, true);
    // One frame is about a ninth of the tween, so the scale must have left the hidden value
    // without having reached the shown one. The two inequalities also allow an overshoot.
    Step(1, FRAME);
    EXPECT_NE(Scale(*marker), c.hidden) << "growing";
    EXPECT_NE(Scale(*marker), c.shown);
    Step(9, FRAME);  // 0.167 s: the fade-in is over and the spawn has fixed the scale
    EXPECT_FLOAT_EQ(Scale(*marker), c.shown);

    Clear(true);
    // An animated clear must not take the marker away at once: it stays lent while it shrinks, and
    // 10 frames in total are enough for it to leave.
    Step(1, FRAME);
    EXPECT_TRUE(OnSlot(*marker)) << "still shrinking";
    Step(9, FRAME);
    EXPECT_FALSE(OnSlot(*marker)) << "back in its pool";
    EXPECT_FLOAT_EQ(Scale(*marker), c.hidden);

    // Getting the same object back shows that the marker really returned to its pool, and lets the
    // second round start from a reused marker instead of a fresh one.
    ASSERT_EQ(c.make(*factory_), marker) << "the pool lends its last returned marker again";
    Show(marker, false);
    // No frame is stepped between Show and this check, so the scale has to be set within the
    // refresh itself. The clear below is held to the same rule.
    EXPECT_FLOAT_EQ(Scale(*marker), c.shown) << "without animation at once";
    Clear(false);
    EXPECT_FALSE(OnSlot(*marker));
  }
}

TEST_F(ScalingMarkersTest, TheCombinedMarkerShowsTheKindOfMissionThatComesFirst) {
  auto* marker = factory_->Create<CombinedConsumableComponent>();
  ASSERT_NE(marker->icon.get(), nullptr);
  marker->SetLandmarkPriority();
  EXPECT_EQ(marker->icon->sprite(), marker->landmarkTopSprite);
  marker->SetMissionPriority();
  EXPECT_EQ(marker->icon->sprite(), marker->missionTopSprite);
  // Without this the two checks above would also pass if both sprites were the same and the
  // setters did nothing.
  EXPECT_NE(marker->missionTopSprite, marker->landmarkTopSprite);
}

// Like ScaleCase, but typed to the fading base class so that the tests can reach the canvas group
// and the drag state.
struct FadeCase {
  const char* name;
  std::function<FadingMarkerComponent*(SlotViewComponentsFactory&)> make;
};

template <class T>
FadeCase Fading(const char* name) {
  return {name, [](SlotViewComponentsFactory& factory) { return factory.Create<T>(); }};
}

const std::vector<FadeCase>& FadingMarkers() {
  // Built on first use and kept for the whole run, so the returned reference stays valid for the
  // tests that share it.
  static const std::vector<FadeCase> cases = {
      Fading<TransformerHighlightComponent>("transformer highlight"),
      Fading<HauntedPumpkinShadowComponent>("haunted shadow"),
      Fading<HauntedPumpkinFaceComponent>("haunted face"),
  };
  return cases;
}

// A fading marker that a refresh spawns during a drag takes its shown scale but stays transparent until
// the drag ends.
TEST_F(ScalingMarkersTest, AFadingMarkerSpawnedDuringADragStaysTransparentUntilItsEnd) {
  for (const FadeCase& c : FadingMarkers()) {
    SCOPED_TRACE(c.name);
    FadingMarkerComponent* marker = c.make(*factory_);
    ASSERT_NE(marker->canvasGroup.get(), nullptr);
    // Half transparent is neither of the expected results, so the checks for 1 and 0 below can
    // pass only if spawn and despawn write the alpha themselves.
    marker->canvasGroup->alpha = 0.5f;

    Show(marker, false);
    EXPECT_FLOAT_EQ(Alpha(*marker), 1) << "a plain spawn";
    Clear(false);
    EXPECT_FLOAT_EQ(Alpha(*marker), 0) << "a plain despawn";

    ASSERT_EQ(c.make(*factory_), marker);
    // The drag has to start before the refresh; the other way round the marker would spawn
    // normally and then fade out, which is the next test's case.
    view_->ComponentsCollection().DragStarted();
    Show(marker, true);
    Step(12, FRAME);
    EXPECT_TRUE(OnSlot(*marker));
    EXPECT_FLOAT_EQ(Scale(*marker), marker->ToScale().x) << "the shown scale";
    EXPECT_FLOAT_EQ(Alpha(*marker), 0) << "transparent while the item is dragged";
    EXPECT_TRUE(marker->IsBeingDragged());

    // The flag drops immediately, while the alpha needs the following 0.2 s to come back to 1.
    view_->ComponentsCollection().DragEnded();
    EXPECT_FALSE(marker->IsBeingDragged());
    Step(12, FRAME);
    EXPECT_FLOAT_EQ(Alpha(*marker), 1) << "faded in after the drag";
    Clear(false);
    EXPECT_FALSE(OnSlot(*marker));
  }
}

// A drag fades the markers of its item out; when the item lands in another slot the markers leave the
// old one faded and the new slot takes them from the pool: they show there, fully visible.
TEST_F(ScalingMarkersTest, AMarkerFadedOutForADragShowsAgainWhereTheItemLands) {
  for (const FadeCase& c : FadingMarkers()) {
    SCOPED_TRACE(c.name);
    FadingMarkerComponent* marker = c.make(*factory_);
    Show(marker, false);
    view_->ComponentsCollection().DragStarted();
    Step(12, FRAME);
    ASSERT_FLOAT_EQ(Alpha(*marker), 0) << "faded out for the drag";
    // Clearing before DragEnded makes the marker leave its slot while still at alpha 0. Ending the
    // drag first would let it recover in the old slot and the test would prove nothing.
    Clear(false);
    view_->ComponentsCollection().DragEnded();

    auto landing = std::make_unique<FixtureSlotView>();
    ASSERT_EQ(c.make(*factory_), marker) << "the pool lends the parked marker";
    // Runs both ways of spawning on the landing slot. Each pass ends by clearing the slot and
    // borrowing the marker again, so the next pass has it in hand.
    for (bool animate : {false, true}) {
      SCOPED_TRACE(animate ? "animated" : "at once");
      landing->ComponentsCollection().UpdateComponents({marker}, animate);
      Step(12, FRAME);
      EXPECT_FLOAT_EQ(Alpha(*marker), 1);
      EXPECT_FLOAT_EQ(Scale(*marker), marker->ToScale().x);
      landing->ComponentsCollection().UpdateComponents({}, false);
      ASSERT_EQ(c.make(*factory_), marker);
    }
    landing->ComponentsCollection().ClearComponentsImmediately();
  }
}

// The delay the board gives each haunted generator shifts the loops of its face, so two faces side by
// side do not move in step; the same delay moves them alike.
TEST_F(ScalingMarkersTest, TwoHauntedFacesWithDifferentDelaysMoveOutOfStep) {
  struct Face {
    HauntedPumpkinFaceComponent* marker;
    FixtureSlotView* view;
  };
  auto otherView = std::make_unique<FixtureSlotView>();
  auto thirdView = std::make_unique<FixtureSlotView>();
  // Each face gets its own view because a refresh replaces a view's whole list. All three are
  // borrowed before any is returned, so they are three distinct markers.
  const Face faces[] = {{factory_->Create<HauntedPumpkinFaceComponent>(), view_.get()},
                        {factory_->Create<HauntedPumpkinFaceComponent>(), otherView.get()},
                        {factory_->Create<HauntedPumpkinFaceComponent>(), thirdView.get()}};
  // Faces 0 and 1 differ in delay and must differ in pose; faces 1 and 2 share 0.4 and must match.
  const float delays[] = {0, 0.4f, 0.4f};
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(faces[i].marker->loopingAnimations.size(), 2u);
    // The delay is set before the face is shown, so the loops start with it.
    faces[i].marker->Setup(delays[i]);
    faces[i].view->ComponentsCollection().UpdateComponents({faces[i].marker}, false);
  }
  Step(20, FRAME);
  // Turns the first loop's target into text, its height and its horizontal scale. std::to_string
  // keeps six decimals, so smaller differences count as equal.
  auto pose = [](const Face& face) {
    const platform::Transform& moved = *face.marker->loopingAnimations.front()->animationTarget;
    return std::to_string(moved.localPosition().y) + "/" + std::to_string(moved.localScale().x);
  };
  EXPECT_NE(pose(faces[0]), pose(faces[1]));
  EXPECT_EQ(pose(faces[1]), pose(faces[2]));
  // Empties the views while they still exist: the two extra ones are locals and are destroyed when
  // the test returns.
  for (const Face& face : faces) face.view->ComponentsCollection().ClearComponentsImmediately();
}

}  // namespace
}  // namespace hollin::slot_view_test
