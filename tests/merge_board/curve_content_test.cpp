// The key-framed curves the content ships, in both key forms, as the game reads them: pinned values at
// times between and on their keys, so that a change to how curves are read or eased shows here.

#include <gtest/gtest.h>

#include <vector>

#include "economy/doobering/doobering_config.h"
#include "economy/doobering/sprite_ui_doobering_agent.h"
#include "merge_board/slot_views/bubbles/slot_bubbles_config.h"
#include "merge_board/slot_views/vfx/slot_vfx_config.h"
#include "missions/templates/missions_template_config.h"
#include "platform/anim/animation_curve.h"
#include "tests/merge_board/slot_view_content_fixture.h"

namespace hollin {
namespace {

using platform::anim::AnimationCurve;
using CurveContent = testing::SlotViewContentTest;

TEST_F(CurveContent, TheShippedCurvesGiveTheirPinnedValues) {
  const SlotVfxConfig& vfx = configs_->Load<SlotVfxConfig>();
  const SlotBubblesConfig& bubbles = configs_->Load<SlotBubblesConfig>();
  const MissionsTemplateConfig& orchard = configs_->Load<MissionsTemplateConfig>("OrchardTemplate");
  // The table below takes definitions 0 and 1, so the test has to stop here if there are fewer.
  ASSERT_EQ(orchard.templateDefinitions.size(), 2u);
  // The config holds its agent through a more general type, and the cast gives null if the content
  // ships another kind of agent. The check that follows stops the test before the scale curve is
  // read through that pointer.
  const auto* doobering = dynamic_cast<const SpriteUiDooberingAgentConfig*>(
      configs_->Load<DooberingConfig>().spriteDooberingConfig.get());
  ASSERT_NE(doobering, nullptr);

  struct Point {
    float time, value;
  };
  // Points before the first key and after the last show that a curve holds its end values: the
  // flicker gives 0 at -0.1 and at 1.2. The two fades mirror each other and ease between 0.35 and
  // 0.65. At 0.45, a third of the way, t * t * (3 - 2 * t) is 7/27, about 0.2593, for the video
  // and 0.7407 for the currency, which add up to 1.
  const struct {
    const char* curve;
    // A reference to the curve inside the loaded config, so the config has to stay loaded until
    // the loop below is done.
    const AnimationCurve& shipped;
    std::vector<Point> points;
  } cases[] = {
      // Keys as objects.
      {"the lightning's flicker",
       vfx.lightningFactorCurve,
       {{-0.1f, 0},
        {0, 0},
        {0.06f, 0.5f},
        {0.12f, 1},
        {0.2f, 0.497496545f},
        {0.3f, 0.43148154f},
        {0.47f, 0.657451928f},
        {0.6f, 0.429629713f},
        {0.85f, 0.399999857f},
        {1, 0},
        {1.2f, 0}}},
      {"the bubble price's currency fade",
       bubbles.currencyFadeCurve,
       {{0, 1},
        {0.2f, 1},
        {0.35f, 1},
        {0.45f, 0.740740716f},
        {0.5f, 0.499999881f},
        {0.6f, 0.0740739107f},
        {0.65f, 0},
        {0.9f, 0},
        {1, 0}}},
      {"the bubble price's video fade",
       bubbles.videoFadeCurve,
       {{0, 0},
        {0.2f, 0},
        {0.35f, 0},
        {0.45f, 0.259259284f},
        {0.5f, 0.500000119f},
        {0.6f, 0.925926089f},
        {0.65f, 1},
        {0.9f, 1},
        {1, 1}}},
      // Keys as arrays.
      {"the orchard's first weights",
       orchard.templateDefinitions[0].weightCurve,
       {{0, 1}, {0.25f, 0.75f}, {0.5f, 0.5f}, {0.75f, 0.25f}, {1, 0}}},
      {"the orchard's second weights",
       orchard.templateDefinitions[1].weightCurve,
       {{0, 0}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.75f}, {1, 1}}},
      {"the doober's scale", doobering->scaleEasingCurve, {{0, 1}, {0.5f, 1}, {1, 1}}},
  };
  for (const auto& c : cases) {
    // The tolerance lets rounding in the last digits pass, such as 0.499999881 for 0.5, but not
    // another easing.
    for (const Point& point : c.points)
      EXPECT_NEAR(c.shipped.Evaluate(point.time), point.value, 1e-6f) << c.curve << " at " << point.time;
  }
  // An extra key lying on the curve would not change the sampled values, so the number of keys is
  // pinned as well.
  EXPECT_EQ(vfx.lightningFactorCurve.length(), 7);
}

}  // namespace
}  // namespace hollin
