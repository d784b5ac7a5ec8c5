// The legacy clip player: Play takes over from the other clips, a clip that does not loop stops at its
// length while a looping one wraps, a blend from part weight goes on from there, and an unknown clip
// changes nothing.

#include <gtest/gtest.h>

#include "platform/anim/legacy_animation.h"
#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"

namespace platform::anim {
namespace {

class LegacyAnimationTest : public testing::EngineFixture {};

TEST_F(LegacyAnimationTest, ClipsRunOnGameTimeAndEndOrWrapAtTheirLength) {
  auto& animation = GameObject::Create("Door").AddComponent<LegacyAnimation>();
  animation.AddClip({"swing", 1, true});
  animation.AddClip({"open", 0.5f, false});
  animation.clip = "open";

  animation.Play("swing");
  animation.Play();
  EXPECT_FALSE(animation.IsPlaying("swing")) << "Play stops the other clips";
  EXPECT_TRUE(animation.IsPlaying("open"));
  Step(1, 0.0);
  Step(4, 0.1);
  EXPECT_NEAR(animation.GetTime("open"), 0.4f, 1e-5f);
  Step(1, 0.1);
  EXPECT_FALSE(animation.IsPlaying("open")) << "ended at its length";
  EXPECT_EQ(animation.GetWeight("open"), 0);

  animation.Blend("swing", 0);
  EXPECT_EQ(animation.GetWeight("swing"), 1) << "a blend of no length is there at once";
  Step(12, 0.1);
  EXPECT_TRUE(animation.IsPlaying("swing"));
  EXPECT_NEAR(animation.GetTime("swing"), 0.2f, 1e-4f) << "wrapped";

  animation.Stop();
  animation.Blend("open", 1);
  Step(5, 0.05);
  animation.Blend("open", 0.25f);
  Step(1, 0.125f);
  EXPECT_NEAR(animation.GetWeight("open"), 0.625f, 1e-4f) << "from 0.25 halfway to 1";

  EXPECT_FALSE(animation.Play("close"));
  EXPECT_TRUE(animation.IsPlaying("open")) << "an unknown clip changes nothing";
  ASSERT_FALSE(logs().empty());
  EXPECT_NE(logs().back().message.find("close"), std::string::npos);
}

}  // namespace
}  // namespace platform::anim
