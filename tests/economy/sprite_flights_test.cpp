// Sprite flights of merge items: entities launch one interval apart and each lands after its flight's
// duration along a bent curve; the flight completes once the last has landed. The bend is a random
// share of the flight's length to a random side, so two entities fly different curves, and equal points
// give none. Entity views are pooled and reused by the next flight.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "economy/doobering/simple_doobering_target.h"
#include "economy/doobering/sprite_ui_doobering_agent.h"
#include "platform/canvas/image.h"
#include "platform/engine/game_object.h"
#include "tests/economy/doobering_fixture.h"

namespace hollin {
namespace {

using platform::Vector3;

TEST(SpriteFlightBend, ARandomShareOfTheLengthToARandomSideAndNoneBetweenEqualPoints) {
  struct Case {
    Vector3 start, end;
    // r1 sizes the bend and r2 picks its side: up to 0.5 it goes to the right of the direction of
    // flight, while 0.9 sends it to the left.
    float r1, r2;
    Vector3 middle;
  };
  // Randomisation 0.3 and strength 0.15: the bend is (0.7 + 0.3 r1) × 0.15 × the length.
  const Case cases[] = {
      {{0, 0, 0}, {100, 0, 0}, 0, 0, {50, -10.5f, 0}},
      {{0, 0, 0}, {100, 0, 0}, 0, 0.9f, {50, 10.5f, 0}},
      {{0, 0, 0}, {100, 0, 0}, 0.999f, 0.2f, {50, -14.9955f, 0}},
      {{10, 20, 0}, {10, 220, 0}, 0.5f, 0.5f, {10 + 25.5f, 120, 0}},
      {{30, 40, 0}, {30, 40, 0}, 0.7f, 0.9f, {30, 40, 0}},
  };
  // In the fourth case the length is 200 and r1 is 0.5, so the bend is 0.85 × 0.15 × 200 = 25.5.
  // The flight goes straight up, so this is added to x at the halfway point (10, 120). The last
  // case has no length and hence no direction, and must give the point itself.
  for (const Case& c : cases) {
    const Vector3 m = SpriteUiDooberingAgent::MiddlePoint(c.start, c.end, c.r1, c.r2, 0.3f, 0.15f);
    EXPECT_NEAR(m.x, c.middle.x, 1e-3) << c.r1 << " " << c.r2;
    EXPECT_NEAR(m.y, c.middle.y, 1e-3) << c.r1 << " " << c.r2;
  }
}

TEST(SpriteFlightConfig, OneEntityPerUnitAndACopyPerSpriteWithEveryFieldKept) {
  SpriteUiDooberingAgentConfig config;
  config.interval = 0.5f;
  config.sprite.name = "doober_item";
  EXPECT_EQ(config.GetEntitiesCountForAmount(5), 5);
  // The sign of the amount is dropped, so an amount taken away flies as many entities as the same
  // amount gained.
  EXPECT_EQ(config.GetEntitiesCountForAmount(-3), 3);
  // The copy gets the new sprite and leaves the original as it was, so one config can serve
  // flights of different items.
  auto copy = config.ConfigureForSprite({"wood_1"});
  EXPECT_EQ(copy->sprite.name, "wood_1");
  EXPECT_EQ(config.sprite.name, "doober_item");
  EXPECT_FLOAT_EQ(copy->interval, 0.5f);
  EXPECT_FLOAT_EQ(copy->duration, 0.7f);
  EXPECT_EQ(copy->moveEasing, platform::tween::Ease::InQuad);
  EXPECT_FLOAT_EQ(copy->scaleEasingCurve.Evaluate(0.5f), 1);
}

class SpriteFlights : public testing::ScreenFlightsFixture {
 protected:
  // Source and queue stand at different points, which gives the flights a length and a line to
  // bend away from. Finished views go below the Pools object, where the tests count them.
  void SetUp() override {
    ScreenFlightsFixture::SetUp();
    resolver.pools = &platform::GameObject::Create("Pools").transform();
    config.projectConfig = &resolver;
    config.sprite.name = "wood_1";
    source = &UiAt("Reward", 100, 100);
    queue = &UiAt("ItemQueue", 300, 700);
    target = &queue->gameObject().AddComponent<SimpleDooberingTarget>();
    target->target = queue;
    target->Configure("MergeItem", "ItemQueue");
    target->onEntityHit.Add(platform::Event<>::Handler::From(this, &SpriteFlights::Hit));
  }
  // Runs for each landing and once more when the flight completes, so a flight of two gives three
  // hits.
  void Hit() { ++hits; }
  // Lists the views in the air in child order. Tests take the front as the oldest launch and the
  // back as the newest; inactive views are skipped.
  std::vector<SpriteUiDooberingEntityView*> Flying() const {
    std::vector<SpriteUiDooberingEntityView*> flying;
    for (int i = 0; i < resolver.container->childCount(); ++i) {
      auto* view = resolver.container->GetChild(i)->gameObject().GetComponent<SpriteUiDooberingEntityView>();
      if (view != nullptr && view->gameObject().activeSelf()) flying.push_back(view);
    }
    return flying;
  }
  // Distance of the point from the straight line between the source and the queue.
  float OffLine(Vector3 p) const {
    const Vector3 a = source->position();
    const Vector3 d = queue->position() - a;
    return ((p.x - a.x) * d.y - (p.y - a.y) * d.x) / d.magnitude();
  }
  platform::Transform* PoolOfViews() const { return resolver.pools->Find(SpriteUiDooberingAgent::POOL_NAME); }

