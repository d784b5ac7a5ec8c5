// The game's content builds the item picture, the slot background and the markers from the templates
// it names, with the designer values of their config assets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "merge_board/configs/slot_view_components_config.h"
#include "merge_board/slot_views/components/background_component.h"
#include "merge_board/slot_views/components/collectible_highlight_component.h"
#include "merge_board/slot_views/components/inactive_slot_component.h"
#include "merge_board/slot_views/components/label_component.h"
#include "merge_board/slot_views/components/locked_item_component.h"
#include "merge_board/slot_views/components/progress_bar_component.h"
#include "merge_board/slot_views/components/reward_highlight_component.h"
#include "merge_board/slot_views/components/sprite_item_component.h"
#include "merge_board/slot_views/slot_view_components_factory.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/render/sprites.h"
#include "slot_view_content_fixture.h"
#include "ui/effects/set_texture_coordinate_value.h"
#include "ui/effects/thick_outline.h"

namespace hollin {
namespace {

platform::Color Html(const char* code) {
  return *platform::Color::FromHtml(code);
}

using SlotComponentsContent = testing::SlotViewContentTest;

TEST_F(SlotComponentsContent, TheTemplatesTheContentNamesBuildEachComponentWithItsDesignerValues) {
  platform::Transform& poolsRoot = platform::GameObject::Create("Pools").transform();
  SlotViewComponentsFactory factory(configs_->Load<SlotViewComponentsConfig>(), poolsRoot);

  auto* background = factory.Create<BackgroundComponent>();
  ASSERT_NE(background, nullptr);
  struct Colour {
    platform::Color BackgroundValues::*field;
    const char* html;
  };
  for (const Colour& c : std::vector<Colour>{{&BackgroundValues::defaultColor, "#F3E9D2"},
                                             {&BackgroundValues::blockedColor, "#6E6A64"},
                                             {&BackgroundValues::lockedColor, "#9AA7B8"},
                                             {&BackgroundValues::chargedColor, "#8FD694"},
                                             {&BackgroundValues::passiveChargedColor, "#7CC8C0"},
                                             {&BackgroundValues::completableColor, "#F2C14E"}}) {
    EXPECT_EQ(background->*c.field, Html(c.html)) << c.html;
  }
  EXPECT_FLOAT_EQ(background->duration, 0.2f);
  EXPECT_EQ(background->easing, platform::tween::Ease::InOutSine);
  EXPECT_FALSE(background->attachToItemSpring) << "the background stays with its slot during a drag";
  EXPECT_NE(background->stripes, nullptr);
  EXPECT_NE(background->shine, nullptr);

  auto* picture = factory.Create<SpriteItemComponent>();
  ASSERT_NE(picture, nullptr);
  EXPECT_FLOAT_EQ(picture->glowFadeDistance, 80);
  EXPECT_FLOAT_EQ(picture->nudgeReminderSpan, 10);
  EXPECT_FLOAT_EQ(picture->nudgeReminderForce, 5);
  EXPECT_FLOAT_EQ(picture->nudgeReminderDuration, 0.5f);
  EXPECT_NE(picture->highlight, nullptr);
  EXPECT_NE(picture->saturationHelper, nullptr);
  ASSERT_GE(picture->blockedItemSprites.size(), 2u);
  for (const platform::SpriteReference& sprite : picture->blockedItemSprites)
    EXPECT_NE(platform::render::Sprites::Picture(sprite.name), nullptr) << sprite.name;
  picture->SetGrayscale(true);
  EXPECT_LT(picture->Saturation(), 1);

  auto* inactive = factory.Create<InactiveSlotComponent>();
  ASSERT_NE(inactive, nullptr);
  EXPECT_GE(inactive->inactiveSlotSprites.size(), 2u);
  auto* label = factory.Create<LabelComponent>();
  ASSERT_NE(label, nullptr);
  label->SetText("3");
  EXPECT_EQ(label->label->text(), "3");
  auto* bar = factory.Create<ProgressBarComponent>();
  ASSERT_NE(bar, nullptr);
  EXPECT_NE(bar->filler, nullptr);
  auto* reward = factory.Create<RewardHighlightComponent>();
  ASSERT_NE(reward, nullptr);
  EXPECT_NE(reward->animatedSprite, nullptr);
  EXPECT_NE(factory.Create<LockedItemComponent>(), nullptr);
  EXPECT_NE(factory.Create<CollectibleHighlightComponent>(), nullptr);

  EXPECT_EQ(loggedErrors(), std::vector<std::string>{});
  factory.Dispose();
}

}  // namespace
}  // namespace hollin
