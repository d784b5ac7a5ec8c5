/*
 * Checks how a slot view's component list is brought from one state to the next, and in which
 * order components hear about it. The tests describe lists as letters, turn them into fixture
 * components, pass them to UpdateComponents and compare the shared trace with the expected
 * operations. Making a component writes to that trace too, so tests that compare it exactly either
 * create components first and clear it, or list the creation entries as well. Fades, drags,
 * immediate clearing and the queue of effect triggers are covered in the same way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/prefab.h"
#include "slot_view_components_fixture.h"

namespace hollin::slot_view_test {

// Gives the object a RectTransform because the fixture components live under UI roots.
template <class T>
platform::GameObject& BuildFixtureComponent(platform::Transform* parent) {
  auto& object = platform::GameObject::CreateWithTransform<platform::ui::RectTransform>("Component", parent);
  object.AddComponent<T>();
  return object;
}
// The templates of the fixture components, for every test of this folder.
PLATFORM_PREFAB("SlotViewTestCompA", &BuildFixtureComponent<CompA>);
PLATFORM_PREFAB("SlotViewTestCompB", &BuildFixtureComponent<CompB>);
PLATFORM_PREFAB("SlotViewTestCompC", &BuildFixtureComponent<CompC>);

namespace {

// The value tells two triggers of the same type apart.
struct VfxOne final : ISlotViewVfxTrigger {
  int value = 0;
};
struct VfxTwo final : ISlotViewVfxTrigger {};

// One letter stands for one fixture component, so "AC" is the list of A and C in that order. The
// last field gives the order found under the item root afterwards, which is read separately from
// the trace.
struct UpdateCase {
  const char* name;
  std::string before;
  bool queueVfx;
  std::string after;
  std::vector<std::string> trace;
  std::string siblingOrder;
};

TEST_F(SlotViewComponentsTest, AnUpdateSpawnsBeforeItDespawnsReusesWhatStaysAndOrdersSiblingsInListOrder) {
  // In the replacement case A is kept, so it gets a new sibling index but no second Bind, while C
  // spawns before B despawns. An unchanged list leaves no trace at all unless a trigger is queued,
  // and then only the sibling indices are applied again.
  const std::vector<UpdateCase> cases = {
      {"same list, nothing queued: no-op", "AB", false, "AB", {}, "AB"},
      {"same list with a trigger: bindings kept, orders re-applied",
       "AB",
       true,
       "AB",
       {"A:Sibling0", "B:Sibling1"},
       "AB"},
      {"reorder: only the sibling indices change", "AB", false, "BA", {"B:Sibling0", "A:Sibling1"}, "BA"},
      {"one replaced: spawn, then despawn, then bind the new one and order",
       "AB",
       false,
       "AC",
       {"C:Spawn", "B:Despawn", "A:Sibling0", "C:Bind", "C:Sibling1"},
       "AC"},
      {"from empty", "", false, "A", {"A:Spawn", "A:Bind", "A:Sibling0"}, "A"},
      {"to empty", "AB", false, "", {"A:Despawn", "B:Despawn"}, ""},
  };
  for (const UpdateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case needs an engine, a factory and components without history, so the fixture is
    // restarted by hand inside the test.
    TearDown();
    SetUp();
    view_->ComponentsCollection().UpdateComponents(List(c.before), false);
    for (char letter : std::string("ABC")) Component(letter);  // creations stay out of the trace
    Trace().clear();
    // Queued only after the first update, because an update empties the queue.
    if (c.queueVfx) view_->GetSlotViewVfxTriggersManager().Add<VfxOne>();

    view_->ComponentsCollection().UpdateComponents(List(c.after), false);
    EXPECT_EQ(Trace(), c.trace);
    EXPECT_EQ(ItemUiOrder(), c.siblingOrder);
    EXPECT_EQ(view_->ComponentsCollection().Components(), List(c.after));
    // The queue is empty after every update, whether or not it had anything to do.
    EXPECT_FALSE(view_->GetSlotViewVfxTriggersManager().HasAnyVfx());
  }
}

TEST_F(SlotViewComponentsTest, ADespawnedComponentGoesBackToItsPoolAndIsLentAgainFirst) {
  view_->ComponentsCollection().UpdateComponents(List("A"), false);
  TraceComponent* a = Component('A');
  EXPECT_EQ(a->transform().parent(), &view_->ItemUi());
  view_->ComponentsCollection().UpdateComponents({}, false);
  EXPECT_FALSE(a->gameObject().activeSelf());
  // Going back to the pool means more than being hidden: the component also leaves the item root
  // for the pool's own parent.
  EXPECT_EQ(a->transform().parent(), &factory_->FindPool(typeid(CompA))->Parent());
  // Asks the factory itself, since Component('A') would return the remembered pointer in any case.
  EXPECT_EQ(factory_->Create<CompA>(), a);
}

// A fade runs when the refresh animates or the component forces that direction, so spawnWaits is
// animate or forceIn, and despawnWaits is animate or forceOut.
struct FadeCase {
  const char* name;
  bool animate;
  bool forceIn;
  bool forceOut;
  bool spawnWaits;
  bool despawnWaits;
};

TEST_F(SlotViewComponentsTest, FadesRunWhenTheRefreshAnimatesOrTheTemplateForcesThem) {
  const std::vector<FadeCase> cases = {
      {"no animation", false, false, false, false, false},
      {"forced fade-in", false, true, false, true, false},
      {"forced fade-out", false, false, true, false, true},
      {"animated refresh", true, false, false, true, true},
  };
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Created ahead of the update so that its flags are set before the collection reads them, and
    // so that its creation can be cleared from the trace.
    TraceComponent* a = Component('A');
    a->forceAnimateFadeIn = c.forceIn;
    a->forceAnimateFadeOut = c.forceOut;
    Trace().clear();

    view_->ComponentsCollection().UpdateComponents(List("A"), c.animate);
    const std::vector<std::string> spawnedAtOnce = {"A:Spawn", "A:Bind", "A:Sibling0"};
    // A component that fades in is bound and ordered at once; only its Spawn waits for the fade to
    // end.
    const std::vector<std::string> fadingIn = {"A:FadeIn", "A:Bind", "A:Sibling0"};
    EXPECT_EQ(Trace(), c.spawnWaits ? fadingIn : spawnedAtOnce);
    Step(40);  // 0.67 s: past the fade of 0.5 s
    if (c.spawnWaits) {
      EXPECT_EQ(Trace().back(), "A:Spawn");
    }

    Trace().clear();
    view_->ComponentsCollection().UpdateComponents({}, c.animate);
    EXPECT_EQ(Trace(), std::vector<std::string>{c.despawnWaits ? "A:FadeOut" : "A:Despawn"});
    EXPECT_EQ(a->gameObject().activeSelf(), c.despawnWaits) << "a fading component stays on its slot";
    Step(40);
    // Holds for both kinds: without a fade the Despawn was already the last entry, and with one it
    // has been added by now.
    EXPECT_EQ(Trace().back(), "A:Despawn");
    EXPECT_FALSE(a->gameObject().activeSelf());
  }
}

TEST_F(SlotViewComponentsTest, AComponentDespawnedDuringItsFadeInIsNeverShown) {
  view_->ComponentsCollection().UpdateComponents(List("A"), true);
  // Ten frames are about 0.17 s, well within the fade-in of 0.5 s. The 80 frames after the drop
  // outlast both fades, so a Spawn still pending from the fade-in would have been recorded.
  Step(10);
  view_->ComponentsCollection().UpdateComponents({}, true);
  Step(80);
  // The first two entries come from creating the component, before it is lent. No Spawn appears
  // anywhere.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"A:Created", "A:Despawn", "A:FadeIn", "A:Bind", "A:Sibling0",
                                               "A:FadeOut", "A:Despawn"}));
}

TEST_F(SlotViewComponentsTest, ClearingImmediatelyReturnsEveryComponentOnceAlsoThoseFadingOut) {
  view_->ComponentsCollection().UpdateComponents(List("AB"), false);
  // B is no longer in the list but still on loan from its pool, so clearing has to find it
  // somewhere other than the current components.
  view_->ComponentsCollection().UpdateComponents(List("A"), true);  // B fades out
  view_->GetSlotViewVfxTriggersManager().Add<VfxOne>();
  Trace().clear();

  view_->ComponentsCollection().ClearComponentsImmediately();
  Step(80);  // B's fade-out would have ended here
  std::vector<std::string> trace = Trace();
  // Sorted because the order between the two is not part of the rule; a component returned twice
  // would still appear twice.
  std::sort(trace.begin(), trace.end());
  EXPECT_EQ(trace, (std::vector<std::string>{"A:Despawn", "B:Despawn"}));
  EXPECT_TRUE(view_->ComponentsCollection().Components().empty());
  EXPECT_FALSE(view_->GetSlotViewVfxTriggersManager().HasAnyVfx());
  EXPECT_EQ(factory_->FindPool(typeid(CompB))->LentCount(), 0);
  EXPECT_TRUE(loggedErrors().empty()) << "no component went back to its pool twice";
}

TEST_F(SlotViewComponentsTest, ComponentsSpawnedWhileTheItemIsDraggedAreToldAtOnce) {
  view_->ComponentsCollection().UpdateComponents(List("A"), false);
  // B is made before the trace is cleared, so that its creation does not show among the expected
  // entries.
  Component('B');
  Trace().clear();
  view_->ComponentsCollection().DragStarted();
  view_->ComponentsCollection().UpdateComponents(List("AB"), false);
  // B hears of the drag straight after its Spawn, before it is even bound. A was told when the
  // drag began and is not told again by the refresh.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"A:DragStarted", "B:Spawn", "B:DragStarted", "A:Sibling0",
                                               "B:Bind", "B:Sibling1"}));
}

TEST_F(SlotViewComponentsTest, TheVfxQueueKeepsTheFirstTriggerOfEachType) {
  SlotViewVfxTriggersManager queue;
  EXPECT_FALSE(queue.HasAnyVfx());
  auto first = std::make_unique<VfxOne>();
  first->value = 1;
  auto second = std::make_unique<VfxOne>();
  second->value = 2;
  // The second VfxOne is discarded, so the value found below is still 1.
  queue.Add(std::move(first));
  queue.Add(std::move(second));
  queue.Add<VfxTwo>();
  ASSERT_TRUE(queue.Has<VfxOne>());
  EXPECT_EQ(queue.Get<VfxOne>()->value, 1);
  EXPECT_TRUE(queue.Has<VfxTwo>());
  EXPECT_NE(queue.Get<ISlotViewVfxTrigger>(), nullptr) << "a base type finds the first trigger";
  queue.Clear();
  EXPECT_FALSE(queue.HasAnyVfx());
  EXPECT_FALSE(queue.Has<VfxOne>());
}

}  // namespace
}  // namespace hollin::slot_view_test
