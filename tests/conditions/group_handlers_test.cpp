// What the game's group handlers do on the flips of their groups: the temporary-data trigger against a
// double of the temporary-data service and the real player info, the hint handler, and the condition
// demo built from a config file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "conditions/demo_reactive_matchers_group_handler.h"
#include "conditions/interactive_hints_reactive_matchers_group_handler.h"
#include "conditions/reactive_matchers_demo.h"
#include "conditions/reactive_matchers_demo_config.h"
#include "conditions/temporary_data_reactive_matchers_group_handler.h"
#include "frame/configs/config_service.h"
#include "liveops/temporary_data_config.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "save/game_data/game_data_service.h"
#include "save/player_info/player_info_service.h"
#include "tests/conditions/conditions_fixture.h"
#include "tests/conditions/probe_matcher.h"
#include "tests/conditions/temporary_data_double.h"
#include "tutorial/hint_config.h"

namespace hollin::testing {
namespace {

using Calls = std::vector<std::pair<std::string, int64_t>>;

// Surrounds the handler with the real player info and a double of the temporary-data service. The
// config's id serves twice, as the name of the entry and as the key of the player-info flag that
// remembers it was started.
class TemporaryDataTrigger : public ConditionsFixture {
 protected:
  void SetUp() override {
    // Runs first because it creates clock_, which SetNow and the double below both use.
    ConditionsFixture::SetUp();
    SetNow(Utc(2026, 6, 1, 10));
    Services::Register<GameDataService>();
    info = &Services::Register<PlayerInfoService>();
    // The double runs on the fixture's clock, so Advance is what makes its entries expire.
    temporaryData = std::make_unique<TemporaryDataDouble>(*clock_);
    Hook<ITemporaryDataService>::Set(temporaryData.get());
    config.id = "welcome_offer";
    config.durationInSeconds = 600;
  }
  void TearDown() override {
    // The hook was given a plain pointer to a double the fixture owns, so it is withdrawn before
    // the double is freed.
    Hook<ITemporaryDataService>::ResetIf(temporaryData.get());
    ConditionsFixture::TearDown();
  }
  // The probe off and on again, as a source that changes twice.
  void Retrigger() {
    probe->Set(false);
    probe->Set(true);
  }

