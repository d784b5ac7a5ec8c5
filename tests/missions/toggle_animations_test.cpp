// The animations a site's toggles play as they are shown and hidden: where each one starts and ends,
// when the object is visible, the per-object delays, spawning, the sinking depth and the property
// fades that leave the renderers' other values alone; and the designed assets of the town's sites.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "missions/toggles/animate_property_block_float.h"
#include "missions/toggles/dust_puff_effect.h"
#include "missions/toggles/local_move.h"
#include "missions/toggles/scale.h"
#include "missions/toggles/spawn.h"
#include "missions/toggles/state_toggle.h"
#include "missions/toggles/toggle_animation.h"
#include "missions/toggles/vertical_move.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/delegate.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/math/bounds.h"
#include "platform/engine/object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/ptr.h"
#include "platform/engine/time.h"
#include "platform/particles/particle_system.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "tests/missions/real_content_fixture.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;
using platform::render::MaterialPropertyBlock;
using platform::render::MeshRenderer;
using Type = ToggleAnimationBase::Type;

// Plays toggle animations on objects built in each test, steps whole frames, then reads
// transforms, visibility and property values. Many tests go through Animated, which wires a
// StateToggle's events to a ToggleAnimation, so that a Set call travels through the toggle to the
// lists; others call PlayIntro or an animation's own Execute to leave out the earlier stages.
// Objects spawned from the test prefab are collected in a shared list that SetUp empties. The
// content tests at the end look up configured assets by name and check their values or play them.
constexpr double FRAME = 0.05;

// The puffs built, newest last.
std::vector<platform::Ptr<GameObject>> puffs;

// A Spawn hands nothing back to the test, so the builder itself records each object it makes; the
// list's size is then the number of spawns.
GameObject& BuildPuff(Transform* parent) {
  GameObject& puff = GameObject::Create("Puff", parent);
  puffs.emplace_back(&puff);
  return puff;
}
// The registered name must match the text the spawn tests put in prefab.name, or the spawn logs an
// error and builds nothing.
PLATFORM_PREFAB("ToggleAnimationsTestPuff", &BuildPuff);

class ToggleAnimations : public testing::GameServicesFixture {
 protected:
  // The list of puffs lives at namespace scope and outlasts a test, so without the clear a count
  // of 1 could include objects from an earlier test.
  void SetUp() override {
    GameServicesFixture::SetUp();
    puffs.clear();
  }

  // A toggle whose animated changes play the given lists, as a site's builder wires them.
  ToggleAnimation& Animated(GameObject& object, std::vector<ToggleAnimationBase*> intros,
                            std::vector<ToggleAnimationBase*> outros) {
    // Remembered so that an object the test hid beforehand stays hidden after wiring, and its
    // first Set(true, true) is a real appearance.
    const bool wasActive = object.activeSelf();
    object.SetActive(false);  // the lists are filled before the component wakes, as in a builder
    auto& animation = object.AddComponent<ToggleAnimation>();
    animation.intros = std::move(intros);
    animation.outros = std::move(outros);
    auto& toggle = object.AddComponent<StateToggle>();
    // The lambda holds the component by reference, which is valid as long as the animation lives;
    // it sits on the same object as the toggle that calls it.
    toggle.onAnimateIntro.Add(
        platform::Delegate<void()>::FromLambda([&animation] { animation.PlayIntro(); }));
    toggle.onAnimateOutro.Add(
        platform::Delegate<void()>::FromLambda([&animation] { animation.PlayOutro(); }));
    // For an object that was active, this is where the filled component wakes, so anything an
    // animation does at creation has already happened when Animated returns.
    object.SetActive(wasActive);
    return animation;
  }

  // Only the bounds are set, as no geometry is needed. The top of a mesh is center.y + size.y / 2:
  // a center at 2.5 with a size of 1 reaches 3.
  MeshRenderer& AddMesh(GameObject& object, Vector3 center, Vector3 size) {
    auto mesh = std::make_shared<platform::render::Mesh>();
    mesh->set_bounds(platform::Bounds(center, size));
    object.AddComponent<platform::render::MeshFilter>().sharedMesh = mesh;
    return object.AddComponent<MeshRenderer>();
  }

  // Reads the value from the renderer's own property block, which is where a fade writes, and not
  // from a material.
  static float Float(const MeshRenderer& renderer, const char* name) {
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    return block.GetFloat(platform::render::Shader::PropertyToID(name));
  }

