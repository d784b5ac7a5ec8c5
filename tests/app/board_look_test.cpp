// The booted board with the first content, drawn offscreen: what a player sees on opening the game.
// Every item shows its picture in its own slot, and the blocked, locked and bubbled items of the first
// board show their looks.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "merge_board/slot_views/bubbles/bubble_price_component.h"
#include "merge_board/slot_views/bubbles/bubble_slot_view_component.h"
#include "merge_board/slot_views/components/background_component.h"
#include "merge_board/slot_views/components/label_component.h"
#include "merge_board/slot_views/components/locked_item_component.h"
#include "merge_board/slot_views/components/sprite_item_component.h"
#include "merge_board/slot_views/slot_view_components_collection.h"
#include "merge_board/slot_views/timers/countdown_label_component.h"
#include "merge_engine/items/merge_item_extensions.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/frame_draw_list.h"
#include "tests/app/board_fixture.h"
#include "tests/app/offscreen_capture.h"

#ifdef HOLLIN_HAS_DESKTOP
#include "platform/desktop/canvas_draws.h"
#endif

namespace hollin {
namespace {

using platform::render::DrawCommand;

// Slot indices run row by row over seven columns, so 41 is 5 * 7 + 6: column 6 of row 5, on the
// right edge of the board.
constexpr int BLOCKED_SLOT = 41;
// 55 is the slot directly above the corner 62 (62 - 7) and 61 the one to its left; together they
// wall the corner in.
constexpr int LOCKED_SLOTS[] = {55, 61};
constexpr int LOCKED_AND_BLOCKED_SLOT = 62;
constexpr int ENDED_BUBBLE_SLOT = 25;

class BoardLook : public testing::BoardFixture {
 protected:
  // The slot view's rectangle on the screen, a pixel larger on every side.
  platform::Rect ScreenRect(int index) const {
    // A plain transform has no rectangle to measure. The helper returns a value, so it cannot use
    // a fatal gtest assertion; it throws instead, which gtest reports as a failure of the running
    // test.
    auto* rect = dynamic_cast<platform::ui::RectTransform*>(&ViewAt(index).transform());
    if (rect == nullptr) throw std::logic_error("a slot view without a rectangle");
    std::array<platform::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, and taking the minimum and maximum keeps width and
    // height positive whichever of them is the lower one. With x at 100 and 240 the left edge
    // becomes 99 and the width 241 - 99 = 142.
    const float left = std::min(corners[0].x, corners[2].x) - 1;
    const float bottom = std::min(corners[0].y, corners[2].y) - 1;
    return {left, bottom, std::max(corners[0].x, corners[2].x) + 1 - left,
            std::max(corners[0].y, corners[2].y) + 1 - bottom};
  }
  // Null means that the slot's view does not carry the component now. The test uses this both
  // ways: some looks must be there, others must be absent.
  template <class T>
  T* Shown(int index) const {
    return ViewAt(index).ComponentsCollection().GetComponent<T>();
  }
};

// Touching edges count as inside. A picture that fills its slot exactly passes, and the extra
// pixel from ScreenRect leaves room for rounding.
bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() &&
         inner.yMax() <= outer.yMax();
}

TEST_F(BoardLook, EveryItemShowsItsPictureInItsSlotAndTheFirstBoardsLooks) {
  BootToBoard();
  Step(60);  // past the fades

#ifdef HOLLIN_HAS_DESKTOP
  // The canvas source must be registered before the rebuild below, or the list would hold none of
  // the canvas pictures that the loop looks for. The returned id is kept to remove the source
  // again.
  const std::size_t source =
      platform::render::FrameDrawList::AddSource(platform::desktop::CollectCanvasDraws);
#endif
  platform::render::FrameDrawList::Rebuild();
  // A copy of the commands, so the list can still be searched and handed to the capture after the
  // source is removed.
  const std::vector<DrawCommand> draws = platform::render::FrameDrawList::commands();

  int occupied = 0;
  const auto& slots = Main().GetInventory().Slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const int index = static_cast<int>(i);
    // Inactive and empty slots have no picture to check, so they do not count as occupied either.
    if (!slots[i]->isActive || slots[i]->IsEmpty()) continue;
    SCOPED_TRACE(std::to_string(index) + " " + At(index));
    ++occupied;
    const SpriteItemComponent* sprite = Shown<SpriteItemComponent>(index);
    // A fatal assertion here ends the whole test, not just this pass, because the lines below
    // dereference the sprite component.
    ASSERT_NE(sprite, nullptr);
    ASSERT_FALSE(sprite->Sprite().empty());
    const MergeItem& item = *slots[i]->Item();
    if (!MergeItemExtensions::IsBlocked(&item)) {
      EXPECT_EQ(sprite->Sprite(), item.ItemConfig()->ItemSprite().name);
    }
#ifdef HOLLIN_HAS_DESKTOP
    const platform::Rect slotRect = ScreenRect(index);
    // One matching command is enough. The sprite name keeps backgrounds and other images in the
    // same slot from counting, and the rectangle keeps the same picture in another slot from
    // counting.
    EXPECT_TRUE(std::any_of(draws.begin(), draws.end(),
                            [&](const DrawCommand& command) {
                              return command.kind == DrawCommand::Kind::Image &&
                                     command.sprite == sprite->Sprite() && Inside(command.rect, slotRect);
                            }))
        << "no picture " << sprite->Sprite() << " drawn inside the slot";
#endif
  }
  // Guards the loop above: if the board came up nearly empty, its checks would be skipped and the
  // test would pass without having looked at anything.
  EXPECT_GT(occupied, 20);

