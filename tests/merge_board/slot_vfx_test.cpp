/*
 * Plays the slot's visual effects on a fixture view in fixed frames and checks when each one
 * appears, ends and returns to its pool. The tests put an effect into the view's component list,
 * let time pass, then drop it with an empty list or end a drag. The first test runs every effect
 * through the same life cycle from a table that supplies a maker and a test for being stopped. The
 * others look at what is particular to one effect: aiming, a start delay, a random-looking pose,
 * or a burst that waits a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "merge_board/slot_views/vfx/booster_vfx_components.h"
#include "merge_board/slot_views/vfx/lightning_streaks_vfx_component.h"
#include "merge_board/slot_views/vfx/lightning_vfx_component.h"
#include "merge_board/slot_views/vfx/merge_animation_vfx_component.h"
#include "merge_board/slot_views/vfx/time_skip_vfx_component.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/time.h"
#include "platform/particles/particle_system.h"
#include "platform/tween/tween_animation.h"
#include "slot_view_components_fixture.h"

namespace hollin::slot_view_test {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

class SlotVfxTest : public SlotViewComponentsTest {
 protected:
  void SetUp() override {
    SlotViewComponentsTest::SetUp();
    // Each type maps to a template named "Slot" plus the type, as in "SlotTimeSkipVfxComponent".
    // The base SetUp has already built the factory by now, so the factory has to see entries added
    // to config_ after its construction.
    for (const char* type :
         {"MergeAnimationVfxComponent", "LightningVfxComponent", "LightningStreaksVfxComponent",
          "EnergyBoosterVfxComponent", "ElectricityBoosterVfxComponent", "TimeSkipVfxComponent"}) {
      config_.templates.push_back({type, {std::string("Slot") + type}});
    }
  }

  // Replaces the whole list, so whatever the view showed before is dropped by the same call. The
  // refresh does not animate.
  void Show(ASlotViewComponent* component) {
    view_->ComponentsCollection().UpdateComponents({component}, false);
  }
  void Clear() { view_->ComponentsCollection().UpdateComponents({}, false); }
  // Both conditions matter: a component back in its pool is inactive and sits under the pool's
  // parent instead of the item root.
  bool OnSlot(const ASlotViewComponent& component) const {
    return component.gameObject().activeSelf() && component.transform().parent() == &view_->ItemUi();
  }
  // Steps whole frames for about `seconds` of game time.
  void Play(float seconds) { Step(static_cast<int>(std::lround(seconds / FRAME)), FRAME); }
};

bool RootShown(const AVfxComponent& vfx) {
  return vfx.root->activeSelf();
}

// A tween that still runs on an inactive object is not on screen, so it does not count.
bool AnyPlaying(const VfxAnimations& animations) {
  for (const auto& animation : animations) {
    if (animation->gameObject().activeSelf() && animation->tween().IsPlaying()) return true;
  }
  return false;
}

// Hides the concrete effect type behind two functions, so that one loop can run effects that stop
// in different ways.
struct EffectCase {
  const char* name;
  std::function<AVfxComponent*(SlotViewComponentsFactory&)> make;
  // Whether nothing of the effect is on screen.
  std::function<bool(AVfxComponent&)> stopped;
};

// The static_cast holds because a case passes to `stopped` only effects that its own `make`
// created, and those are T.
template <class T>
EffectCase Effect(const char* name, std::function<bool(T&)> stopped) {
  return {name, [](SlotViewComponentsFactory& factory) { return factory.Create<T>(); },
          [stopped](AVfxComponent& vfx) { return stopped(static_cast<T&>(vfx)); }};
}

// What counts as stopped differs: some effects switch their root off, the lightning goes to zero
// alpha, and the boosters stop their shape animations while their root may stay on.
std::vector<EffectCase> AllEffects() {
  return {
      Effect<MergeAnimationVfxComponent>("merge flash", [](auto& vfx) { return !RootShown(vfx); }),
      Effect<LightningVfxComponent>("lightning", [](auto& vfx) { return vfx.canvasGroup->alpha == 0; }),
      Effect<LightningStreaksVfxComponent>("streaks", [](auto& vfx) { return !RootShown(vfx); }),
      Effect<EnergyBoosterVfxComponent>("energy burst",
                                        [](auto& vfx) { return !AnyPlaying(vfx.shapeAnimations); }),
      Effect<ElectricityBoosterVfxComponent>("electricity",
                                             [](auto& vfx) { return !AnyPlaying(vfx.shapeAnimations); }),
      Effect<TimeSkipVfxComponent>("time skip", [](auto& vfx) { return !RootShown(vfx); }),
  };
}

// A refresh that drops an effect lets it play to its end before the component goes back to its pool,
// even when the refresh does not animate; the end of a drag of the slot's item stops it at once.
TEST_F(SlotVfxTest, AnEffectOutlivesARefreshThatDropsItAndStopsAtADragEnd) {
  for (const EffectCase& c : AllEffects()) {
    SCOPED_TRACE(c.name);
    AVfxComponent* vfx = c.make(*factory_);
    ASSERT_NE(vfx, nullptr);
    Show(vfx);
    EXPECT_TRUE(RootShown(*vfx));
    EXPECT_FLOAT_EQ(vfx->VfxEndTime(), platform::Time::time + vfx->duration);
    Play(0.1f);
    Clear();
    EXPECT_TRUE(OnSlot(*vfx)) << "dropped, still playing";
    // Together with the 0.1 s already played this stops two frames short of the end. The four
    // frames after it reach two frames past the end, so the return to the pool is pinned to within
    // two frames on either side.
    Play(vfx->duration - 0.1f - 2 * FRAME);
    EXPECT_TRUE(OnSlot(*vfx));
    EXPECT_TRUE(RootShown(*vfx));
    Play(4 * FRAME);
    EXPECT_FALSE(OnSlot(*vfx)) << "back in its pool once played";

    // The pool lends the same instance again, so the second half also shows that an effect can be
    // replayed after a full run.
    ASSERT_EQ(c.make(*factory_), vfx);
    Show(vfx);
    Play(2 * FRAME);
    view_->ComponentsCollection().DragStarted();
    EXPECT_FALSE(c.stopped(*vfx)) << "a drag start leaves it";
    view_->ComponentsCollection().DragEnded();
    EXPECT_TRUE(c.stopped(*vfx)) << "stopped at the drag's end";
    // Drops the stopped effect and waits out its duration, so that it has left the view before the
    // next case begins.
    Clear();
    Play(vfx->duration);
  }
}

// Streak i is shown and aimed while i is below the number of targets; the rest stay hidden.
TEST_F(SlotVfxTest, TwoTargetsShowAndAimTheFirstTwoStreaks) {
  auto* streaks = factory_->Create<LightningStreaksVfxComponent>();
  // The template may hold more streaks than the test needs. Cutting the list to four keeps the
  // table below complete, with two streaks in use and two spare.
  ASSERT_GE(streaks->lightningStreaks.size(), 4u);
  streaks->lightningStreaks.resize(4);
  platform::GameObject& right = platform::GameObject::Create("Right");
  right.transform().set_position({100, 0, 0});
  platform::GameObject& up = platform::GameObject::Create("Up");
  up.transform().set_position({0, 50, 0});
  // Seen from the item root at the origin, the target at (100, 0) lies at 0 degrees and 100 away,
  // and the one at (0, 50) at 90 degrees and 50 away. Those are the angles and lengths in the
  // table.
  streaks->Setup(&view_->ItemUi(), {&right.transform(), &up.transform()});
  Show(streaks);

  struct Expected {
    bool shown;
    float degrees;
    float length;
  };
  const Expected expected[] = {{true, 0, 100}, {true, 90, 50}, {false, 0, 0}, {false, 0, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE("streak " + std::to_string(i));
    platform::Transform& streak = *streaks->lightningStreaks[i];
    EXPECT_EQ(streak.gameObject().activeSelf(), expected[i].shown);
    // A hidden streak's angle and length are left unchecked.
    if (!expected[i].shown) continue;
    EXPECT_NEAR(streak.localEulerAngles().z, expected[i].degrees, 0.01f);
    EXPECT_NEAR(platform::ui::RectOf(streak.gameObject()).sizeDelta().x, expected[i].length, 0.01f);
  }
}

// The clock turns only after its start delay, and a refresh that drops it keeps it for the rest of the
// effect plus that delay.
TEST_F(SlotVfxTest, ATimeSkipStartDelayDelaysTheClockAndLengthensTheFadeOut) {
  auto* clock = factory_->Create<TimeSkipVfxComponent>();
  clock->startDelay = 0.5f;
  Show(clock);
  // 27 frames, three short of the 0.5 s delay; the next six pass it.
  Play(0.45f);
  EXPECT_FALSE(AnyPlaying(clock->timeSkipAnimations)) << "waiting for its delay";
  Play(0.1f);
  EXPECT_TRUE(AnyPlaying(clock->timeSkipAnimations));

  Clear();  // at 0.55 s of its 0.8 s: 0.25 s left, plus the delay
  // The clock has to stay for 0.25 + 0.5 = 0.75 s after it is dropped. It is still there at 0.7 s
  // and gone at 0.8 s.
  Play(0.7f);
  EXPECT_TRUE(OnSlot(*clock));
  Play(0.1f);
  EXPECT_FALSE(OnSlot(*clock));
  EXPECT_FLOAT_EQ(clock->startDelay, 0) << "reset when it stops";
}

TEST_F(SlotVfxTest, ABoltTurnsByWholeDegreesAndShrinksALittleThenVanishes) {
  auto* bolt = factory_->Create<LightningVfxComponent>();
  Show(bolt);
  const platform::Transform& turned = bolt->canvasGroup->transform();
  // The angle may differ from one showing to the next, so the test asks only that it is a whole
  // number of degrees, and that the scale lies from 0.8 up to, but not including, 1.
  const float degrees = turned.localEulerAngles().z;
  EXPECT_NEAR(degrees, std::round(degrees), 0.01f);
  EXPECT_GE(turned.localScale().x, 0.8f);
  EXPECT_LT(turned.localScale().x, 1.0f);
  Play(bolt->duration / 4);
  EXPECT_GT(bolt->canvasGroup->alpha, 0) << "flickering";
  // Now a quarter past its duration. The bolt was never dropped from the list, so it has vanished
  // by itself.
  Play(bolt->duration);
  EXPECT_EQ(bolt->canvasGroup->alpha, 0);
}

// The boosters' bursts start on the frame after the effect, their particles reset to the start of the
// cycle (the last burst's particles gone); the electricity burst then raises its event.
TEST_F(SlotVfxTest, BoosterBurstsStartOnTheNextFrame) {
  auto* energy = factory_->Create<EnergyBoosterVfxComponent>();
  auto* electricity = factory_->Create<ElectricityBoosterVfxComponent>();
  auto& particles = energy->gameObject().AddComponent<platform::particles::ParticleSystem>();
  // With emission off, the count changes only through Emit and clearing, which makes the exact
  // counts below possible. The three particles stand for leftovers of an earlier burst.
  particles.emission.enabled = false;
  particles.Emit(3);
  energy->rootPfx = &particles;
  int raised = 0;
  electricity->onPlayElectricityAnimation += platform::Delegate<void()>::FromLambda([&raised] { ++raised; });
  // Both effects start in one refresh, yet nothing has happened by the time the call returns: even
  // the old particles are still there.
  view_->ComponentsCollection().UpdateComponents({energy, electricity}, false);
  EXPECT_FALSE(AnyPlaying(energy->shapeAnimations));
  EXPECT_FALSE(AnyPlaying(electricity->shapeAnimations));
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(particles.particleCount(), 3);
  Step(1, FRAME);
  EXPECT_TRUE(AnyPlaying(energy->shapeAnimations));
  EXPECT_TRUE(AnyPlaying(electricity->shapeAnimations));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(particles.particleCount(), 0);
  EXPECT_TRUE(particles.isEmitting()) << "started again";
  particles.Emit(2);
  // Forcing the default state clears living particles at once as well as stopping the system and
  // the animations.
  energy->ForceDefault();
  EXPECT_EQ(particles.particleCount(), 0);
  EXPECT_FALSE(particles.isPlaying());
  EXPECT_FALSE(AnyPlaying(energy->shapeAnimations));
}

}  // namespace
}  // namespace hollin::slot_view_test