  // Seconds, in frames of FRAME.
  void Run(double seconds) { Step(static_cast<int>(seconds / FRAME + 0.5), FRAME); }
};

// Tweened floats need a tolerance, applied to each axis separately. A failure is reported at these
// lines and not at the caller's, so loops that use this helper add a trace to tell which round
// failed.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(ToggleAnimations, AnIntroMoveEndsAtTheOriginWhateverItsTargetAndAnOutroAtItsTarget) {
  LocalMove intro;
  intro.delay = {0, 0};
  intro.fromPosition = {0, -3, 0};
  intro.toPosition = {5, 5, 5};
  LocalMove outro;
  outro.type = Type::Outro;
  outro.delay = {0, 0};
  outro.toPosition = {4, 0, 0};
  GameObject& object = GameObject::Create("House");
  object.SetActive(false);
  object.transform().set_localPosition({9, 9, 9});
  Animated(object, {&intro}, {&outro});

  object.GetComponent<StateToggle>()->Set(true, true);
  // No frame has run yet: with a zero delay the start position is applied inside Set itself,
  // replacing the 9, 9, 9 the object was placed at.
  ExpectNear(object.transform().localPosition(), {0, -3, 0});
  Run(0.5);
  ExpectNear(object.transform().localPosition(), {0, 0, 0});

  object.GetComponent<StateToggle>()->Set(false, true);
  ExpectNear(object.transform().localPosition(), {0, 0, 0});
  Run(0.5);
  // Unlike a vertical outro, which puts the object back, this one leaves the hidden object at its
  // target.
  ExpectNear(object.transform().localPosition(), {4, 0, 0});
  EXPECT_FALSE(object.activeSelf());
}

// Every kind of outro on an object the toggle has just hidden: shown while it plays, hidden after.
TEST_F(ToggleAnimations, AnOutroShowsTheObjectTheToggleJustHidUntilItsTweenEnds) {
  LocalMove move;
  Scale scale;
  VerticalMove sink;
  AnimatePropertyBlockFloat fade;
  fade.delay = 0;
  fade.propertyID = "_Dissolve";
  const std::vector<std::pair<std::string, ToggleAnimationBase*>> cases = {
      {"LocalMove", &move}, {"Scale", &scale}, {"VerticalMove", &sink}, {"AnimatePropertyBlockFloat", &fade}};
  // Durations are left at their defaults. The checks below need each of the four to be still
  // playing at 0.3 s and finished by 0.45 s, so changing a default duration can break this test.
  move.type = scale.type = sink.type = fade.type = Type::Outro;
  move.delay = scale.delay = sink.delay = Vector2(0, 0);
  for (const auto& [name, animation] : cases) {
    SCOPED_TRACE(name);
    GameObject& object = GameObject::Create(name);
    Animated(object, {}, {animation});
    object.GetComponent<StateToggle>()->Set(false, true);
    EXPECT_TRUE(object.activeSelf());
    Run(0.3);
    EXPECT_TRUE(object.activeSelf());
    Run(0.15);
    EXPECT_FALSE(object.activeSelf());
  }
}

TEST_F(ToggleAnimations, ThePerObjectDelayIsFixedForOneObjectAndExactForAnEqualPair) {
  GameObject& first = GameObject::Create("First");
  GameObject& second = GameObject::Create("Second");
  // Over the range 0 to 1 the delay equals the object's own share of the range, which the checks
  // below reuse.
  const float delay = ToggleAnimationBase::PerObjectDelay({0, 1}, first);
  EXPECT_GE(delay, 0);
  EXPECT_LE(delay, 1);
  EXPECT_EQ(ToggleAnimationBase::PerObjectDelay({0, 1}, first), delay);
  EXPECT_NE(ToggleAnimationBase::PerObjectDelay({0, 1}, second), delay);
  // The share belongs to the object, not to the range: an object that gets 0.25 from {0, 1} gets 2
  // + 2 * 0.25 = 2.5 from {2, 4}.
  EXPECT_NEAR(ToggleAnimationBase::PerObjectDelay({2, 4}, first), 2 + 2 * delay, 1e-5f);
  // Compared exactly, since an equal pair must give its value back without rounding. Tests and
  // assets rely on this to get a fixed wait.
  EXPECT_EQ(ToggleAnimationBase::PerObjectDelay({0.7f, 0.7f}, first), 0.7f);
  EXPECT_EQ(ToggleAnimationBase::PerObjectDelay({0.7f, 0.7f}, second), 0.7f);
}

