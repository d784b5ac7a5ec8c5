// Board changes fold into one cumulative signal per grid and one missions refresh per frame.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "grids_fixture.h"
#include "missions/mission_updated_signal.h"

namespace hollin {
namespace {

// Counts the signals by grid name. Both handlers run at the moment a signal is fired, so the
// counts show when the service reports and not when the bus delivers.
class GridUpdateFold : public testing::GridsFixture {
 protected:
  void SetUp() override {
    GridsFixture::SetUp();
    StartInventory();
    Bus().Subscribe(this, &GridUpdateFold::OnCumulative, InvokeTime::Immediate);
    Bus().Subscribe(this, &GridUpdateFold::OnQueueChanged, InvokeTime::Immediate);
    // Without this frame and the clearing after it, the first test frame would also count the
    // updates from building the grids.
    Step();  // the updates the grids fired about themselves when they were built
    cumulative.clear();
    missions.runs = 0;
  }
  // The handlers must leave the bus before the base TearDown ends the services.
  void TearDown() override {
    Bus().Unsubscribe(this, &GridUpdateFold::OnCumulative, InvokeTime::Immediate);
    Bus().Unsubscribe(this, &GridUpdateFold::OnQueueChanged, InvokeTime::Immediate);
    GridsFixture::TearDown();
  }
  void OnCumulative(const MergeGridUpdatedCumulativeSignal& signal) { ++cumulative[signal.Grid->Name()]; }
  void OnQueueChanged(const ItemQueueChangedSignal& signal) { ++queueChanges[signal.MergeGrid->Name()]; }

  std::map<std::string, int> cumulative;
  std::map<std::string, int> queueChanges;
};

// Three updates of main and two of the stash must give one signal for each grid and one refresh
// for both. A mission update alone causes a refresh but no grid signal.
TEST_F(GridUpdateFold, UpdatesInOneFrameFoldPerGridAndIntoOneRefresh) {
  auto main = service->GetMainMergeGrid();
  auto stash = service->GetExtraInventoryMergeGrid();
  struct Case {
    const char* name;
    int mainUpdates;
    int stashUpdates;
    int missionUpdates;
    int mainSignals;
    int stashSignals;
    int refreshes;
  };
  const Case cases[] = {
      {"nothing changed", 0, 0, 0, 0, 0, 0},
      {"two updates of one grid", 2, 0, 0, 1, 0, 1},
      {"updates of two grids", 3, 2, 0, 1, 1, 1},
      {"a mission update alone", 0, 0, 1, 0, 0, 1},
      {"a mission update with a board change", 1, 0, 2, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cumulative.clear();
    missions.runs = 0;
    for (int i = 0; i < c.mainUpdates; ++i) Bus().Fire(MergeGridUpdatedSignal{main});
    for (int i = 0; i < c.stashUpdates; ++i) Bus().Fire(MergeGridUpdatedSignal{stash});
    for (int i = 0; i < c.missionUpdates; ++i) Bus().Fire(MissionUpdatedSignal{});
    EXPECT_TRUE(cumulative.empty()) << "grids report in the late-update phase";
    Step();
    // Indexing adds a zero for a grid that sent nothing, which is why the map is cleared at the
    // top of each row.
    EXPECT_EQ(cumulative["main"], c.mainSignals);
    EXPECT_EQ(cumulative["extra_inventory"], c.stashSignals);
    EXPECT_EQ(missions.runs, c.refreshes);
  }
}

TEST_F(GridUpdateFold, EveryFrameReportsAgainAndResetGridsFallSilent) {
  auto evt = service->GetMergeGrid("evt");
  ASSERT_NE(evt, nullptr);
  // Flushes the updates that "evt" fired about itself while being built.
  Step();
  cumulative.clear();
  for (int frame = 0; frame < 3; ++frame) {
    Bus().Fire(MergeGridUpdatedSignal{evt});
    Step();
  }
  // Folding works within a frame only: three frames with one update each give three signals.
  EXPECT_EQ(cumulative["evt"], 3);

  Bus().Fire(MergeGridUpdatedSignal{evt});  // still waiting for its phase when the grid goes
  service->ResetMergeGrid("evt");
  Step();
  // The local evt keeps the grid alive, so the count stays at 3 because of the reset and not
  // because the object is gone.
  EXPECT_EQ(cumulative["evt"], 3);
}

// No Step is run here: queue signals don't wait for a frame. Adding two items gives two signals,
// one per item, and Pop gives the third.
TEST_F(GridUpdateFold, QueueChangesReportAtOnce) {
  auto main = service->GetMainMergeGrid();
  service->AddQueueItemsToGrid("coin_0", 2, "main");
  EXPECT_EQ(queueChanges["main"], 2);
  EXPECT_EQ(main->GetItemQueue().Count(), 2);
  main->GetItemQueue().Pop();
  EXPECT_EQ(queueChanges["main"], 3);

  service->AddQueueItemsToGrid("coin_0", 1, "nowhere");
  EXPECT_EQ(ErrorsMentioning("Can't find merge grid with name nowhere!"), 1);
  // Uses count because indexing would insert the missing name.
  EXPECT_EQ(queueChanges.count("nowhere"), 0u);
}

}  // namespace
}  // namespace hollin