  PlayerInfoService* info = nullptr;
  std::unique_ptr<TemporaryDataDouble> temporaryData;
  TemporaryDataConfig config;
  std::shared_ptr<ProbeMatcher> probe = std::make_shared<ProbeMatcher>();
};

TEST_F(TemporaryDataTrigger, AnEntryStartsOnAFlipToTrueOnlyWhileNoneRunsAndOnlyOnceUnlessRepeatable) {
  struct Case {
    const char* name;
    bool canTriggerMultipleTimes;
    // The calls expected over the whole case, the first one included: one call for "once", two for
    // "repeatable".
    Calls afterExpiry;
  };
  const Case cases[] = {
      {"once", false, {{"welcome_offer", 600}}},
      {"repeatable", true, {{"welcome_offer", 600}, {"welcome_offer", 600}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The cases share one fixture, so the flag, the entries and the recorded calls of the previous
    // case are removed first. A flag left behind could block a new entry.
    info->RemoveData("welcome_offer");
    temporaryData->entries.clear();
    temporaryData->createCalls.clear();
    config.canTriggerMultipleTimes = test.canTriggerMultipleTimes;
    // Set before the group is built, so the group starts out false and the next Set(true) is a
    // real flip.
    probe->value = false;
    TemporaryDataReactiveMatchersGroupHandler handler(config);
    // The group takes the handler by address, so the handler is declared first and outlives it.
    ReactiveMatchersGroup group({probe}, &handler, /*matchAny=*/false);

    probe->Set(true);
    EXPECT_EQ(temporaryData->createCalls, (Calls{{"welcome_offer", 600}})) << "the first flip to true";
    EXPECT_TRUE(temporaryData->Exists("welcome_offer"));
    EXPECT_TRUE(info->GetBool("welcome_offer"));

    // A flip to true while the entry still runs makes nothing.
    probe->Set(false);
    // 599 of the 600 seconds, so the entry has one second left when the probe turns true again.
    Advance(platform::TimeSpan::FromSeconds(599));
    probe->Set(true);
    EXPECT_EQ(temporaryData->createCalls.size(), 1u);

    // Brings the total to exactly 600 seconds, at which the entry already counts as gone.
    Advance(platform::TimeSpan::FromSeconds(1));
    ASSERT_FALSE(temporaryData->Exists("welcome_offer")) << "expired";
    probe->Set(false);
    EXPECT_EQ(temporaryData->createCalls.size(), 1u) << "a flip to false after the entry ended";
    probe->Set(true);
    EXPECT_EQ(temporaryData->createCalls, test.afterExpiry);
    EXPECT_TRUE(info->GetBool("welcome_offer")) << "the flag stays set";
    // The probe is shared by the cases, so this group has to let go of it, or the next case's
    // flips would reach this handler too.
    group.Dispose();
  }
}

TEST_F(TemporaryDataTrigger, AFlagFromAnEarlierRunKeepsASingleEntryFromStartingAgain) {
  // Only the flag is set, with no entry running and no call made, so the flag alone must hold the
  // start back.
  info->SetData("welcome_offer", true);
  TemporaryDataReactiveMatchersGroupHandler handler(config);
  ReactiveMatchersGroup group({probe}, &handler, /*matchAny=*/false);
  probe->Set(true);
  EXPECT_TRUE(temporaryData->createCalls.empty());

  // Another config's flag is its own.
  TemporaryDataConfig other;
  other.id = "night_sale";
  other.durationInSeconds = 90;
  TemporaryDataReactiveMatchersGroupHandler otherHandler(other);
  // Called directly, without a group, since only the choice of flag is being tested.
  otherHandler.MatchersStateChangedHandler(true);
  EXPECT_EQ(temporaryData->createCalls, (Calls{{"night_sale", 90}}));
  group.Dispose();
}

TEST_F(TemporaryDataTrigger, AGroupThatHoldsWhenBuiltMakesNothingUntilItTurnsTrueAgain) {
  // True before the group exists, so building it is no flip and the handler is not told. The flag
  // stays unset, which lets the later flip start the entry.
  probe->value = true;
  TemporaryDataReactiveMatchersGroupHandler handler(config);
  ReactiveMatchersGroup group({probe}, &handler, /*matchAny=*/false);
  EXPECT_TRUE(group.Matches());
  EXPECT_TRUE(temporaryData->createCalls.empty());
  EXPECT_FALSE(info->GetBool("welcome_offer"));
  Retrigger();
  EXPECT_EQ(temporaryData->createCalls, (Calls{{"welcome_offer", 600}}));
  group.Dispose();
}

TEST_F(TemporaryDataTrigger, WithoutTheTemporaryDataServiceNothingIsMadeNorRemembered) {
  Hook<ITemporaryDataService>::Reset();
  TemporaryDataReactiveMatchersGroupHandler handler(config);
  handler.MatchersStateChangedHandler(true);
  EXPECT_FALSE(info->GetBool("welcome_offer")) << "a flag without an entry would block the real one";

  // The service installed after the handler was made is found at the next flip.
  Hook<ITemporaryDataService>::Set(temporaryData.get());
  handler.MatchersStateChangedHandler(true);
  EXPECT_EQ(temporaryData->createCalls, (Calls{{"welcome_offer", 600}}));
  EXPECT_TRUE(info->GetBool("welcome_offer"));
}

TEST_F(ConditionsFixture, TheHintHandlerCarriesItsHintAndIgnoresFlips) {
  HintConfig hint;
  InteractiveHintsReactiveMatchersGroupHandler handler(&hint);
  auto probe = std::make_shared<ProbeMatcher>();
  ReactiveMatchersGroup group({probe}, &handler, /*matchAny=*/false);
  probe->Set(true);
  EXPECT_TRUE(group.Matches());
  // Comparing addresses shows that the handler refers to this very hint and not to a copy. The
  // cast fits because the group was given this handler type.
  EXPECT_EQ(static_cast<InteractiveHintsReactiveMatchersGroupHandler*>(group.Handler())->HintConfig(), &hint);
  group.Dispose();
}

class ConditionDemo : public ConditionsFixture {
 protected:
  void SetUp() override {
    ConditionsFixture::SetUp();
    // The config text names ProbeMatcher as a $type, so the type is registered before any demo
    // config is read.
    RegisterProbeMatchers();
    content_ = dataDir() / "demo_content";
    std::filesystem::create_directories(content_ / "configs");
    platform::ContentRoot::SetPath(content_);
  }
  void TearDown() override {
    ConditionsFixture::TearDown();
    platform::ContentRoot::SetPath({});
    try {
      platform::ConfigsCollection::Reload();
    } catch (const std::exception&) {
    }
  }
  void WriteDemo(const std::string& entries) {
    // Both streams are temporaries that close at the end of their statements, so the files are
    // complete when Reload reads them.
    std::ofstream(content_ / "configs" / "demo.json", std::ios::binary)
        << R"({"entries": [)" + entries + "]}";
    std::ofstream(content_ / "configs" / "collection.json", std::ios::binary)
        << R"([{"type": "ReactiveMatchersDemoConfig", "name": "Demo", "file": "demo.json"}])";
    platform::ConfigsCollection::Reload();
  }
  static std::string Entry(const std::string& handlerId, const std::string& matchers) {
    return R"({"handler": {"$type": "DemoReactiveMatchersGroupHandler", "handlerId": ")" + handlerId +
           R"("}, "matchers": [)" + matchers + "]}";
  }
  static std::string HandlerId(const ReactiveMatchersGroup& group) {
    // The cast relies on Entry, which gives each group this handler type.
    return static_cast<const DemoReactiveMatchersGroupHandler*>(group.Handler())->handlerId;
  }