TEST_F(ToggleAnimations, ThePlayWaitsThePerObjectDelayPlusTheListsDelay) {
  Scale grow;
  // An equal pair takes the per-object spread out, so the whole wait is exactly 0.5 + 0.3 = 0.8 s.
  grow.delay = {0.5f, 0.5f};
  grow.duration = 0.2f;
  grow.easing = platform::tween::Ease::Linear;
  GameObject& object = GameObject::Create("Tree");
  ToggleAnimation& animation = Animated(object, {&grow}, {});
  animation.introDelayDuration = 0.3f;
  animation.PlayIntro();
  Run(0.75);
  // At 0.75 s the growth has not begun, yet the start scale already applies; otherwise the tree
  // would stand at full size during its wait.
  ExpectNear(object.transform().localScale(), {0, 0, 0});
  // This reaches 1.05 s, just past the end at 0.8 + 0.2 = 1 s.
  Run(0.3);
  ExpectNear(object.transform().localScale(), {1, 1, 1});
}

TEST_F(ToggleAnimations, ChildScalesHideTheRootOnTheUnscaledClockAndALaterIntroShowsThemAgain) {
  Scale shrink;
  shrink.type = Type::Outro;
  shrink.applyToAllChildren = true;
  // Each child draws its own wait from this range, so the root has to outlast the longest possible
  // one, 0.2 s, whatever the children really drew.
  shrink.delay = {0, 0.2f};
  shrink.duration = 0.3f;
  GameObject& root = GameObject::Create("Fence");
  GameObject& left = GameObject::Create("Left", &root.transform());
  GameObject& right = GameObject::Create("Right", &root.transform());
  shrink.Execute(root.transform(), 0.1f);

  // Frozen game time: the children do not shrink, yet the root goes after 0.3 + 0.2 + 0.1 real seconds.
  platform::Time::timeScale = 0;
  Run(0.55);
  EXPECT_TRUE(root.activeSelf());
  Run(0.1);
  EXPECT_FALSE(root.activeSelf());
  // activeSelf tells only the child's own flag, so it stays true below a hidden root; the child
  // clears it when its own tween ends.
  EXPECT_TRUE(left.activeSelf());

  // The time scale is global. Once it is back to 1, the children finish shrinking although their
  // root is already hidden.
  platform::Time::timeScale = 1;
  Run(1);
  EXPECT_FALSE(left.activeSelf());
  EXPECT_FALSE(right.activeSelf());
  ExpectNear(left.transform().localScale(), {0, 0, 0});

  Scale grow;
  grow.applyToAllChildren = true;
  grow.delay = {0, 0};
  // Execute is called without a toggle here, so the test shows the root itself. The intro has to
  // show the children, which the outro hid one by one.
  root.SetActive(true);
  grow.Execute(root.transform(), 0);
  Run(0.5);
  EXPECT_TRUE(left.activeSelf());
  EXPECT_TRUE(right.activeSelf());
  ExpectNear(right.transform().localScale(), {1, 1, 1});
}

TEST_F(ToggleAnimations, ASpawnOnInitSpawnsOnceAtCreationAndNeverOnPlay) {
  Spawn spawn;
  spawn.prefab.name = "ToggleAnimationsTestPuff";
  spawn.applyOnInit = true;
  spawn.useParenting = true;
  GameObject& site = GameObject::Create("Site");
  // The flags must be set before this call, because the spawn happens while the component wakes
  // inside it.
  ToggleAnimation& animation = Animated(site, {&spawn}, {});
  ASSERT_EQ(puffs.size(), 1u);
  EXPECT_EQ(puffs.front()->transform().parent(), &site.transform());
  // Both directions are played and given ample time, so a spawn that was merely delayed would show
  // up in the count as well.
  animation.PlayIntro();
  animation.PlayOutro();
  Run(2);
  EXPECT_EQ(puffs.size(), 1u);
}

