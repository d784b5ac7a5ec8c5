// Input locks on the booted board: the boot hands its event system to the input service, so a held
// lock keeps every tap off the slots.

#include <gtest/gtest.h>

#include "tests/app/board_fixture.h"
#include "ui/input/input_service.h"

namespace hollin {
namespace {

using BoardInputLocks = testing::BoardFixture;

TEST_F(BoardInputLocks, ATapDuringALockReachesNoSlot) {
  BootToBoard();
  ASSERT_NE(InputService::Get().GetInputManager(), nullptr);
  {
    InputLock lock = InputService::Get().LockInput("test");
    Tap(7);
    EXPECT_EQ(Board().SelectedMergeSlotView(), nullptr);
  }
  Tap(7);
  EXPECT_EQ(Board().SelectedMergeSlotView(), &ViewAt(7));
}

}  // namespace
}  // namespace hollin
