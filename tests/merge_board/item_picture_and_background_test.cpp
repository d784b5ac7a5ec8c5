// The item picture and the slot background as the board's modules and drag code drive them, built from
// their real templates.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "merge_board/slot_views/components/background_component.h"
#include "merge_board/slot_views/components/sprite_item_component.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/items/merge_item.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/testing/engine_fixture.h"
#include "ui/effects/thick_outline.h"

namespace hollin {
namespace {

using platform::Color;

// Builds the item picture and the slot background from their prefabs, gives them easily
// distinguished colours and calls them in the orders that refreshes and drags produce. The picture
// tests read sprite, tint, outline, glow and the animated roots; the background tests compare the
// colour on screen with the target colour the component remembers. Tweens advance with Step, so a
// check straight after a call sees what was applied at once, and a check after Settle sees where
// the tween ended.
constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};
// Each pair of these four colours differs by 0.1 or more in some channel, far above the tolerance
// of Near, so no check can mistake one for another.
constexpr Color LOCKED{0.6f, 0.65f, 0.7f, 1};
constexpr Color OUTLINE{1, 1, 0, 1};
constexpr Color OVERRIDE{0, 0.5f, 1, 1};

// Each call makes a new item object with its own config. The id equals the sprite name, so a test
// can compare Sprite() with the name it passed in.
std::shared_ptr<MergeItem> Item(const std::string& sprite) {
  auto config = std::make_shared<MergeItemConfig>();
  config->id = sprite;
  config->itemSprite = {sprite};
  return std::make_shared<MergeItem>(config);
}

// Needs a registered prefab with a T on its root object, since both lookups are dereferenced
// directly.
template <class T>
T& FromTemplate(const char* prefab) {
  platform::GameObject* object = platform::Object::Instantiate(*platform::Prefab::Find(prefab));
  return *object->GetComponent<T>();
}

// Compares red, green and blue with a small tolerance for the rounding of tweens; alpha is not
// compared.
bool Near(Color a, Color b) {
  return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

class ItemPictureTest : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    picture = &FromTemplate<SpriteItemComponent>(SpriteItemComponent::TEMPLATE);
    // Several sprites are needed here: with a single one, all blocked items would look alike and
    // the test of their variety could not succeed.
    picture->blockedItemSprites = {{"blocked_a"}, {"blocked_b"}, {"blocked_c"}, {"blocked_d"}};
    picture->chargingColor = GREY;
    picture->lockedColor = LOCKED;
    picture->defaultHighlightColor = OUTLINE;
    picture->overriddenGeneratorHighlightColor = OVERRIDE;
  }
  Color Outline() const { return picture->highlight->effectColor; }
  Color Tint() const { return picture->itemImage->color(); }

  SpriteItemComponent* picture = nullptr;
};

TEST_F(ItemPictureTest, ABlockedItemKeepsItsPictureOverRefreshesAndItemObjectsDiffer) {
  // This one object is kept through the loop because the choice of picture belongs to the item
  // object, not to its id.
  auto wood = Item("wood_0");
  picture->SetBlocked(*wood);
  const std::string first = picture->Sprite();
  for (int refresh = 0; refresh < 20; ++refresh) {
    // Showing another item in between replaces the sprite, so the blocked picture has to be found
    // again and cannot simply be left over.
    picture->SetItem(*Item("axe_0"));
    picture->SetBlocked(*wood);
    ASSERT_EQ(picture->Sprite(), first) << "refresh " << refresh;
  }
  std::set<std::string> shown;
  for (int i = 0; i < 40; ++i) {
    // The same id in a new object each time: forty objects share four pictures, and at least two
    // different ones must turn up.
    picture->SetBlocked(*Item("wood_0"));
    shown.insert(picture->Sprite());
  }
  EXPECT_GT(shown.size(), 1u) << "every item object drew the same picture";
  EXPECT_TRUE(shown.count(first) || shown.size() == picture->blockedItemSprites.size());

  picture->SetItem(*wood);
  EXPECT_EQ(picture->Sprite(), "wood_0");
}

