/*
 * Checks lending and returning in the two pools, one for components cloned from a prefab and one
 * for plain objects. Both hand out the most recently returned item first, grow when nothing is
 * parked, and must not park an item twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/pools/game_object_pool.h"
#include "frame/pools/object_pool.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"
#include "platform/testing/engine_fixture.h"

namespace hollin {
namespace {

class Token final : public platform::SceneComponent {};

using GameObjectPoolTest = platform::testing::EngineFixture;

TEST_F(GameObjectPoolTest, LendsLastParkedFirstGrowsByTheStepAndIgnoresASecondDespawn) {
  auto& prefabObject = platform::GameObject::Create("Coin");
  Token& prefab = prefabObject.AddComponent<Token>();
  // Growth step 2, one item parked at the start. The first spawn empties the pool; the second adds
  // two and lends one, which leaves one parked.
  GameObjectPool<Token> pool(2, 1, prefab);
  EXPECT_EQ(pool.Parent().gameObject().name(), "ObjectPool-Coin");
  EXPECT_EQ(pool.ParkedCount(), 1);

  auto& holder = platform::GameObject::Create("Holder");
  Token& first = pool.SpawnItem(&holder.transform());
  EXPECT_EQ(first.gameObject().name(), "PooledItem-Coin");
  EXPECT_TRUE(first.gameObject().activeSelf());
  EXPECT_EQ(first.transform().parent(), &holder.transform());

  Token& second = pool.SpawnItem();  // none parked: grows by two
  EXPECT_EQ(pool.ParkedCount(), 1);
  pool.DespawnItem(first);
  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_EQ(first.transform().parent(), &pool.Parent());
  EXPECT_EQ(&pool.SpawnItem(), &first) << "the most recently parked item goes out first";

  pool.DespawnItem(second);
  ClearLogs();
  pool.DespawnItem(second);
  EXPECT_EQ(loggedErrors().size(), 1u);
  // Two items are parked here. Had the second despawn parked its item again, both spawns would
  // return that same object.
  Token& a = pool.SpawnItem();
  Token& b = pool.SpawnItem();
  EXPECT_NE(&a, &b) << "a double despawn must not hand the same object out twice";

  pool.DespawnAll();
  EXPECT_EQ(pool.LentCount(), 0);
  platform::Ptr<platform::GameObject> parent(&pool.Parent().gameObject());
  pool.Dispose();
  Step();
  EXPECT_FALSE(parent);
}

struct Plain {
  static inline int disposed = 0;
  void Dispose() { ++disposed; }
};

TEST(ObjectPoolTest, LendsLastReturnedFirstAndDisposesEveryItem) {
  // The counter is static and shared by all Plain objects, so it starts from zero here.
  Plain::disposed = 0;
  int despawned = 0;
  {
    ObjectPool<Plain> pool(1, 2);
    pool.OnItemDespawned += platform::Event<Plain&>::Handler::FromLambda([&](Plain&) { ++despawned; });
    Plain& x = pool.SpawnItem();
    Plain& y = pool.SpawnItem();
    Plain& z = pool.SpawnItem();  // grown
    EXPECT_EQ(pool.ParkedCount(), 0);
    pool.DespawnItem(y);
    pool.DespawnItem(y);
    EXPECT_EQ(despawned, 1);
    EXPECT_EQ(&pool.SpawnItem(), &y);
    (void)x;
    (void)z;
    pool.Dispose();
    // One from the single valid return of y, plus three because Dispose also returns x, y and z,
    // which are all on loan.
    EXPECT_EQ(despawned, 4);
  }
  // Read after the pool has left its scope, so a second disposal by the destructor would show up.
  EXPECT_EQ(Plain::disposed, 3);
}

TEST(ObjectPoolTest, GrowthBelowOneIsAConfigurationError) {
  EXPECT_THROW(ObjectPool<Plain>(0, 1), std::invalid_argument);
}

}  // namespace
}  // namespace hollin