  SpriteUiDooberingAgentConfig config;
  platform::Transform* source = nullptr;
  platform::Transform* queue = nullptr;
  SimpleDooberingTarget* target = nullptr;
  int hits = 0;
};

TEST_F(SpriteFlights, AFlightOfThreeLaunchesAt0And03And06AndCompletesAt13) {
  constexpr double FRAME = 1.0 / 60;
  auto operation = manager->Doober(source, target, 3, config);
  std::vector<double> launches;
  std::vector<double> landings;
  double completed = -1;
  std::size_t flying = 0;
  int hitsSeen = 0;
  for (int frame = 1; frame <= 120 && completed < 0; ++frame) {
    Step(1, FRAME);
    const double now = frame * FRAME;
    const auto views = Flying();
    // Views beyond the last count are new launches. This works because the third launch, at 0.6 s,
    // comes before the first landing at 0.7 s, so until then the list only grows.
    for (std::size_t i = flying; i < views.size(); ++i) {
      launches.push_back(now);
      EXPECT_EQ(views[i]->Image()->sprite(), "wood_1");
    }
    flying = views.size();
    // The completion adds a hit of its own, so the landings stop at three.
    for (; hitsSeen < hits && landings.size() < 3; ++hitsSeen) landings.push_back(now);
    if (manager->ActiveOperationsCount() == 0) completed = now;
  }
  ASSERT_EQ(launches.size(), 3U);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(launches[i], 0.3 * i, 1.5 * FRAME) << "entity " << i;
    EXPECT_NEAR(landings[i], 0.3 * i + 0.7, 2.5 * FRAME) << "entity " << i;
  }
  // The last launch at 0.6 s plus 0.7 s of flight: the operation ends with the last landing. The
  // tolerance allows for events seen only at whole frames.
  EXPECT_NEAR(completed, 1.3, 2.5 * FRAME);
  EXPECT_EQ(operation->CompletedValue(), 3);
  EXPECT_TRUE(Flying().empty());
  ASSERT_NE(PoolOfViews(), nullptr);
  const int pooled = PoolOfViews()->childCount();
  EXPECT_EQ(pooled, 3) << "three were in the air at once";

  manager->Doober(source, target, 3, config);
  // 100 frames are about 1.67 s, enough for the whole flight of 1.3 s.
  Step(100, FRAME);
  EXPECT_EQ(manager->ActiveOperationsCount(), 0U);
  EXPECT_EQ(PoolOfViews()->childCount(), pooled) << "the second flight reuses the views";
}

TEST_F(SpriteFlights, TwoEntitiesBendDifferentlyAndBothLandOnTheTarget) {
  manager->Doober(source, target, 2, config);
  std::vector<float> bends;
  for (int frame = 1; frame <= 80; ++frame) {
    Step(1, 1.0 / 60);
    const auto views = Flying();
    // Each entity halfway through its flight: launched at frame 1 and 19.
    if (frame == 22) bends.push_back(OffLine(views.front()->transform().position()));
    // A flight of 0.7 s takes 42 frames, so halfway is 21 frames after the launch: 1 + 21 = 22 and
    // 19 + 21 = 40. At frame 40 the first entity is still flying, so the second one is at the
    // back.
    if (frame == 40) bends.push_back(OffLine(views.back()->transform().position()));
  }
  ASSERT_EQ(bends.size(), 2U);
  EXPECT_GT(std::fabs(bends[0]), 1.0f);
  EXPECT_GT(std::fabs(bends[1]), 1.0f);
  EXPECT_NE(bends[0], bends[1]);
  EXPECT_EQ(hits, 3) << "two landings and the completion";
}

TEST_F(SpriteFlights, ATargetGoneBeforeALaunchIsFlownToWhereItsLocatorLastStood) {
  manager->Doober(source, target, 2, config);
  // Two frames put the first entity in the air, while the second waits for 0.3 s and so launches
  // after its target is gone.
  Step(2, 1.0 / 60);
  // Must be read now, since the queue is destroyed below.
  const Vector3 firstEnd = queue->position();
  // As the button's registerer does when the button goes.
  Announce(*target, false);
  platform::Object::Destroy(&queue->gameObject());
  Vector3 lastSeen;
  for (int frame = 0; frame < 80 && manager->ActiveOperationsCount() > 0; ++frame) {
    const auto views = Flying();
    // Taken before each step, so it ends as the last entity's position about a frame before
    // landing. The tolerance of 20 covers that gap.
    if (!views.empty()) lastSeen = views.back()->transform().position();
    Step(1, 1.0 / 60);
  }
  EXPECT_EQ(manager->ActiveOperationsCount(), 0U);
  EXPECT_NEAR(lastSeen.x, firstEnd.x, 20);
  EXPECT_NEAR(lastSeen.y, firstEnd.y, 20);
  // Not even the completion reaches a target that has been withdrawn.
  EXPECT_EQ(hits, 0) << "the withdrawn target is hit no more";
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

// Both flights finish inside the Doober call: an amount of 0 has no entities to launch, and a
// missing container leaves no place to draw them. No frame is stepped.
TEST_F(SpriteFlights, WithNowhereToDrawOrNothingToShowTheFlightCompletesAtOnce) {
  manager->Doober(source, target, 0, config);
  EXPECT_EQ(manager->ActiveOperationsCount(), 0U);
  resolver.container = nullptr;
  manager->Doober(source, target, 2, config);
  EXPECT_EQ(manager->ActiveOperationsCount(), 0U);
}

}  // namespace
}  // namespace hollin