  // Nothing encloses the blocked wood: the board revealed it when it opened, and it shows its picture.
  EXPECT_FALSE(MergeItemExtensions::IsBlocked(SlotAt(BLOCKED_SLOT)->Item().get()));
  for (int index : {LOCKED_AND_BLOCKED_SLOT}) {
    SCOPED_TRACE(index);
    const SpriteItemComponent* sprite = Shown<SpriteItemComponent>(index);
    const BackgroundComponent* background = Shown<BackgroundComponent>(index);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(background, nullptr);
    // Which of the blocked pictures the item shows is left open; it only has to be one from the
    // component's own list.
    EXPECT_TRUE(std::any_of(
        sprite->blockedItemSprites.begin(), sprite->blockedItemSprites.end(),
        [&](const platform::SpriteReference& blocked) { return blocked.name == sprite->Sprite(); }))
        << sprite->Sprite();
    EXPECT_EQ(background->MainTargetColor(), background->blockedColor);
    // On an item that is both locked and blocked the blocked look wins: the background takes the
    // blocked colour and the locked component stays away.
    EXPECT_EQ(Shown<LockedItemComponent>(index), nullptr);
  }
  // These two are locked but not blocked, so they show the locked colour and do carry the locked
  // component.
  for (int index : LOCKED_SLOTS) {
    SCOPED_TRACE(index);
    const BackgroundComponent* background = Shown<BackgroundComponent>(index);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->MainTargetColor(), background->lockedColor);
    EXPECT_NE(Shown<LockedItemComponent>(index), nullptr);
  }
  // Its time ran out before the start: it burst into its coin at the first draw.
  EXPECT_EQ(At(ENDED_BUBBLE_SLOT), "coin_0");
  // The coin must look like an ordinary item: nothing of the bubble, its countdown, its price or a
  // label may remain on the view.
  EXPECT_EQ(Shown<BubbleSlotViewComponent>(ENDED_BUBBLE_SLOT), nullptr);
  EXPECT_EQ(Shown<CountdownLabelComponent>(ENDED_BUBBLE_SLOT), nullptr);
  EXPECT_EQ(Shown<BubblePriceComponent>(ENDED_BUBBLE_SLOT), nullptr);
  EXPECT_EQ(Shown<LabelComponent>(ENDED_BUBBLE_SLOT), nullptr);

#ifdef HOLLIN_HAS_DESKTOP
  platform::render::FrameDrawList::RemoveSource(source);
  const testing::OffscreenCapture capture = testing::CaptureOffscreen(draws, "hollin_board_look.png");
  // Where nothing can be rendered the test ends as skipped, not failed. The checks above have
  // already run, and a failure among them still counts.
  if (!capture.rendered) GTEST_SKIP() << capture.error;
  ASSERT_FALSE(capture.file.empty()) << capture.error;
  std::cout << "The booted board: " << capture.file << "\n";
#endif
}

}  // namespace
}  // namespace hollin
