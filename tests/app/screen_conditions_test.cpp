// Conditions on the screens and the game's services in the booted game: the UI state, features, remote
// values and the chosen language.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "conditions/feature_matcher.h"
#include "conditions/locale_matcher.h"
#include "conditions/remote_config_matcher.h"
#include "conditions/ui_state_matcher.h"
#include "frame/features/feature_service.h"
#include "platform/engine/player_prefs.h"
#include "save/remote_config/remote_config_service.h"
#include "tests/app/board_fixture.h"
#include "tests/app/condition_watch.h"
#include "ui/game_ui_service.h"
#include "ui/localization/localization_service.h"

namespace hollin {
namespace {

using testing::FlipRecorder;
using Flips = std::vector<bool>;

// Checks conditions against the booted game, both by asking a matcher directly and by watching how
// its answer changes. Watch returns the answer at the start through `first` and a recorder of the
// later changes, so a test sets the starting state, watches, then causes changes and compares the
// list of flips. Asking and watching can differ, because a watched matcher may take its answer
// from the event that reached it.
class ScreenConditions : public testing::BoardFixture {
 protected:
  void TearDown() override {
    // Watched matchers listen to services of the running game, so they are let go before the base
    // fixture's teardown runs.
    conditions.UnwatchAll();
    BoardFixture::TearDown();
  }

  FlipRecorder& Watch(const std::shared_ptr<AReactiveMatcher>& matcher, bool& first) {
    return conditions.Watch(matcher, first);
  }

  testing::ConditionWatch conditions;
};

TEST_F(ScreenConditions, TheBoardStatesHoldOnTheMainAndTheEventBoardNotInTheWorld) {
  BootToBoard();
  UIStateMatcher stack;
  stack.uiState = UIState::Merge;
  stack.optionalUIStates = {UIState::MergeEvent};
  EXPECT_TRUE(stack.Matches()) << "the screen stack's state on the board";

  // Moves to the world before watching, so that the first answer is false and the first case below
  // is a real change.
  GameUIService::Get().ApplyUIState(UIState::World);
  Step(3);
  bool first = true;
  auto current = std::make_shared<UIStateMatcher>();
  current->checkCurrentState = true;
  current->uiState = UIState::Merge;
  current->optionalUIStates = {UIState::MergeEvent};
  FlipRecorder& flips = Watch(current, first);
  EXPECT_FALSE(first);
  struct Case {
    const char* name;
    UIState state;
    bool holds;
  };
  // The world stands between the two board states because both of them satisfy the matcher; going
  // from one straight to the other would change nothing and record no flip.
  const Case cases[] = {
      {"an event board", UIState::MergeEvent, true},
      {"the world", UIState::World, false},
      {"the main board", UIState::Merge, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    GameUIService::Get().ApplyUIState(each.state);
    Step(3);  // the service tells state changes a frame late
    EXPECT_EQ(current->Matches(), each.holds);
  }
  EXPECT_EQ(flips.flips, (Flips{true, false, true}));
}

TEST_F(ScreenConditions, AFeatureSwitchIsTheAnswerAndRemoteValuesAreReadByTheTrimmedName) {
  auto remote = std::make_shared<testing::MapSource>();
  remote->values = {{"high_end_device", "1"}};
  // The source is set before the boot, so the game starts with these values already in place.
  RemoteConfigService::SetSource(remote);
  BootToBoard();

  FeatureService& features = FeatureService::Get();
  features.SetFeatureEnabled("ConditionTestFeature", true);
  bool first = false;
  auto feature = std::make_shared<FeatureMatcher>();
  feature->featureName = "ConditionTestFeature";
  FlipRecorder& featureFlips = Watch(feature, first);
  EXPECT_TRUE(first);
  // An event about another feature must leave this watch alone, even though it carries the
  // opposite flag.
  features.OnFeatureStateChanged.Invoke("OtherFeature", false);
  EXPECT_EQ(featureFlips.flips, Flips{});
  // The event's flag counts, whatever the saved set says.
  features.OnFeatureStateChanged.Invoke("ConditionTestFeature", false);
  EXPECT_EQ(featureFlips.flips, Flips{false});
  // Only the event was raised and the stored switch was not touched, so asking directly still
  // gives true while the watch has recorded false.
  EXPECT_TRUE(feature->Matches());

  struct Case {
    const char* name;
    const char* parameter;
    const char* expected;
    bool holds;
  };
  // Trimming applies to the parameter name only: " high_end_device " finds the key, whereas an
  // expected "1 " does not equal the stored "1".
  const Case cases[] = {
      {"a name with spaces around it", " high_end_device ", "1", true},
      {"values compare exactly", "high_end_device", "1 ", false},
      {"an absent key reads as empty", "no_such_key", "", true},
      {"an absent key is not a value", "no_such_key", "0", false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    RemoteConfigMatcher matcher;
    matcher.parameterName = each.parameter;
    matcher.expectedValue = each.expected;
    EXPECT_EQ(matcher.Matches(), each.holds);
  }
}

TEST_F(ScreenConditions, TheLanguageConditionReadsTheChoiceEnglishWithoutOne) {
  platform::PlayerPrefs::DeleteKey(std::string(LocalizationService::LANGUAGE_SETTING_KEY));
  BootToBoard();
  // Deleted a second time so that a choice stored during the boot cannot count as the player's.
  platform::PlayerPrefs::DeleteKey(std::string(LocalizationService::LANGUAGE_SETTING_KEY));
  LocaleMatcher english;
  english.validLocales = {"English"};
  EXPECT_TRUE(english.Matches());

  bool first = false;
  auto german = std::make_shared<LocaleMatcher>();
  german->validLocales = {"German", "Dutch"};
  FlipRecorder& flips = Watch(german, first);
  EXPECT_FALSE(first);
  // The choice is written before the event is raised, because the matcher reads it when the event
  // arrives; in the other order it would still find no choice, answer as for English and record no
  // flip.
  platform::PlayerPrefs::SetString(std::string(LocalizationService::LANGUAGE_SETTING_KEY), "German");
  LocalizationService::Get().OnLanguageChanged.Invoke();
  EXPECT_EQ(flips.flips, Flips{true});
}

}  // namespace
}  // namespace hollin
