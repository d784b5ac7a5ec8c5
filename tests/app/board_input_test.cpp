// Taps, picks and cancelled drags on the booted board through the input simulation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currency/currency_service.h"
#include "economy/energy/energy_service.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_engine/items/components/locked_component.h"
#include "messaging/tracking_meta_data.h"
#include "tests/app/board_fixture.h"
#include "ui/game_ui_service.h"
#include "ui/interruptions/gameplay_interruption_signals.h"

namespace hollin {
namespace {

using BoardInput = testing::BoardFixture;

TEST_F(BoardInput, TapsSelectThenActivate) {
  BootToBoard();
  TakeSounds();
  // The first tap on an item selects it with its sound and clears the undo stack.
  Tap(7);
  EXPECT_EQ(Board().SelectedMergeSlotView(), &ViewAt(7));
  EXPECT_EQ(undo.clears, 1);
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"tile_select"}));
  // The second goes to the tap chain, silently: a wood has no use, so nothing plays at all.
  Tap(7);
  EXPECT_EQ(Board().SelectedMergeSlotView(), &ViewAt(7));
  EXPECT_EQ(undo.clears, 2);
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{}));
  // A tap on an empty slot clears the selection and keeps the undo stack.
  Tap(40);
  EXPECT_EQ(Board().SelectedMergeSlotView(), nullptr);
  EXPECT_EQ(undo.clears, 2);
  // The second tap on the grill activates it: one wood_1 lands in the nearest free slot.
  const std::string before = At(28);
  Tap(2);
  Tap(2);
  Step(60);
  int woods = 0;
  for (int i = 28; i < 63; ++i) woods += At(i) == "wood_1" ? 1 : 0;
  EXPECT_EQ(before, "-");
  EXPECT_GE(woods, 1);
  EXPECT_EQ(Board().SelectedMergeSlotView(), &ViewAt(2));
}

struct GeneratorUses {
  std::vector<bool> costs;
  void On(const GeneratorUsedSignal& signal) { costs.push_back(signal.CostEnergy); }
};

TEST_F(BoardInput, AGeneratorTapSpendsEnergyAndNothingHappensWithout) {
  BootToBoard();
  GeneratorUses uses;
  SignalBusService::Get().SignalBus().Subscribe(&uses, &GeneratorUses::On, InvokeTime::Immediate);
  EnergyService& energy = EnergyService::Get();
  const int balance = energy.Balance();
  ASSERT_GE(balance, 1);
  const int spent = TrackingMetaData::Current()->EnergySpent;
  const int free = Main().GetInventory().FreeSlotsAmount();
  Tap(0);
  Tap(0);
  Step(60);
  EXPECT_EQ(uses.costs, (std::vector<bool>{true}));
  EXPECT_EQ(energy.Balance(), balance - 1);
  EXPECT_EQ(TrackingMetaData::Current()->EnergySpent, spent + 1);
  EXPECT_EQ(Main().GetInventory().FreeSlotsAmount(), free - 1);

  // At 0 energy nothing happens and no toast shows.
  energy.Consume(energy.Balance());
  Tap(0);
  Step(30);
  EXPECT_EQ(uses.costs.size(), 1u);
  EXPECT_EQ(Main().GetInventory().FreeSlotsAmount(), free - 1);
  EXPECT_TRUE(toasts.shown.empty());

  // A full board says so, whatever the energy.
  energy.Add(5);
  for (int i = 0; i < 63; ++i) {
    if (SlotAt(i)->IsEmpty()) Put(i, "wood_0");
  }
  Tap(0);
  Step(30);
  EXPECT_EQ(ToastMessages(), (std::vector<std::string>{"Your board is full"}));
  SignalBusService::Get().SignalBus().Unsubscribe(&uses, &GeneratorUses::On, InvokeTime::Immediate);
}

TEST_F(BoardInput, AConsumableOfEachTypeGrantsWhatItSays) {
  BootToBoard();
  CurrencyService& currencies = CurrencyService::Get();
  EnergyService& energy = EnergyService::Get();
  struct Case {
    const char* templateId;
    std::function<int()> balance;
    int gain;
  };
  const std::vector<Case> cases = {
      {"coin_0", [&] { return currencies.GetBalance("SoftCurrency"); }, 1},
      {"gem_0", [&] { return currencies.GetBalance("HardCurrency"); }, 1},
      {"xp_0", [&] { return currencies.GetBalance("Xp"); }, 5},
      {"energy_0", [&] { return energy.Balance(); }, 5},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.templateId);
    Put(30, each.templateId);
    const int before = each.balance();
    Tap(30);
    Tap(30);
    Step(30);
    EXPECT_EQ(At(30), "-");
    EXPECT_EQ(each.balance(), before + each.gain);
  }
}

TEST_F(BoardInput, AForbiddingTutorialOnlyClosesTheMissionsList) {
  BootToBoard();
  InstallTutorial();
  tutorial.running = true;
  tutorial.clicksAllowed = false;
  tutorial.dragsAllowed = false;
  hud.missionsOpen = true;
  Tap(7);
  EXPECT_EQ(hud.missionsClosed, 1);
  EXPECT_EQ(Board().SelectedMergeSlotView(), nullptr);
  EXPECT_EQ(undo.clears, 0);
  // A forbidden drag leaves the list open and the board as it was.
  hud.missionsOpen = true;
  Drag(7, 8);
  EXPECT_TRUE(hud.missionsOpen);
  EXPECT_EQ(At(7), "wood_0");
  EXPECT_EQ(At(8), "wood_0");
}

