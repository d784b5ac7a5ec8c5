/*
 * Checks the boot table in two ways: as data, by comparing row positions with the declared
 * constraints, and by running a real boot and comparing the started services with the table. The
 * boot list and the loading-complete list are joined into one order, because a constraint may span
 * both. Fills and insertions change static table state, so the test that makes them clears them at
 * its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "frame/boot/boot_table.h"
#include "frame/boot/start_scene.h"
#include "frame/commands/action_command.h"
#include "frame/services/abstract_service.h"
#include "frame/services/services.h"
#include "frame/utils/type_name.h"
#include "tests/frame/boot_test_support.h"

namespace hollin {
namespace {

std::vector<std::string> Names(const std::vector<BootEntry>& entries) {
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.name);
  return names;
}

// The loading-complete rows are appended behind the boot rows, so one index tells which of two
// rows runs first, even across the lists.
std::vector<std::string> RunOrder(bool developmentBuild) {
  auto names = Names(BootTable::Entries({}, developmentBuild));
  for (auto& name : Names(BootTable::LoadingCompleteEntries({}))) names.push_back(name);
  return names;
}

TEST(BootOrderTable, EveryPairwiseConstraintHoldsInBothBuilds) {
  for (bool developmentBuild : {false, true}) {
    const auto order = RunOrder(developmentBuild);
    std::map<std::string, std::size_t> position;
    for (std::size_t i = 0; i < order.size(); ++i) {
      // emplace refuses a key it already holds, so second is false for a repeated name.
      EXPECT_TRUE(position.emplace(order[i], i).second) << "listed twice: " << order[i];
    }
    for (const BootConstraint& constraint : BootTable::Constraints()) {
      // The debug scene has no row in a release build, so a constraint that ends in it has nothing
      // to compare there.
      if (!developmentBuild && (constraint.after == BootTable::DEBUG_SCENE)) continue;
      // ASSERT stops here on an unknown name; operator[] below would otherwise insert it at
      // position 0 and compare a made-up index.
      ASSERT_TRUE(position.count(constraint.before)) << "not in the table: " << constraint.before;
      ASSERT_TRUE(position.count(constraint.after)) << "not in the table: " << constraint.after;
      const std::size_t before = position[constraint.before];
      const std::size_t after = position[constraint.after];
      EXPECT_LT(before, after) << constraint.before << " must come before " << constraint.after;
      if (constraint.adjacent) {
        // Adjacent rows differ by exactly one: a row at 4 needs its partner at 5, and 6 would
        // satisfy only the check above.
        EXPECT_EQ(before + 1, after) << constraint.after << " must come right after " << constraint.before;
      }
    }
    EXPECT_EQ(order[0], "ReferenceService");
    EXPECT_EQ(developmentBuild, position.count(std::string(BootTable::DEBUG_SCENE)) == 1);
  }
}

TEST(BootOrderTable, FillsTakeTheSlotsPlaceAndInsertionsSitNextToTheirAnchor) {
  BootEntry probe{"ProbeInput", BootEntryKind::Command,
                  [] { return std::make_shared<ActionCommand>([] {}); }};
  // The filled slot shows up under the name of the entry, so the checks below look for ProbeInput
  // and not InputService.
  BootTable::Fill("InputService", probe);
  BootTable::InsertAfter("ConfigService", BootEntry{"AfterConfig", BootEntryKind::Command, probe.make});
  BootTable::InsertBefore(BootTable::GAME_LOADED,
                          BootEntry{"BeforeLoaded", BootEntryKind::Command, probe.make});
  const auto boot = Names(BootTable::Entries({}, false));
  const auto complete = Names(BootTable::LoadingCompleteEntries({}));
  auto at = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  EXPECT_EQ(at(boot, "ProbeInput") + 1, at(boot, std::string(BootTable::REGISTER_EVENT_SYSTEM)));
  EXPECT_EQ(at(boot, "AudioService") + 1, at(boot, "ProbeInput"));
  EXPECT_EQ(at(boot, "ConfigService") + 1, at(boot, "AfterConfig"));
  EXPECT_EQ(at(complete, "BeforeLoaded") + 1, at(complete, std::string(BootTable::GAME_LOADED)));

  // A slot takes one fill. The next two lines cover a row that is not an open slot and an anchor
  // that does not exist.
  EXPECT_THROW(BootTable::Fill("InputService", probe), std::logic_error);
  EXPECT_THROW(BootTable::Fill("ConfigService", probe), std::invalid_argument);
  EXPECT_THROW(BootTable::InsertAfter("NoSuchEntry", probe), std::invalid_argument);
  BootTable::ClearExtensions();
}

TEST(StartSceneQuality, LowBelowTheMemoryThreshold) {
  EXPECT_EQ(StartScene::QualityFor(512), "Low");
  // The limit itself still counts as Low; 1537 is the first value above it.
  EXPECT_EQ(StartScene::QualityFor(1536), "Low");
  EXPECT_EQ(StartScene::QualityFor(1537), "Ultra");
}

using BootRunOrderTest = testing::BootFixture;

TEST_F(BootRunOrderTest, ServicesStartInTableOrderAndTheBootReachesLoadingComplete) {
  ASSERT_TRUE(Boot());
  std::vector<std::string> started;
  // typeid on a reference to a polymorphic object gives its dynamic type, so each service row must
  // carry the plain name of its class.
  Services::ForEachStarted([&](IService& service) { started.push_back(PlainTypeName(typeid(service))); });
  std::vector<std::string> expected;
  for (const auto& entry : BootTable::Entries({}, false)) {
    if (entry.kind == BootEntryKind::Service) expected.push_back(entry.name);
  }
  EXPECT_EQ(started, expected);
  // The streamed front() is evaluated only if the check fails, which means that the list has an
  // element.
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
  EXPECT_GE(BootSceneController::LastBootFrames(), 1);
}

}  // namespace
}  // namespace hollin