TEST_F(ItemPictureTest, EveryPictureCallResetsGreyOutlineGlowNudgeAndTheOverride) {
  struct Case {
    const char* name;
    std::function<void(SpriteItemComponent&)> call;
    Color tint;
  };
  auto item = Item("grill_0");
  // The item is captured by reference and has to outlive this table. SetLocked takes no item and
  // is the one call that leaves a tint other than white.
  const std::vector<Case> cases = {
      {"SetItem", [&](SpriteItemComponent& c) { c.SetItem(*item); }, Color::white()},
      {"SetBlocked", [&](SpriteItemComponent& c) { c.SetBlocked(*item); }, Color::white()},
      {"SetLocked", [](SpriteItemComponent& c) { c.SetLocked(); }, LOCKED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives each round the same start, whatever the previous case left behind; the lines after it
    // then switch on everything the call has to reset.
    picture->SetItem(*item);
    picture->SetGrayscale(true);
    EXPECT_FLOAT_EQ(picture->Saturation(), picture->grayscaleSaturation);
    // Greying works in two ways, a lower saturation and the charging colour as tint, so both must
    // be undone.
    EXPECT_TRUE(Near(Tint(), GREY));
    picture->EnableHighlightOverride(false);
    picture->SetGlowHighlight(true, 10);
    picture->PlayNudgeAnimation(3);
    // If no nudge were running here, the later check that it stopped would hold without the call
    // doing anything.
    ASSERT_TRUE(picture->IsNudging());

    c.call(*picture);
    EXPECT_FALSE(picture->IsGrayscale());
    EXPECT_FLOAT_EQ(picture->Saturation(), 1);
    EXPECT_TRUE(Near(Tint(), c.tint));
    EXPECT_FALSE(picture->IsHighlightShown());
    EXPECT_FALSE(picture->IsHighlightOverridden());
    EXPECT_FALSE(picture->IsGlowShown());
    EXPECT_FALSE(picture->IsNudging());
  }
}

TEST_F(ItemPictureTest, TheOverrideOutlineIgnoresTheDefaultOutlineUntilTheNextReset) {
  auto item = Item("grill_0");
  picture->SetItem(*item);
  picture->SetDefaultHighlight(true);
  EXPECT_TRUE(picture->IsHighlightShown());
  EXPECT_TRUE(Near(Outline(), OUTLINE));

  // From here until the next picture call the override owns the outline, and SetDefaultHighlight
  // changes neither its colour nor its visibility.
  picture->EnableHighlightOverride(false);
  picture->SetDefaultHighlight(false);  // the drag preview leaving: ignored
  EXPECT_TRUE(picture->IsHighlightShown());
  EXPECT_TRUE(Near(Outline(), OVERRIDE));
  // The argument picks the colour: false gave the overridden generator colour, true gives
  // defaultColor.
  picture->EnableHighlightOverride(true);
  EXPECT_TRUE(Near(Outline(), picture->defaultColor));

  // A refresh ends the override, so the default outline can be switched on and off again.
  picture->SetItem(*item);
  picture->SetDefaultHighlight(true);
  EXPECT_TRUE(Near(Outline(), OUTLINE));
  picture->SetDefaultHighlight(false);
  EXPECT_FALSE(picture->IsHighlightShown());
}

TEST_F(ItemPictureTest, TheGlowFadesOutOverTheFadeDistance) {
  struct Case {
    bool on;
    float distance;
    float alpha;
  };
  // The alphas in the table are worked out for 80: 1 - 20/80 = 0.75 at distance 20, 0 at 80, and
  // still 0 rather than negative at 200.
  ASSERT_FLOAT_EQ(picture->glowFadeDistance, 80);
  for (const Case& c :
       std::vector<Case>{{true, 0, 1}, {true, 20, 0.75f}, {true, 80, 0}, {true, 200, 0}, {false, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << c.on << " at " << c.distance);
    picture->SetGlowHighlight(c.on, c.distance);
    // Shown and visible are separate: at 80 and beyond the glow counts as shown although its alpha
    // is 0.
    EXPECT_EQ(picture->IsGlowShown(), c.on);
    EXPECT_NEAR(picture->GlowAlpha(), c.alpha, 1e-5f);
  }
}

TEST_F(ItemPictureTest, ANudgeOfTwoPunchesTwiceWithAPauseAfterEach) {
  picture->nudgeReminderSpan = 2;
  picture->PlayNudgeAnimation(2);
  // The z part of the rotation is 0 at rest. The absolute value is taken because a punch swings to
  // both sides.
  auto angle = [&] { return std::abs(picture->animationsRoot->localRotation().z); };
  // Frames of 0.05 s: a punch of 0.5 s, then 2 s of rest, twice.
  std::vector<bool> turned;
  // 110 frames are 5.5 s, while two rounds of 0.5 s plus 2 s take 5 s, so the nudge ends inside
  // the loop.
  for (int frame = 0; frame < 110; ++frame) {
    Step(1, 0.05);
    turned.push_back(angle() > 1e-4f);
  }
  // The range excludes its end, so (0, 10) covers frames 0 to 9, the first half second.
  auto anyTurned = [&](int from, int to) {
    for (int i = from; i < to; ++i)
      if (turned[i]) return true;
    return false;
  };
  EXPECT_TRUE(anyTurned(0, 10));
  // The second punch runs from 2.5 s to 3 s, frames 50 to 59. Frames 10, 49 and 60 lie on the
  // borders between punch and rest and are left out, since rounding may put them on either side.
  EXPECT_FALSE(anyTurned(11, 49));
  EXPECT_TRUE(anyTurned(50, 60));
  EXPECT_FALSE(anyTurned(61, 99));
  EXPECT_FALSE(picture->IsNudging());
}

TEST_F(ItemPictureTest, TheItemRootPunchStartsLaterFartherAwayAndEndsAtRest) {
  auto& root = platform::GameObject::Create("ItemRoot").transform();
  root.set_position({540, 0, 0});  // half the default screen width from the origin: delay 0.5 x 0.2 s
  int started = 0;
  picture->PlayPunchItemRoot(root, {0, 0, 0}, [&] { ++started; });
  // 0.05 s is still within the delay of 0.1 s, so neither the callback nor any movement may have
  // happened; the next two frames reach 0.15 s.
  Step(1, 0.05);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(root.localPosition().x, 540);
  Step(2, 0.05);
  EXPECT_EQ(started, 1);
  float farthest = 0;
  // Short frames of 0.01 s, so that the farthest point of the punch is not stepped over.
  for (int frame = 0; frame < 20; ++frame) {
    Step(1, 0.01);
    farthest = std::max(farthest, root.localPosition().x);
    EXPECT_EQ(root.localPosition().y, 0) << "only along the line from the origin";
  }
  EXPECT_GT(farthest, 545) << "punched away from the origin";
  Step(10, 0.05);
  // The root started at 540 but comes to rest at local zero: the animation also brings the item
  // home to its slot.
  EXPECT_EQ(root.localPosition(), platform::Vector3::zero()) << "back at the slot's origin";

  root.set_localPosition({0, 300, 0});
  picture->PlayPunchItemRoot(root, {0, 0, 0}, nullptr);
  Step(3, 0.05);
  picture->PlayPunchItemRoot(root, {0, 0, 0}, nullptr);  // the running punch is stopped first
  // Checked without a Step in between, so the second call itself must put the root at rest instead
  // of starting from wherever the first punch had moved it.
  EXPECT_EQ(root.localPosition(), platform::Vector3::zero());
}

TEST_F(ItemPictureTest, DragDespawnAndForceDefaultPutTheAnimatedRootAtRest) {
  // The three calls share one signature, so a member pointer can run the same check on each. Each
  // has to stop scale, position and nudge animations together.
  for (auto stop : {&SpriteItemComponent::OnDragStarted, &SpriteItemComponent::OnDespawn,
                    &SpriteItemComponent::ForceDefault}) {
    picture->PlayPunchScaleAnimation();
    picture->PlayPunchPositionAnimation();
    picture->PlayNudgeAnimation(1);
    // 0.16 s is well inside the 0.5 s of a nudge punch, so the stop hits an animation that is
    // still running.
    Step(8, 0.02);
    (picture->*stop)();
    EXPECT_FALSE(picture->IsNudging());
    // Extra frames after the stop: a tween that was still alive would move the root away from rest
    // again.
    Step(5, 0.02);
    EXPECT_EQ(picture->animationsRoot->localScale(), platform::Vector3::one());
    EXPECT_EQ(picture->animationsRoot->anchoredPosition(), platform::Vector2::zero());
  }
}

class SlotBackgroundTest : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    background = &FromTemplate<BackgroundComponent>(BackgroundComponent::TEMPLATE);
    background->defaultColor = {0.9f, 0.9f, 0.8f, 1};
    background->blockedColor = {0.4f, 0.4f, 0.4f, 1};
    background->lockedColor = {0.6f, 0.6f, 0.7f, 1};
    background->chargedColor = {0.5f, 0.8f, 0.5f, 1};
    background->passiveChargedColor = {0.4f, 0.7f, 0.7f, 1};
    background->completableColor = {0.9f, 0.7f, 0.3f, 1};
    // Comes after the colours are assigned, so that the spawn already works with the test's
    // values.
    background->OnSpawn();
  }
  // Past the colour tween.
  void Settle() { Step(20, 0.02); }

  BackgroundComponent* background = nullptr;
};