TEST_F(BoardInput, ThePickRadiusIsStrictAndTiesGoToTheLowerSlot) {
  BootToBoard();
  // Slot 28 is the first of row 4: left of it no other slot is nearer.
  const platform::Vector2 left = Centre(28);
  const platform::Vector2 between{(Centre(30).x + Centre(31).x) / 2, Centre(30).y};
  struct Pick {
    platform::Vector2 at;
    MergeSlotView* expected;
  };
  const std::vector<Pick> picks = {
      {{left.x - 120, left.y}, nullptr},
      {{left.x - 119.9f, left.y}, &ViewAt(28)},
      {between, &ViewAt(30)},
  };
  Put(28, "wood_0");
  input->TouchBegin(0, Centre(28));
  Step();
  input->TouchMove(0, {left.x + 30, left.y});
  Step();
  for (const Pick& pick : picks) {
    input->TouchMove(0, pick.at);
    Step();
    EXPECT_EQ(Board().TargetMergeSlotView(), pick.expected) << pick.at.x << "," << pick.at.y;
  }
  input->TouchEnd(0, between);
  Step(30);
}

TEST_F(BoardInput, ReleasingOnItsOwnSlotKeepsTheSelection) {
  BootToBoard();
  const platform::Vector2 from = Centre(7);
  Drag(from, {from.x + 30, from.y + 20});
  EXPECT_EQ(At(7), "wood_0");
  EXPECT_EQ(Board().SelectedMergeSlotView(), &ViewAt(7));
  EXPECT_EQ(ViewAt(7).ItemRoot()->localPosition(), (platform::Vector3{0, 0, 0}));
  // Every drag end clears the undo stack.
  EXPECT_EQ(undo.clears, 1);
}

TEST_F(BoardInput, ASecondFingerNeitherDragsNorClicks) {
  BootToBoard();
  input->Drag(Centre(7), Centre(8), 8, 1);
  Step(30);
  input->Tap(Centre(9), 1);
  Step(5);
  EXPECT_EQ(At(7), "wood_0");
  EXPECT_EQ(At(8), "wood_0");
  EXPECT_EQ(Board().SelectedMergeSlotView(), nullptr);
}

TEST_F(BoardInput, AClickDuringADragIsIgnored) {
  BootToBoard();
  input->TouchBegin(0, Centre(7));
  Step();
  input->TouchMove(0, {Centre(7).x + 40, Centre(7).y});
  Step();
  input->TouchMove(0, {Centre(7).x + 80, Centre(7).y});
  Step();
  ASSERT_NE(Board().DraggedItem(), nullptr);
  input->MouseMove(Centre(10));
  input->MouseDown(0);
  Step();
  input->MouseUp(0);
  Step();
  EXPECT_EQ(Board().SelectedMergeSlotView(), &ViewAt(7));
  input->TouchEnd(0, Centre(8));
  Step(30);
  EXPECT_EQ(At(8), "wood_1");
}

// An interruption, or leaving the board's UI states, during a drag puts the item home at once; later
// events of that drag do nothing.
TEST_F(BoardInput, CancelledDragsPutTheItemBack) {
  BootToBoard();
  // Without a tutorial service showing a scene applies no state: the board's state is applied here.
  GameUIService::Get().ApplyUIState(UIState::Merge);
  Step();
  const std::vector<std::string> ways = {"interruption", "state change", "locked meanwhile"};
  for (const std::string& way : ways) {
    SCOPED_TRACE(way);
    Board().SetSelectedMergeSlotView(nullptr);
    input->TouchBegin(0, Centre(7));
    Step();
    input->TouchMove(0, {Centre(7).x + 40, Centre(7).y});
    Step();
    input->TouchMove(0, Centre(8));
    Step();
    ASSERT_NE(Board().DraggedItem(), nullptr);
    ASSERT_TRUE(ViewAt(7).IsDrawnAboveOthers());
    if (way == "interruption") {
      SignalBusService::Get().SignalBus().Fire(GameplayInterruptionStartedSignal{});
    } else if (way == "state change") {
      // Not World: the welcome story would take the screen there.
      GameUIService::Get().ApplyUIState(UIState::Default);
      Step();
    } else {
      SlotAt(7)->Item()->AddComponent<LockedComponent>();
    }
    input->TouchMove(0, Centre(9));
    Step();
    input->TouchEnd(0, Centre(8));
    Step(10);
    EXPECT_EQ(Board().DraggedItem(), nullptr);
    EXPECT_EQ(At(7), "wood_0");
    EXPECT_EQ(At(8), "wood_0");
    EXPECT_EQ(ViewAt(7).ItemRoot()->localPosition(), (platform::Vector3{0, 0, 0}));
    EXPECT_FALSE(ViewAt(7).IsDrawnAboveOthers());
    EXPECT_EQ(Board().SelectedMergeSlotView(), &ViewAt(7));
    if (way == "state change") {
      GameUIService::Get().ApplyUIState(UIState::Merge);
      Step();
    }
    if (way == "locked meanwhile") SlotAt(7)->Item()->RemoveComponent<LockedComponent>();
  }
}

}  // namespace
}  // namespace hollin
