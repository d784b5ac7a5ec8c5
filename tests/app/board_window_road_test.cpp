// What a player sees on the booted board with the real content while playing it with the mouse, read
// through the slot views' components: the merge's glow, flash and punch and the bubble it drops, the
// grill's punch and the wood flying out of it, the boosters' effects, and the bubbles with their time
// left after quitting and starting again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/time/time_provider_static.h"
#include "merge_board/slot_views/bubbles/bubble_slot_view_component.h"
#include "merge_board/slot_views/components/sprite_item_component.h"
#include "merge_board/slot_views/timers/countdown_label_component.h"
#include "merge_board/slot_views/vfx/booster_vfx_components.h"
#include "merge_board/slot_views/vfx/merge_animation_vfx_component.h"
#include "merge_board/slot_views/vfx/time_skip_vfx_component.h"
#include "merge_engine/items/components/bubble_component.h"
#include "platform/canvas/text.h"
#include "platform/tween/tween_animation.h"
#include "tests/app/board_fixture.h"

namespace hollin {
namespace {

// The first content's slot 25 holds a bubble whose time has run out: it bursts at the first draw.
constexpr int EXPIRED_BUBBLE = 25;

template <class T>
bool Shows(MergeSlotView& view) {
  return view.ComponentsCollection().GetComponent<T>() != nullptr;
}

class BoardWindowRoad : public testing::BoardFixture {
 protected:
  template <class T>
  T* Shown(int index) const {
    return ViewAt(index).ComponentsCollection().GetComponent<T>();
  }
  bool IsPunching(int index) const {
    const SpriteItemComponent* sprite = Shown<SpriteItemComponent>(index);
    return sprite != nullptr && sprite->punchAnimation && sprite->punchAnimation->tween().IsPlaying();
  }
  bool HasBubble(int index) const {
    return !SlotAt(index)->IsEmpty() && SlotAt(index)->Item()->HasComponent<BubbleComponent>();
  }
  std::vector<int> SlotsOf(const std::string& templateId) const {
    std::vector<int> slots;
    for (int i = 0; i < 63; ++i)
      if (At(i) == templateId) slots.push_back(i);
    return slots;
  }
  // The whole seconds left on the slot's bubble, rounded up as the countdown shows them.
  int SecondsLeft(int index) const {
    const int64_t now = TimeProviderStatic::Get().GetTime().ToUnixTimeSeconds();
    const auto* bubble = SlotAt(index)->Item()->GetComponent<BubbleComponent>();
    return static_cast<int>(std::ceil(bubble->TimeUntilTimerEnd(now).TotalSeconds()));
  }
  // A running bubble shows its view and its countdown; one whose time is over only its view.
  void ExpectBubbleLook(int index, bool running) {
    SCOPED_TRACE("slot " + std::to_string(index));
    ASSERT_TRUE(HasBubble(index));
    const BubbleSlotViewComponent* view = Shown<BubbleSlotViewComponent>(index);
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->Alpha(), 1.0f);
    const CountdownLabelComponent* countdown = Shown<CountdownLabelComponent>(index);
    if (!running) {
      EXPECT_EQ(countdown, nullptr);
      return;
    }
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->CountdownValue(), SecondsLeft(index));
    ASSERT_NE(countdown->countdownLabel, nullptr);
    EXPECT_FALSE(countdown->countdownLabel->text().empty());
  }
};