TEST_F(SlotBackgroundTest, EachStateCallTweensToItsColourAndSetsStripesAndShine) {
  const Color custom{0.1f, 0.2f, 0.9f, 1};
  struct Case {
    const char* name;
    std::function<void(BackgroundComponent&)> call;
    // A pointer to member lets the table name the component's own colour and read it when the case
    // runs.
    Color BackgroundComponent::*colour;  // null: `custom`
    bool stripes;
    bool shine;
  };
  const std::vector<Case> cases = {
      {"default", [](auto& b) { b.SetDefault(); }, &BackgroundComponent::defaultColor, false, false},
      {"blocked", [](auto& b) { b.SetBlocked(); }, &BackgroundComponent::blockedColor, false, false},
      {"locked", [](auto& b) { b.SetLocked(); }, &BackgroundComponent::lockedColor, false, false},
      {"active", [](auto& b) { b.SetActiveGenerator(); }, &BackgroundComponent::chargedColor, false, true},
      {"passive", [](auto& b) { b.SetPassiveGenerator(); }, &BackgroundComponent::passiveChargedColor, false,
       true},
      {"both", [](auto& b) { b.SetActiveAndPassiveGenerator(); }, &BackgroundComponent::chargedColor, true,
       true},
      {"completable", [](auto& b) { b.SetCompletable(); }, &BackgroundComponent::completableColor, false,
       false},
      {"custom", [&](auto& b) { b.SetCustomColor(custom); }, nullptr, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    background->SetActiveAndPassiveGenerator();  // stripes and shine on before each call
    Settle();
    c.call(*background);
    Settle();
    const Color expected = c.colour ? background->*c.colour : custom;
    EXPECT_TRUE(Near(background->CurrentColor(), expected));
    // The shown colour and the remembered target agree once a tween has ended; they differ during
    // a drag, as the next test shows.
    EXPECT_TRUE(Near(background->MainTargetColor(), expected));
    EXPECT_EQ(background->AreStripesShown(), c.stripes);
    EXPECT_EQ(background->StripesEnabled(), c.stripes);
    EXPECT_EQ(background->IsShineShown(), c.shine);
  }
}

TEST_F(SlotBackgroundTest, ADragShowsTheDefaultIgnoresTweenedCallsAndRestoresTheStateAfterwards) {
  background->SetActiveAndPassiveGenerator();
  Settle();
  background->OnDragStarted();
  Settle();
  EXPECT_TRUE(Near(background->CurrentColor(), background->defaultColor));
  EXPECT_FALSE(background->IsShineShown());
  EXPECT_FALSE(background->AreStripesShown());

  // These calls change neither the shown colour nor the remembered target, which stays on the
  // charged colour from before the drag.
  background->SetCompletable();  // a refresh during the drag
  background->SetCustomColor({0, 0, 0, 1});
  Settle();
  EXPECT_TRUE(Near(background->CurrentColor(), background->defaultColor));
  EXPECT_TRUE(Near(background->MainTargetColor(), background->chargedColor));

  background->OnDragEnded();
  Settle();
  EXPECT_TRUE(Near(background->CurrentColor(), background->chargedColor));
  EXPECT_TRUE(background->AreStripesShown());
  EXPECT_TRUE(background->IsShineShown()) << "dropped back on its own slot: the shine returns";
}

TEST_F(SlotBackgroundTest, AForcedColourDuringADragAppliesAtOnceAndBecomesTheTarget) {
  for (bool locked : {true, false}) {
    SCOPED_TRACE(locked ? "SetLocked" : "ForceDefault");
    // Both rounds use the same component, so a new spawn removes the colour forced in the round
    // before.
    background->OnSpawn();
    background->SetActiveGenerator();
    Settle();
    background->OnDragStarted();
    // SetLocked and ForceDefault act during a drag, unlike the tweened calls. They also replace
    // the target, so the end of the drag keeps their colour instead of returning to the charged
    // one.
    if (locked) {
      background->SetLocked();
    } else {
      background->ForceDefault();
    }
    const Color expected = locked ? background->lockedColor : background->defaultColor;
    EXPECT_TRUE(Near(background->CurrentColor(), expected)) << "no tween";
    background->OnDragEnded();
    Settle();
    EXPECT_TRUE(Near(background->CurrentColor(), expected));
    // The active generator set before the drag had a shine; its return would mean the old state
    // had been restored.
    EXPECT_FALSE(background->IsShineShown());
  }
}

TEST_F(SlotBackgroundTest, ForceTargetStateJumpsToTheTargetAndAFadeOutEndsOnTheDefault) {
  background->SetBlocked();
  // No frame has passed since SetBlocked, so its tween has hardly begun and the jump has to finish
  // it.
  background->ForceTargetState();
  EXPECT_TRUE(Near(background->CurrentColor(), background->blockedColor));
  // The return value tells the caller how long the fade takes; Settle then runs 20 steps of 0.02
  // s, or 0.4 s, to get past it.
  EXPECT_FLOAT_EQ(background->OnFadeOut(), background->duration);
  Settle();
  EXPECT_TRUE(Near(background->CurrentColor(), background->defaultColor));
}

}  // namespace
}  // namespace hollin
