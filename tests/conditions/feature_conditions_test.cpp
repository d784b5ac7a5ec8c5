// Features switched on by their condition groups when the game has loaded, kept in the saved set.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/configs/config_service.h"
#include "frame/configs/frame_config_types.h"
#include "frame/features/feature_service.h"
#include "frame/signals/game_loaded_signal.h"
#include "platform/async/task.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/json.h"
#include "save/remote_config/remote_config_service.h"
#include "tests/conditions/conditions_fixture.h"

namespace hollin::testing {
namespace {

// Runs the feature service against config files written to a test folder and checks which features
// are enabled, saved and watched. Each test calls WriteContent first, because LoadGame starts the
// services on that content and then fires GameLoadedSignal. The clock stands at noon on 1 March
// 2026 until Advance moves it, so the date ranges decide what holds at load. The saved record and
// the list of reported changes belong to the fixture and live through a Restart.
std::string Feature(const std::string& name, const std::string& group) {
  return R"({"featureName": ")" + name + R"(", "groupMatcher": )" + group + "}";
}

// An empty member text gives a group with no conditions, which holds at once; the tests use it for
// a feature that is on from the start.
std::string AllOf(const std::string& members) {
  return R"({"$type": "GroupMatcher", "evaluationType": 1, "matchers": [)" + members + "]}";
}

// The dates put the month first: 03/04/2026 is 4 March.
std::string RangeMember(const std::string& from, const std::string& to) {
  return R"({"$type": "WithinDateRangeMatcher", "from": ")" + from + R"(", "to": ")" + to + R"("})";
}

// The group's one member points to a shared group by asset name, so the name must match the entry
// WriteContent puts in collection.json.
constexpr const char* RATING_POPUP_GROUP =
    R"({"$type": "GroupMatcher", "evaluationType": 1, "matchers": [)"
    R"({"$type": "GroupSOMatcher", "groupSOMatcherData": {"$asset": "feature_rating_popup"}}]})";

class FeatureConditionsTest : public ConditionsFixture {
 protected:
  void SetUp() override {
    ConditionsFixture::SetUp();
    FrameConfigTypes::Register();
    SetNow(Utc(2026, 3, 1, 12));
    content_ = dataDir() / "feature_content";
    std::filesystem::create_directories(content_ / "configs");
    platform::ContentRoot::SetPath(content_);
    // The service gets the address of the fixture's own record, so TearDown must clear this source
    // before the fixture goes.
    FeatureService::SetRecordSource([this] { return &saved_; });
  }
  void TearDown() override {
    FeatureService::SetRecordSource({});
    RemoteConfigService::SetSource(nullptr);
    ConditionsFixture::TearDown();
    platform::ContentRoot::SetPath({});
    // A Reload that throws once the test content is gone is let pass, so the teardown still
    // completes.
    try {
      platform::ConfigsCollection::Reload();
    } catch (const std::exception&) {
    }
  }

  // A second call replaces the earlier files. The popup's shared group is written without members,
  // so it holds unless remote values replace it.
  void WriteContent(const std::vector<std::string>& features) {
    std::string list;
    for (const std::string& feature : features) list += (list.empty() ? "" : ",") + feature;
    Write("features.json", R"({"features": [)" + list + "]}");
    Write("feature_rating_popup.json", R"({"groupMatcherId": "feature_rating_popup", "evaluationType": 1})");
    Write(
        "collection.json",
        R"([{"type": "GroupSOMatcherData", "name": "feature_rating_popup", "file": "feature_rating_popup.json"},)"
        R"( {"type": "FeatureConditionsConfig", "name": "FeatureConditionsConfig", "file": "features.json"}])");
    platform::ConfigsCollection::Reload();
  }
  void Write(const std::string& file, const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // Reload reads it.
    std::ofstream(content_ / "configs" / file, std::ios::binary) << text;
  }

  // A run of the game up to its load: the services the features need, then GameLoadedSignal.
  FeatureService& LoadGame() {
    StartService<ConfigService>();
    FeatureService& features = StartService<FeatureService>();
    // Subscribed before the signal fires, so a change reported during the load is recorded too.
    features.OnFeatureStateChanged += FeatureService::FeatureStateChangedEvent::Handler::FromLambda(
        [this](const std::string& name, bool enabled) { changes.emplace_back(name, enabled); });
    Bus().Fire(GameLoadedSignal{});
    return features;
  }
  // The next run on the same save.
  FeatureService& Restart() {
    // Clearing takes the signal bus as well, and LoadGame does not start one. References from the
    // earlier run must not be used after this.
    Services::Clear();
    StartService<SignalBusService>();
    return LoadGame();
  }