TEST_F(ToggleAnimations, ASpawnOnPlayWaitsItsDelayAndTakesTheRootsPlaceTurnAndSize) {
  Spawn spawn;
  spawn.prefab.name = "ToggleAnimationsTestPuff";
  spawn.delay = {0.2f, 0.2f};
  spawn.size = 0.5f;
  spawn.inheritRotation = true;
  spawn.inheritSize = true;
  GameObject& site = GameObject::Create("Site");
  site.transform().set_position({1, 2, 3});
  site.transform().set_localEulerAngles({0, 90, 0});
  site.transform().set_localScale({2, 4, 2});
  // The waits add up to 0.2 + 0.1 = 0.3 s: nothing at 0.25 s, one puff at 0.35 s.
  spawn.Execute(site.transform(), 0.1f);
  Run(0.25);
  EXPECT_TRUE(puffs.empty());
  Run(0.1);
  ASSERT_EQ(puffs.size(), 1u);
  GameObject* puff = puffs.front().get();
  ASSERT_NE(puff, nullptr);
  // Parenting was not asked for, so the puff stands free in the scene and its local scale is also
  // its full size.
  EXPECT_EQ(puff->transform().parent(), nullptr);
  ExpectNear(puff->transform().position(), {1, 2, 3});
  ExpectNear(puff->transform().eulerAngles(), {0, 90, 0});
  // The inherited scale is multiplied by size on each axis: 2, 4, 2 times 0.5 gives 1, 2, 1.
  ExpectNear(puff->transform().localScale(), {1, 2, 1});

  Spawn missing;
  missing.set_name("DustPuff");
  missing.prefab.name = "NoSuchPuff";
  missing.delay = {0, 0};
  missing.Execute(site.transform(), 0);
  // The whole log is compared, so this also shows that the spawn above logged nothing. With no
  // delay the error appears in the same call, without a frame passing.
  EXPECT_EQ(loggedErrors(),
            std::vector<std::string>{"Spawn DustPuff: field prefab names no prefab \"NoSuchPuff\""});
}

TEST_F(ToggleAnimations, AVerticalMoveSinksByTheTopOfTheActiveMeshesElseTheFallbackHeight) {
  VerticalMove rise;
  rise.delay = {0, 0};
  rise.fallbackHeight = 2;
  GameObject& bare = GameObject::Create("Bare");
  bare.transform().set_localPosition({1, 0, 1});
  EXPECT_FLOAT_EQ(rise.Height(bare.transform()), 2);

  GameObject& house = GameObject::Create("House");
  AddMesh(house, {0, 1, 0}, {2, 2, 2});                                                 // top 2
  AddMesh(GameObject::Create("Chimney", &house.transform()), {0, 2.5f, 0}, {1, 1, 1});  // top 3
  GameObject& hidden = GameObject::Create("Flag", &house.transform());
  AddMesh(hidden, {0, 9, 0}, {1, 1, 1});
  // Its top would be 9.5 and would decide the height if inactive meshes counted.
  hidden.SetActive(false);
  // The highest active top is 3, and 0.1 is added so that the object sinks fully out of sight. The
  // fallback height above is used as it is, with no such margin.
  EXPECT_FLOAT_EQ(rise.Height(house.transform()), 3.1f);

  rise.Execute(bare.transform(), 0);
  // The rise starts one height below the resting place, 0 - 2 = -2, and leaves x and z alone.
  ExpectNear(bare.transform().localPosition(), {1, -2, 1});
  Run(0.5);
  ExpectNear(bare.transform().localPosition(), {1, 0, 1});

  // An outro ends hidden where the object stood, so the next intro rises to the same place.
  VerticalMove sink;
  sink.type = Type::Outro;
  sink.delay = {0, 0};
  sink.fallbackHeight = 2;
  sink.Execute(bare.transform(), 0);
  Run(0.2);
  // Checked in mid-tween, because the end position equals the start and could not show that the
  // object sank at all.
  EXPECT_LT(bare.transform().localPosition().y, -0.5f);
  Run(0.3);
  EXPECT_FALSE(bare.activeSelf());
  ExpectNear(bare.transform().localPosition(), {1, 0, 1});
}

