/*
 * Checks that Singleton's Get keeps returning the first live component, moves on to another once
 * that one is destroyed, and gives null when none is left.
 */
#include <gtest/gtest.h>

#include "frame/utils/singleton.h"
#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"

namespace hollin {
namespace {

using platform::GameObject;
using platform::Object;

class Compass final : public Singleton<Compass> {};

class SingletonLookupTest : public platform::testing::EngineFixture {};

TEST_F(SingletonLookupTest, RemembersTheLiveInstanceAndLooksAgainOnceItIsGone) {
  EXPECT_EQ(Compass::Get(), nullptr);
  Compass& first = GameObject::Create("first").AddComponent<Compass>();
  Compass& second = GameObject::Create("second").AddComponent<Compass>();
  EXPECT_EQ(Compass::Get(), &first);
  // A frame is run after Destroy before the lookup is checked, so the test does not depend on the
  // object vanishing inside the call.
  Object::Destroy(&first.gameObject());
  Step();
  EXPECT_EQ(Compass::Get(), &second);
  Object::Destroy(&second.gameObject());
  Step();
  EXPECT_EQ(Compass::Get(), nullptr);
}

}  // namespace
}  // namespace hollin