  std::filesystem::path content_;
  FeatureData saved_;
  std::vector<std::pair<std::string, bool>> changes;
};

TEST_F(FeatureConditionsTest, AFeatureWhoseGroupHoldsAtLoadIsOnSavedAndStaysOnAfterARestart) {
  WriteContent({Feature("Shop", AllOf("")), Feature("RatingPopup", RATING_POPUP_GROUP)});
  FeatureService& features = LoadGame();
  EXPECT_TRUE(features.IsFeatureEnabled("Shop"));
  EXPECT_TRUE(features.IsFeatureEnabled("RatingPopup"));
  EXPECT_EQ(saved_.enabledFeatures, (std::vector<std::string>{"Shop", "RatingPopup"}));
  EXPECT_TRUE(features.WatchedFeatures().empty());

  // Next run: the group would not hold any more, but a feature once on stays on and is not watched.
  WriteContent({Feature("Shop", AllOf(RangeMember("01/01/2030 00:00:00", "01/02/2030 00:00:00")))});
  FeatureService& again = Restart();
  EXPECT_TRUE(again.IsFeatureEnabled("Shop"));
  EXPECT_TRUE(again.WatchedFeatures().empty());
}

TEST_F(FeatureConditionsTest, AFeatureTurnsOnWhenItsDateRangeOpensAndIsReportedOnce) {
  WriteContent({Feature("Survey", AllOf(RangeMember("03/04/2026 12:00:00", "03/20/2026 00:00:00")))});
  FeatureService& features = LoadGame();
  EXPECT_FALSE(features.IsFeatureEnabled("Survey"));
  EXPECT_EQ(features.WatchedFeatures(), std::vector<std::string>{"Survey"});

  // Noon on 1 March plus 72 hours is exactly the start of the range, so the opening moment itself
  // counts as inside.
  Advance(Hours(3 * 24));
  EXPECT_TRUE(features.IsFeatureEnabled("Survey"));
  Step();
  EXPECT_TRUE(features.WatchedFeatures().empty()) << "watched no longer once on";
  Advance(Hours(30 * 24));
  EXPECT_TRUE(features.IsFeatureEnabled("Survey")) << "stays on after its range";
  // One entry for the whole run shows that passing the end on 20 March reported no switch to off.
  EXPECT_EQ(changes, (std::vector<std::pair<std::string, bool>>{{"Survey", true}}));
}

TEST_F(FeatureConditionsTest, AFeatureAlreadyOnIsNotWatched) {
  saved_.enabledFeatures = {"Survey"};
  WriteContent({Feature("Survey", AllOf(RangeMember("01/01/2030 00:00:00", "01/02/2030 00:00:00")))});
  FeatureService& features = LoadGame();
  EXPECT_TRUE(features.WatchedFeatures().empty());
  EXPECT_TRUE(changes.empty());
}

TEST_F(FeatureConditionsTest, TheRemoteGroupOfTheRatingPopupKeepsANewPlayersPopupOff) {
  auto source = std::make_shared<MapSource>();
  // The key is the shared group's id after "matcher_". MatcherData is itself JSON held in a
  // string, hence the escaped quotes.
  source->values["matcher_feature_rating_popup"] =
      R"({"EvaluationType":1,"Matchers":[{"MatcherType":"games.velmora.tarnwick.WithinDateRangeMatcher, Gamecode, )"
      R"(Version=0.0.0.0, Culture=neutral, PublicKeyToken=null","MatcherData":)"
      R"("{\"from\":\"03/01/2027 00:00:00\",\"to\":\"03/01/2028 00:00:00\",\"utcTime\":true}"}]})";
  // The source is set before the remote service starts, and that service before LoadGame, so the
  // values are there when the popup's group is judged.
  RemoteConfigService::SetSource(source);
  StartService<RemoteConfigService>();
  WriteContent({Feature("Shop", AllOf("")), Feature("RatingPopup", RATING_POPUP_GROUP)});
  FeatureService& features = LoadGame();
  EXPECT_EQ(saved_.enabledFeatures, std::vector<std::string>{"Shop"});
  EXPECT_EQ(features.WatchedFeatures(), std::vector<std::string>{"RatingPopup"});
}

}  // namespace
}  // namespace hollin::testing