TEST_F(ToggleAnimations, APropertyFadeWritesOnlyItsValueOnEveryRendererBelowTheRoot) {
  AnimatePropertyBlockFloat materialise;
  materialise.propertyID = "_Dissolve";
  materialise.fromValue = 1;
  materialise.toValue = 0;
  materialise.easing = platform::tween::Ease::Linear;
  GameObject& site = GameObject::Create("Site");
  MeshRenderer& walls = AddMesh(site, {0, 0, 0}, {1, 1, 1});
  GameObject& roof = GameObject::Create("Roof", &site.transform());
  MeshRenderer& roofRenderer = AddMesh(roof, {0, 0, 0}, {1, 1, 1});
  // A fade also reaches renderers on inactive objects, unlike the height measurement, so a part
  // shown later already has the right value.
  roof.SetActive(false);
  MaterialPropertyBlock tint;
  tint.SetColor("_Color", platform::Color::red());
  tint.SetFloat("_Wind", 0.25f);
  // These two values stand for what other code may have set on the renderer; the fade has to carry
  // them along when it writes its own.
  walls.SetPropertyBlock(&tint);

  // At creation an intro sets the end value; playing starts from the first one.
  ToggleAnimation& animation = Animated(site, {&materialise}, {});
  EXPECT_FLOAT_EQ(Float(walls, "_Dissolve"), 0);
  EXPECT_FLOAT_EQ(Float(roofRenderer, "_Dissolve"), 0);
  animation.introDelayDuration = 5;  // not added to this animation's own delay
  animation.PlayIntro();
  EXPECT_FLOAT_EQ(Float(walls, "_Dissolve"), 1);
  // Delay and duration keep their defaults, and with linear easing the middle of the fade must
  // fall at 0.8 s. Had the list's 5 s been added, the value would still be 1 here.
  Run(0.8);
  EXPECT_NEAR(Float(walls, "_Dissolve"), 0.5f, 1e-4f);
  EXPECT_NEAR(Float(roofRenderer, "_Dissolve"), 0.5f, 1e-4f);
  Run(0.25);
  EXPECT_FLOAT_EQ(Float(walls, "_Dissolve"), 0);

  MaterialPropertyBlock block;
  walls.GetPropertyBlock(block);
  EXPECT_EQ(block.GetColor(platform::render::Shader::PropertyToID("_Color")), platform::Color::red());
  EXPECT_FLOAT_EQ(block.GetFloat(platform::render::Shader::PropertyToID("_Wind")), 0.25f);
  // Exactly _Color, _Wind and _Dissolve: nothing was dropped and nothing extra was written.
  EXPECT_EQ(block.values().size(), 3u);
}

TEST_F(ToggleAnimations, AFailingAnimationIsLoggedAndTheRestOfItsListStillPlaysOnTheExplicitRoot) {
  ToggleAnimationBase bare;
  bare.set_name("Unfinished");
  LocalMove move;
  move.fromPosition = {0, 7, 0};
  GameObject& anchor = GameObject::Create("Anchor");
  GameObject& site = GameObject::Create("Site");
  // The order matters: the move comes last, so it plays only if both the failing entry and the
  // null one before it are passed over.
  ToggleAnimation& animation = Animated(site, {&bare, nullptr, &move}, {});
  animation.useExplicitRoot = true;
  animation.explicitRoot = &anchor.transform();
  animation.PlayIntro();
  ExpectNear(anchor.transform().localPosition(), {0, 7, 0});
  // The null entry is skipped silently; the single error comes from the animation that has no
  // Execute of its own.
  EXPECT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors().front().find("ToggleAnimationBase.Execute is not implemented by Unfinished"),
            std::string::npos);

  platform::Object::DestroyImmediate(&anchor);
  // useExplicitRoot is still set, but a destroyed root no longer counts and the component falls
  // back to its own transform.
  EXPECT_EQ(&animation.Root(), &site.transform());
}

// These tests use the game's configured assets, so a change to an asset's values can fail them
// without any change in code.
class ToggleAnimationContent : public testing::RealContentFixture {};

