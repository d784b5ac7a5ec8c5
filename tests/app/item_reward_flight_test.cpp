// A rewarded merge item flies to the HUD's item queue button: copies of the item's picture launch from
// the screen centre one after another, bend towards the button and punch it as they land.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "economy/doobering/doober_targets_manager.h"
#include "economy/doobering/doobering_service.h"
#include "economy/doobering/simple_doobering_target.h"
#include "economy/doobering/sprite_ui_doobering_agent.h"
#include "economy/rewards/reward_applicators.h"
#include "merge_board/item_queue/item_queue_view.h"
#include "missions/rewards/item_reward.h"
#include "platform/canvas/image.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "tests/app/board_fixture.h"
#include "tests/missions/missions_test_support.h"
#include "ui/hud/game_ui_scene_controller.h"

namespace hollin {
namespace {

// Applies an item reward directly and then steps the game frame by frame to watch the flight it
// starts. Flying() gathers the flight entities that are active at that moment, so inactive ones do
// not count. The first test follows their pictures, their distance to the queue button and the
// button's punch; the second compares the number queued with the number flown. The configs member
// supplies the item configs that the rewards point to.
class ItemRewardFlight : public testing::BoardFixture {
 protected:
  std::vector<SpriteUiDooberingEntityView*> Flying() const {
    std::vector<SpriteUiDooberingEntityView*> flying;
    for (auto* view : platform::Object::FindObjectsOfType<SpriteUiDooberingEntityView>())
      if (view->gameObject().activeInHierarchy()) flying.push_back(view);
    return flying;
  }
  testing::ItemConfigs configs;
};

// A reward amount with a fraction, as mission balancing may give.
struct FractionalItemReward final : ItemReward {
  // Replaces the amount the base class would report, so the test can set 2.5 through the field
  // below.
  double Amount() const override { return fraction; }
  double fraction = 0;
};

TEST_F(ItemRewardFlight, RewardedItemsFlyFromTheScreenCentreToTheQueueButtonAndPunchIt) {
  BootToBoard();
  // A fixed seed makes the engine's random draws the same in each run.
  Main().GetMergeEngine().SeedRandom(7);
  ItemQueueView& queue = *GameUiSceneController::Get()->View()->itemQueueView;
  IDooberingTarget* target =
      DooberingService::Get().TargetsManager().GetDooberTarget("MergeItem", "ItemQueue");
  ASSERT_NE(target, nullptr) << "the queue button offers itself to the flights";
  ASSERT_EQ(target->Transform(), queue.displayAnimationRoot.get());

  auto reward = std::make_shared<ItemReward>();
  MergeItemConfig* wood = configs.Get("wood_1");
  // The flying copies show this sprite name, which the loop below checks on each of them.
  wood->itemSprite.name = "wood_1";
  reward->itemConfig = wood;
  reward->amount = 2;
  ItemRewardApplicator().Apply(*reward);

  // The punch is measured on the child "Content", while the flights aim at its parent, the
  // animation root.
  platform::Transform& punched = *queue.displayAnimationRoot->Find("Content");
  const platform::Vector3 button = queue.displayAnimationRoot->position();
  std::size_t mostInTheAir = 0;
  float punch = 0;
  // Starts far above any distance on the screen, so the first entity seen replaces it.
  float closest = 1e9f;
  // Peaks are gathered in every frame, because the overlap of the flights and the punch are gone
  // again by the end.
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    const auto flying = Flying();
    mostInTheAir = std::max(mostInTheAir, flying.size());
    for (SpriteUiDooberingEntityView* entity : flying) {
      EXPECT_EQ(entity->Image()->sprite(), "wood_1");
      closest = std::min(closest, (entity->transform().position() - button).magnitude());
    }
    // The absolute difference from 1 counts a punch whether it enlarges or shrinks the button.
    punch = std::max(punch, std::fabs(punched.localScale().x - 1));
  }
  EXPECT_EQ(mostInTheAir, 2U) << "the second launches 0.3 s after the first, both in the air";
  EXPECT_LT(closest, 40) << "they reach the button";
  EXPECT_TRUE(Flying().empty()) << "both landed";
  EXPECT_GT(punch, 0.01f) << "the landings punch the button";
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

TEST_F(ItemRewardFlight, AFractionalAmountQueuesRoundedUpButFliesTheWholeItemsOnly) {
  BootToBoard();
  Main().GetMergeEngine().SeedRandom(7);
  auto reward = std::make_shared<FractionalItemReward>();
  MergeItemConfig* wood = configs.Get("wood_1");
  wood->itemSprite.name = "wood_1";
  reward->itemConfig = wood;
  reward->fraction = 2.5;
  const std::size_t queued = Main().GetItemQueue().Queue().size();
  ItemRewardApplicator().Apply(*reward);
  // 2.5 is rounded up for the queue, which gains 3, but truncated for the flight, which launches
  // 2.
  EXPECT_EQ(Main().GetItemQueue().Queue().size(), queued + 3);

  std::vector<SpriteUiDooberingEntityView*> launched;
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    // An entity is seen in many frames, so each pointer is noted once and the size becomes the
    // number of entities launched.
    for (SpriteUiDooberingEntityView* entity : Flying())
      if (std::find(launched.begin(), launched.end(), entity) == launched.end()) launched.push_back(entity);
  }
  EXPECT_EQ(launched.size(), 2U) << "the flight shows the truncated amount";
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

}  // namespace
}  // namespace hollin