TEST_F(BoardWindowRoad, AMergeFlashesItsTargetAndItsBubbleKeepsItsTimeOverARestart) {
  BootToBoard();
  // This seed makes the first merge drop a bubble.
  Main().GetMergeEngine().SeedRandom(2);
  EXPECT_EQ(At(EXPIRED_BUBBLE), "coin_0") << "its time ran out before the start: it burst at the first draw";
  EXPECT_FALSE(HasBubble(EXPIRED_BUBBLE));

  // wood_0 dragged onto its twin: the target glows while the item hovers over it.
  HoldOver(7, 8);
  ASSERT_NE(Shown<SpriteItemComponent>(8), nullptr);
  EXPECT_TRUE(Shown<SpriteItemComponent>(8)->IsGlowShown());
  input->TouchEnd(0, Centre(8));
  Step();
  EXPECT_EQ(At(8), "wood_1");
  EXPECT_NE(Shown<MergeAnimationVfxComponent>(8), nullptr) << "the merge flash on the target";
  EXPECT_TRUE(IsPunching(8));
  EXPECT_FALSE(Shown<SpriteItemComponent>(8)->IsGlowShown());

  std::vector<int> dropped;
  for (int i = 0; i < 63; ++i)
    if (i != EXPIRED_BUBBLE && HasBubble(i)) dropped.push_back(i);
  ASSERT_EQ(dropped.size(), 1u) << "the seeded merge drops one bubble";
  const int bubble = dropped.front();
  Step(30);
  ExpectBubbleLook(bubble, true);

  // Ten seconds later the player quits and starts again.
  const int shownBefore = Shown<CountdownLabelComponent>(bubble)->CountdownValue();
  Step(10, 1.0);
  Restart();
  EXPECT_EQ(At(EXPIRED_BUBBLE), "coin_0");
  ExpectBubbleLook(bubble, true);
  EXPECT_LE(Shown<CountdownLabelComponent>(bubble)->CountdownValue(), shownBefore - 10);
}

TEST_F(BoardWindowRoad, TheGrillPunchesAndAWoodFliesOutOfIt) {
  BootToBoard();
  const std::vector<int> woods = SlotsOf("wood_1");
  Tap(2);
  Tap(2);
  EXPECT_TRUE(IsPunching(2));
  std::vector<int> now = SlotsOf("wood_1");
  ASSERT_EQ(now.size(), woods.size() + 1);
  int spawned = -1;
  for (int slot : now)
    if (std::find(woods.begin(), woods.end(), slot) == woods.end()) spawned = slot;
  ASSERT_GE(spawned, 0);
  // On its way from the grill: nearer the grill than its slot is, and drawn above the others.
  MergeSlotView& view = ViewAt(spawned);
  EXPECT_TRUE(view.IsItemMoving());
  EXPECT_TRUE(view.IsDrawnAboveOthers());
  const platform::Vector3 grill = ViewAt(2).Position();
  EXPECT_LT(platform::Vector3::Distance(view.GetTargetPosition(), grill),
            platform::Vector3::Distance(view.Position(), grill));
  Step(60);
  EXPECT_FALSE(view.IsItemMoving());
  EXPECT_FALSE(view.IsDrawnAboveOthers());
  EXPECT_LT(platform::Vector3::Distance(view.GetTargetPosition(), view.Position()), 1e-3f);
  ASSERT_NE(Shown<SpriteItemComponent>(spawned), nullptr);
  EXPECT_EQ(Shown<SpriteItemComponent>(spawned)->Sprite(), "wood_1");
}

TEST_F(BoardWindowRoad, ABoosterOrAConsumableTapPlaysItsEffect) {
  struct Case {
    const char* name;
    int tapped;
    // The slots that show the effect.
    std::vector<int> shownOn;
    bool (*effect)(MergeSlotView&);
  };
  const std::vector<Case> cases{
      {"the energy booster", 16, {16}, &Shows<EnergyBoosterVfxComponent>},
      {"the infinite energy", 20, {20}, &Shows<EnergyBoosterVfxComponent>},
      // The hourglass skips the time of the chest that is unlocking.
      {"the hourglass", 14, {13}, &Shows<TimeSkipVfxComponent>},
      {"the upgrade booster", 17, {17}, &Shows<ElectricityBoosterVfxComponent>},
  };
  BootToBoard();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tap(c.tapped);
    Tap(c.tapped);
    for (int slot : c.shownOn) EXPECT_TRUE(c.effect(ViewAt(slot))) << "slot " << slot;
    Step(120);
  }
  EXPECT_TRUE(toasts.shown.empty());
}

}  // namespace
}  // namespace hollin