TEST_F(ToggleAnimationContent, TheSitesAnimationAssetsHoldTheirDesignedValues) {
  auto& collection = platform::ConfigsCollection::Get();
  auto* popIn = dynamic_cast<Scale*>(collection.FindByName("PopIn"));
  auto* shrinkOut = dynamic_cast<Scale*>(collection.FindByName("ShrinkOut"));
  auto* riseUp = dynamic_cast<VerticalMove*>(collection.FindByName("RiseUp"));
  auto* dustPuff = dynamic_cast<Spawn*>(collection.FindByName("DustPuff"));
  auto* materialise = dynamic_cast<AnimatePropertyBlockFloat*>(collection.FindByName("Materialise"));
  // A cast gives null both for a missing name and for an asset of another type; the assert ends
  // the test before a null is used.
  ASSERT_TRUE(popIn && shrinkOut && riseUp && dustPuff && materialise);
  EXPECT_EQ(popIn->type, Type::Intro);
  ExpectNear(popIn->fromScale, {0, 0, 0});
  EXPECT_EQ(popIn->easing, platform::tween::Ease::OutElastic);
  EXPECT_EQ(popIn->delay, Vector2(0, 0.5f));
  EXPECT_EQ(shrinkOut->type, Type::Outro);
  EXPECT_FLOAT_EQ(shrinkOut->duration, 0.3f);
  EXPECT_EQ(shrinkOut->easing, platform::tween::Ease::InBack);  // an elastic end would flip it inside out
  EXPECT_EQ(riseUp->easing, platform::tween::Ease::OutBack);
  EXPECT_EQ(riseUp->delay, Vector2(0, 0.6f));
  EXPECT_FLOAT_EQ(riseUp->fallbackHeight, 2);
  EXPECT_EQ(dustPuff->prefab.name, "DustPuffEffect");
  // An equal pair makes the wait the same for each object, and the next test counts its frames on
  // that.
  EXPECT_EQ(dustPuff->delay, Vector2(0.2f, 0.2f));
  EXPECT_EQ(materialise->propertyID, "_Dissolve");
  EXPECT_FLOAT_EQ(materialise->fromValue, 1);
  EXPECT_FLOAT_EQ(materialise->toValue, 0);
  EXPECT_FLOAT_EQ(materialise->delay, 0.6f);
  EXPECT_EQ(materialise->easing, platform::tween::Ease::OutBack);
}

TEST_F(ToggleAnimationContent, TheDustPuffRisesWhereTheSiteAppearsAndClearsItselfAway) {
  auto* dustPuff = dynamic_cast<Spawn*>(platform::ConfigsCollection::Get().FindByName("DustPuff"));
  ASSERT_NE(dustPuff, nullptr);
  GameObject& site = GameObject::Create("Site");
  site.transform().set_position({4, 0, -2});
  // Hides the list of the same name above, which only the test prefab's builder fills. Each call
  // searches the scene afresh, so it sees puffs come and go.
  auto puffs = [] { return platform::Object::FindObjectsOfType<DustPuffEffect>(); };
  // The second round shows that the asset can be played again and that the first round left
  // nothing to be counted twice.
  for (int play = 1; play <= 2; ++play) {
    SCOPED_TRACE(play);
    dustPuff->Execute(site.transform(), 0);
    Step(3, FRAME);
    EXPECT_TRUE(puffs().empty()) << "it waits its 0.2 s";
    // Five frames make 0.25 s, just past the wait.
    Step(2, FRAME);
    ASSERT_EQ(puffs().size(), 1u);
    DustPuffEffect& puff = *puffs().front();
    EXPECT_EQ(puff.gameObject().name(), DustPuffEffect::PREFAB);
    ExpectNear(puff.transform().position(), {4, 0, -2});
    // The particle system is looked at only one frame after the puff was first seen, which gives
    // the effect a frame to set itself up and emit.
    Step(1, FRAME);
    ASSERT_NE(puff.pfx.get(), nullptr);
    EXPECT_EQ(puff.pfx->particleCount(), puff.burstCount) << "one burst, all at once";
    // Nothing stays behind once the dust has settled, however often the site plays.
    Step(20, FRAME);
    EXPECT_TRUE(puffs().empty());
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty log.
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

TEST_F(ToggleAnimationContent, AGizmoIsKeptAsDataWithItsDefaults) {
  LocalMove move;
  // $type selects the concrete gizmo class for a field declared by its base. Size and color are
  // absent from the text, so they must keep the values the class gives them.
  platform::json::FromJsonOverwrite(
      R"({"type": "Outro", "toggleAnimationGizmo": {"$type": "ToggleAnimationGizmoBox", "inheritSize": true}})",
      move);
  EXPECT_EQ(move.type, Type::Outro);
  auto* box = dynamic_cast<ToggleAnimationGizmoBox*>(move.toggleAnimationGizmo.get());
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->inheritSize);
  ExpectNear(box->size, {1, 1, 1});
  EXPECT_EQ(box->color, platform::Color::white());
}

}  // namespace
}  // namespace hollin
