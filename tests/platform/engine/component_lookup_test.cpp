#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/cached_cast.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_component.h"
#include "platform/testing/engine_fixture.h"

namespace platform {
namespace {

// Interfaces reached by a side cast sit after the component's own part, at offsets that differ per type.
struct ISized {
  virtual ~ISized() = default;
  virtual int size() const = 0;
};
struct INamed {
  virtual ~INamed() = default;
  int tag = 7;
};

struct Plain : Component {};
struct Sized : SceneComponent, ISized {
  int size() const override { return 1; }
};
struct SizedAndNamed : SceneComponent, INamed, ISized {
  int size() const override { return 2; }
};
struct Bigger : SizedAndNamed {
  double padding[3] = {};
  int size() const override { return 3; }
};

// Many types of which every other one is sized, more than a small table of recent answers holds.
template <int N>
struct Numbered : SceneComponent {};
template <int N>
struct NumberedSized : SceneComponent, INamed, ISized {
  int size() const override { return N; }
};

template <int... N>
std::vector<Component*> AddNumbered(GameObject& object, std::integer_sequence<int, N...>) {
  std::vector<Component*> added;
  ((added.push_back(&object.AddComponent<Numbered<N>>()),
    added.push_back(&object.AddComponent<NumberedSized<N>>())),
   ...);
  return added;
}

using ComponentLookupTest = testing::EngineFixture;

// Each answer must be the one dynamic_cast gives, the first time a type is seen and every time after.
TEST_F(ComponentLookupTest, RememberedCastsGiveTheSamePointersAsDynamicCast) {
  GameObject& object = GameObject::Create("o");
  std::vector<Component*> components = {&object.transform(), &object.AddComponent<Plain>(),
                                        &object.AddComponent<Sized>(), &object.AddComponent<SizedAndNamed>(),
                                        &object.AddComponent<Bigger>()};
  for (int round = 0; round < 2; ++round) {
    for (Component* component : components) {
      SCOPED_TRACE(typeid(*component).name());
      EXPECT_EQ(CachedCast<ISized>(component), dynamic_cast<ISized*>(component));
      EXPECT_EQ(CachedCast<INamed>(component), dynamic_cast<INamed*>(component));
      EXPECT_EQ(CachedCast<SizedAndNamed>(component), dynamic_cast<SizedAndNamed*>(component));
      EXPECT_EQ(CachedCast<SceneComponent>(component), dynamic_cast<SceneComponent*>(component));
      EXPECT_EQ(CachedCast<Transform>(component), dynamic_cast<Transform*>(component));
      const Component* constant = component;
      EXPECT_EQ(CachedCast<const ISized>(constant), dynamic_cast<const ISized*>(constant));
    }
  }
  EXPECT_EQ(CachedCast<ISized>(static_cast<Component*>(nullptr)), nullptr);

  // The lookups built on it find the interface parts and keep the components' order.
  std::vector<int> sizes;
  for (ISized* sized : object.GetComponents<ISized>()) sizes.push_back(sized->size());
  EXPECT_EQ(sizes, (std::vector<int>{1, 2, 3}));
  ASSERT_NE(object.GetComponent<INamed>(), nullptr);
  EXPECT_EQ(object.GetComponent<INamed>()->tag, 7);
}

TEST_F(ComponentLookupTest, ManyTypesKeepTheirOwnAnswers) {
  GameObject& object = GameObject::Create("o");
  const std::vector<Component*> components = AddNumbered(object, std::make_integer_sequence<int, 100>());
  for (int round = 0; round < 3; ++round) {
    for (Component* component : components) {
      SCOPED_TRACE(typeid(*component).name());
      ASSERT_EQ(CachedCast<ISized>(component), dynamic_cast<ISized*>(component));
    }
  }
  int total = 0;
  for (ISized* sized : object.GetComponents<ISized>()) total += sized->size();
  EXPECT_EQ(total, 99 * 100 / 2);
}

// A thread starts with no tables of its own: its first casts must not reuse another thread's answers
// or find nothing, and its tables go with it (the leak check sees them otherwise).
TEST_F(ComponentLookupTest, EachThreadMakesItsOwnTables) {
  GameObject& object = GameObject::Create("o");
  Component* sized = &object.AddComponent<SizedAndNamed>();
  Component* plain = &object.AddComponent<Plain>();
  ASSERT_EQ(CachedCast<ISized>(sized), dynamic_cast<ISized*>(sized));
  for (int run = 0; run < 2; ++run) {
    ISized* fromThread = nullptr;
    ISized* plainFromThread = dynamic_cast<ISized*>(sized);  // anything but null: the thread must set it
    std::thread([&] {
      fromThread = CachedCast<ISized>(sized);
      plainFromThread = CachedCast<ISized>(plain);
    }).join();
    EXPECT_EQ(fromThread, dynamic_cast<ISized*>(sized));
    EXPECT_EQ(plainFromThread, nullptr);
  }
}

}  // namespace
}  // namespace platform
