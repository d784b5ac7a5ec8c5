/*
 * Builds small boot tables row by row and compares the order they produce, or the text of the
 * error, with an expected string. Each parameterized case fills a fresh local table, which is then
 * ordered once for the boot list and once for the loading-complete batch. Two further tests cover
 * the release build with steps made on demand, and the static table when no composition is set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/boot/boot_table.h"
#include "frame/boot/start_scene.h"

namespace hollin {
namespace {

using List = BootTable::List;

// Puts spaces between names only, so "A B C" has none at either end and an empty list gives an
// empty string.
std::string Joined(const std::vector<BootEntry>& entries) {
  std::string text;
  for (const auto& entry : entries) text += (text.empty() ? "" : " ") + entry.name;
  return text;
}

struct CompositionCase {
  std::string name;
  std::function<void(BootTable&)> rows;
  std::string boot;      // the boot list in a development build, or the start of the error
  std::string complete;  // the loading-complete batch
};

class BootTableComposition : public ::testing::TestWithParam<CompositionCase> {};

TEST_P(BootTableComposition, OrdersTheRowsOrNamesBothRowsOfABrokenConstraint) {
  const CompositionCase& c = GetParam();
  BootTable table;
  // Stands outside the try block: a case may fail only while it is being ordered, and a throw from
  // adding a row fails the test.
  c.rows(table);
  try {
    EXPECT_EQ(Joined(table.Order(List::Boot, {}, true)), c.boot);
    EXPECT_EQ(Joined(table.Order(List::LoadingComplete, {}, true)), c.complete);
  } catch (const std::logic_error& error) {
    // The whole message is compared. If an expected error does not come, the checks above fail
    // instead, because the joined names differ from the message.
    EXPECT_EQ(std::string(error.what()), c.boot);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BootTableComposition,
    ::testing::Values(
        CompositionCase{"FreeRowsKeepTheOrderAdded",
                        [](BootTable& t) {
                          t.AddSlot("A");
                          t.AddSlot("B");
                          t.AddSlot("C");
                        },
                        "A B C", ""},
        CompositionCase{"ARowWaitsForEveryRowItNames",
                        [](BootTable& t) {
                          // Late is added first but needs both B and C, and B needs A, so Late
                          // ends up last.
                          t.AddSlot("Late").After("B", "C");
                          t.AddSlot("A");
                          t.AddSlot("B").After("A");
                          t.AddSlot("C");
                        },
                        "A B C Late", ""},
        CompositionCase{"ARowFreedLaterLeavesBeforeLaterAddedFreeRows",
                        [](BootTable& t) {
                          t.AddSlot("A");
                          // After A is placed, B still waits and C goes next. That frees B, which
                          // was added before D and therefore precedes it.
                          t.AddSlot("B").After("C");
                          t.AddSlot("C");
                          t.AddSlot("D");
                        },
                        "A C B D", ""},
        CompositionCase{"ARightAfterRowGoesBeforeOtherFreeRows",
                        [](BootTable& t) {
                          t.AddSlot("A");
                          t.AddSlot("B");
                          // B was added earlier and is free, but the slot behind A belongs to the
                          // row that asked for it.
                          t.AddSlot("Next").RightAfter("A");
                        },
                        "A Next B", ""},
        CompositionCase{"NamesNoRowHasAreNeighboursNotBuiltYet",
                        [](BootTable& t) {
                          // A name without a row is no error. The constraint simply has no effect,
                          // so both rows keep the order in which they were added.
                          t.AddSlot("A").After("NotBuilt");
                          t.AddSlot("B").RightAfter("AlsoNotBuilt");
                        },
                        "A B", ""},
        CompositionCase{"TheLaterBatchMayNameBootRows",
                        [](BootTable& t) {
                          // Boot belongs to the list that runs earlier, so the wait is already met
                          // and Done keeps its place ahead of First.
                          t.AddSlot("Done").After("Boot").InLoadingComplete();
                          t.AddSlot("First").InLoadingComplete();
                          t.AddSlot("Boot");
                        },
                        "Boot", "Done First"},
        CompositionCase{"DevelopmentRowsAreOrderedInBothBuilds",
                        [](BootTable& t) {
                          // The cases are ordered as a development build, so Debug is present and
                          // AfterDebug has to wait for it.
                          t.AddSlot("Debug").DevelopmentOnly();
                          t.AddSlot("AfterDebug").After("Debug");
                        },
                        "Debug AfterDebug", ""},
        CompositionCase{"ARowAddedTwice",
                        [](BootTable& t) {
                          t.AddSlot("A");
                          t.AddSlot("A");
                        },
                        "The boot row 'A' is added twice", ""},
        CompositionCase{"ACycle",
                        [](BootTable& t) {
                          // Neither row ever becomes free, and the message names both so that the
                          // loop can be found.
                          t.AddSlot("A").After("B");
                          t.AddSlot("B").After("A");
                        },
                        "The boot rows 'A' and 'B' wait for each other", ""},
        CompositionCase{"TwoRowsRightAfterOne",
                        [](BootTable& t) {
                          t.AddSlot("A");
                          t.AddSlot("B").RightAfter("A");
                          // B already holds the place behind A, and only one row can be adjacent
                          // to it.
                          t.AddSlot("C").RightAfter("A");
                        },
                        "The boot row 'C' must come right after 'A'", ""},
        CompositionCase{
            "ABootRowNamingTheLaterBatch",
            [](BootTable& t) {
              t.AddSlot("Done").InLoadingComplete();
              // The boot list is finished before the later batch begins, so no order could meet
              // this wait.
              t.AddSlot("Early").After("Done");
            },
            "The boot row 'Early' must come after 'Done', which runs in the loading-complete batch", ""}),
    [](const auto& info) { return info.param.name; });

TEST(BootTableComposition, ReleaseBuildsLeaveOutDevelopmentRowsAndStepsComeFromTheController) {
  BootTable table;
  table.AddSlot("Debug").DevelopmentOnly();
  int steps = 0;
  // The table stores a factory, not a finished entry. One call to Order must therefore leave the
  // counter at 1.
  table.AddStep("Step", [&](const BootSteps&) {
    ++steps;
    return BootEntry{"Step", BootEntryKind::Command, nullptr};
  });
  EXPECT_EQ(Joined(table.Order(List::Boot, {}, false)), "Step");
  EXPECT_EQ(steps, 1) << "a step is made from the controller's steps at each composition";
}

TEST(BootTableComposition, WithoutTheAppOnlyTheFramesOwnRowsRun) {
  // Acts on the static table, so Entries and LoadingCompleteEntries below both answer without the
  // app's rows.
  BootTable::SetComposition(nullptr);
  const auto boot = BootTable::Entries({}, true);
  ASSERT_FALSE(boot.empty());
  EXPECT_EQ(boot.front().name, "ReferenceService");
  // Names covers both lists, so it must outnumber the boot rows even in a development build.
  EXPECT_TRUE(BootTable::Composed().Names().size() > boot.size()) << "the frame has rows in both lists";
  EXPECT_EQ(BootTable::LoadingCompleteEntries({}).back().name, BootTable::GAME_LOADED);
}

TEST(StartSceneQuality, LowBelowTheMemoryThreshold) {
  EXPECT_EQ(StartScene::QualityFor(512), "Low");
  EXPECT_EQ(StartScene::QualityFor(1536), "Low");
  EXPECT_EQ(StartScene::QualityFor(1537), "Ultra");
}

}  // namespace
}  // namespace hollin
