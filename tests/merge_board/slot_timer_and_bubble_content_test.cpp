// The game's content builds the slot timers and bubbles from the templates it names, with the designer
// values of their config assets.

#include <gtest/gtest.h>

#include <string>

#include "frame/configs/config_service.h"
#include "merge_board/configs/slot_view_components_config.h"
#include "merge_board/slot_views/bubbles/bubble_price_component.h"
#include "merge_board/slot_views/bubbles/bubble_slot_view_component.h"
#include "merge_board/slot_views/slot_view_components_factory.h"
#include "merge_board/slot_views/timers/cooldown_progress_component.h"
#include "merge_board/slot_views/timers/countdown_label_component.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "tests/merge_board/slot_view_content_fixture.h"

namespace hollin {
namespace {

using SlotTimerAndBubbleContent = testing::SlotViewContentTest;

// The expected sprites, colours and durations are written out as literals, so a change to the
// designer values in the content has to be repeated here.
TEST_F(SlotTimerAndBubbleContent, TheTemplatesTheContentNamesBuildEachComponentWithItsDesignerValues) {
  platform::Transform& poolsRoot = platform::GameObject::Create("Pools").transform();
  // The config comes from the loaded content rather than from the test, so a template name that
  // the content gets wrong shows up as a null component below.
  SlotViewComponentsFactory factory(configs_->Load<SlotViewComponentsConfig>(), poolsRoot);

  auto* bar = factory.Create<CooldownProgressComponent>();
  ASSERT_NE(bar, nullptr);
  bar->SetUnlock();
  EXPECT_EQ(bar->icon->sprite(), "time_ui");
  EXPECT_EQ(bar->progress->color(), platform::Color(platform::Color32(0x7C, 0xC8, 0xC0, 0xFF)));
  // Energy follows unlock on the same bar, so the second look has to replace the first icon.
  bar->SetEnergy();
  EXPECT_EQ(bar->icon->sprite(), "energy_ui");
  EXPECT_NE(factory.Create<CooldownProgressSecondaryComponent>(), nullptr);
  auto* countdown = factory.Create<CountdownLabelComponent>();
  ASSERT_NE(countdown, nullptr);
  EXPECT_NE(countdown->countdownLabel, nullptr);

  auto* bubble = factory.Create<BubbleSlotViewComponent>();
  ASSERT_NE(bubble, nullptr);
  EXPECT_FLOAT_EQ(bubble->fadeDuration, 0.25f);
  EXPECT_EQ(bubble->fadeEasing, platform::tween::Ease::InOutSine);
  auto* special = factory.Create<BubbleSpecialSlotViewComponent>();
  ASSERT_NE(special, nullptr);
  special->SetBubbleType(BubbleViewType::GoldenBubble);
  EXPECT_EQ(special->bubbleImage->sprite(), "slot_bubble_golden");
  auto* price = factory.Create<BubblePriceComponent>();
  ASSERT_NE(price, nullptr);
  price->Init(7, false, 0);
  // The label is a sprite tag followed directly by the amount, here 7.
  EXPECT_EQ(price->currencyLabel->text(), "<sprite name=\"gem_ui\" tint=0>7");

  // Comparing with an empty list, instead of asking for emptiness, prints the logged messages when
  // the check fails.
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{});
  // This factory is a local of the test, so the test disposes it itself before the fixture tears
  // down.
  factory.Dispose();
}

}  // namespace
}  // namespace hollin