  std::filesystem::path content_;
};

TEST_F(ConditionDemo, TheDemoBuildsOneAllGroupPerEntryInOrderAndDisposesThem) {
  // The threshold serves as a mark in the config text: the loop below sets a probe to true for 1
  // and to false for 2.
  const std::string on = R"({"$type": "ProbeMatcher", "threshold": 1})";
  const std::string off = R"({"$type": "ProbeMatcher", "threshold": 2})";
  WriteDemo(Entry("both", on + "," + off) + "," + Entry("none", "") + "," + Entry("one", on));
  StartService<ConfigService>();
  const auto& config = ConfigService::Get().Load<ReactiveMatchersDemoConfig>();
  // The probes get their values before the demo starts, so its groups find them when they are
  // built. This works because the demo's groups watch the same matcher objects as the config
  // loaded here.
  for (const auto& entry : config.Entries()) {
    for (const auto& member : entry.Matchers()) {
      auto& probe = static_cast<ProbeMatcher&>(*member);
      probe.value = probe.threshold == 1;
    }
  }

  ReactiveMatchersDemo& demo = StartService<ReactiveMatchersDemo>();
  // Stops the test before the groups are indexed below.
  ASSERT_EQ(demo.Groups().size(), 3u);
  std::vector<std::string> ids;
  for (const auto& group : demo.Groups()) ids.push_back(HandlerId(*group));
  EXPECT_EQ(ids, (std::vector<std::string>{"both", "none", "one"}));
  EXPECT_FALSE(demo.Groups()[0]->Matches()) << "All, not Any";
  EXPECT_TRUE(demo.Groups()[1]->Matches()) << "an empty All group holds";
  EXPECT_TRUE(demo.Groups()[2]->Matches());
  // A shared pointer of the test's own keeps the probe alive for the checks after the cache is
  // cleared, when config must not be used any more.
  const std::shared_ptr<IReactiveMatcher> kept = config.Entries()[2].Matchers()[0];
  auto& watched = static_cast<ProbeMatcher&>(*kept);
  EXPECT_TRUE(watched.IsWatching());

  // The config service quits first and drops its copy of the config; the groups still hold their
  // members and handlers, and the demo's quit disposes them.
  ConfigService::Get().ClearCache();
  watched.Set(false);
  watched.Set(true);
  demo.OnApplicationQuit();
  EXPECT_FALSE(watched.IsWatching());
  EXPECT_EQ(watched.ListenerCount(), 0u);
  watched.Set(false);
  // The last Set left the probe false, yet the group holds, just as the entry without matchers
  // does. The quit disposes the groups but leaves them in the list, so they can still be asked.
  EXPECT_TRUE(demo.Groups()[2]->Matches()) << "a disposed All group answers from no states";
}

}  // namespace
}  // namespace hollin::testing
