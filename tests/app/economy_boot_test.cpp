// The economy in the booted game, on the real content: the flights service answers the board's hook
// and the grill's consumables get their tracker.

#include <gtest/gtest.h>

#include "economy/doobering/currency_ui_doobering_agent.h"
#include "economy/doobering/doobering_service.h"
#include "economy/doobering/resource_doobering_helper.h"
#include "frame/hooks/frame_hooks.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "tests/app/game_boot_fixture.h"

namespace hollin {
namespace {

using EconomyBoot = testing::GameBootFixture;

TEST_F(EconomyBoot, TheGrillsChiliGetsItsTrackerAndWithoutASourceCountsUpOverThreeQuartersOfASecond) {
  ASSERT_TRUE(Boot());
  // The item configs outlive a reload, and so does the tracker the first run gave the grill.
  BootSceneController::Reload();
  ASSERT_TRUE(RunUntilLoaded());
  ASSERT_TRUE(DooberingService::Exists());
  EXPECT_TRUE(Hook<IDooberingService>::Get().Exists());

  ItemConfigPtr grill = MergeItemService::Get().FindConfigForTemplate("grill_0");
  ASSERT_TRUE(grill);
  const auto* property = grill->GetCustomProperty<ConsumableChargedGeneratorProperty>();
  ASSERT_NE(property, nullptr);
  ASSERT_TRUE(property->DooberingHelper) << "the board's grill was made at boot with its tracker";
  ResourceDooberingHelper& chili = *property->DooberingHelper;
  EXPECT_EQ(chili.TargetGroupId(), "ConsumableChargedGeneratorProperty");
  EXPECT_EQ(chili.TargetUid(), "chili");
  const auto* agent = dynamic_cast<const CurrencyUiDooberingAgentConfig*>(chili.DooberingAgentConfig());
  ASSERT_NE(agent, nullptr) << "chili flies into the grill as particles";
  EXPECT_EQ(agent->entitiesLimit, 10);

  chili.ModifyBalance(100, {});
  EXPECT_EQ(chili.GetVisualBalance(100), 0);
  Step(44);
  EXPECT_LT(chili.GetVisualBalance(100), 100);
  Step(1);
  EXPECT_EQ(chili.GetVisualBalance(100), 100) << "45 frames at 60 fps";
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

}  // namespace
}  // namespace hollin
