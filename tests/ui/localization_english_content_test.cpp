// The shipped English table (content/, not a fixture) answers every text the game asks for today: the
// frame's error texts, the unit words, and each shipped item's title and description.

#include <gtest/gtest.h>

#include <string>

#include "conditions/conditions_types.h"
#include "economy/economy_types.h"
#include "frame/configs/config_service.h"
#include "frame/configs/frame_config_types.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/time/time_formatter_letters.h"
#include "frame/time/timespan_extensions.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/merge_board_types.h"
#include "messaging/local_notifications/notification_action.h"
#include "missions/missions_types.h"
#include "platform/engine/configs_collection.h"
#include "tests/support/game_services_fixture.h"
#include "tests/support/game_types.h"
#include "ui/localization/localization_service.h"
#include "ui/ui_types.h"

namespace hollin {
namespace {

// Runs against the content root the base fixture provides, with ConfigService, SignalBusService
// and LocalizationService started for each test; a test that needs another service starts it in
// its body.
class EnglishContent : public testing::GameServicesFixture {
 protected:
  // Missing texts are logged in development builds only.
  void Configure(platform::EngineOptions& options) override { options.isDevelopmentBuild = true; }
  // The game types are registered before the collection is reloaded, so that the reload can build
  // configs of those types, and the localization service starts last, on top of the other two.
  void SetUp() override {
    GameServicesFixture::SetUp();
    testing::RegisterAllGameTypes();
    platform::ConfigsCollection::Reload();
    StartService<ConfigService>();
    StartService<SignalBusService>();
    localization_ = &StartService<LocalizationService>();
  }
  void TearDown() override {
    // The unit words and the current letters are static and would outlive the service, so they are
    // cleared here to keep one test's language out of the next test.
    TimespanExtensions::Units = {};
    TimeFormatterLetters::SetCurrent(nullptr);
    GameServicesFixture::TearDown();
  }

  LocalizationService* localization_ = nullptr;
};

TEST_F(EnglishContent, StartsInEnglishWithoutAnError) {
  EXPECT_EQ(localization_->SelectedLanguage(), Languages::English);
  EXPECT_EQ(localization_->GetSystemLanguage(), platform::SystemLanguage::English);
  // The streamed part runs only when the check fails, and then the list holds at least one error,
  // so front() is valid.
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

TEST_F(EnglishContent, AnswersTheFramesTextsAndUnitWords) {
  for (const char* key : {"generic_error_handling_info", "error_storage_write"})
    EXPECT_TRUE(localization_->HasLocaKey(key)) << key;
  // 3723 s is 1 * 3600 + 2 * 60 + 3. The call takes no language: it reads the static words that
  // the service's start installed.
  EXPECT_EQ(TimespanExtensions::ToFormattedShortString(platform::TimeSpan::FromSeconds(3723)), "1h 2m 3s");
}

TEST_F(EnglishContent, AnswersEveryShippedItemsTitleAndDescription) {
  MergeItemService& items = StartService<MergeItemService>();
  // Drops what starting the item service logged, so that the final check covers just the lookups
  // in the loop.
  ClearLogs();
  for (const auto& config : items.AllConfigs()) {
    const auto* item = dynamic_cast<const MergeItemConfig*>(config.get());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(localization_->HasLocaKey(item->id)) << "no title for " << item->id;
    const std::string description = items.GetItemDescription(*item);
    // A brace left in the finished description means a placeholder got no value or the pattern
    // could not be formatted.
    EXPECT_EQ(description.find('{'), std::string::npos) << item->id << ": " << description;
  }
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

TEST_F(EnglishContent, AnswersEveryNotificationActionConfigsTitleAndBody) {
  const auto configs = platform::ConfigsCollection::Get().GetConfigs<LocalNotificationActionConfig>();
  // Without this check an empty collection would skip the loop and the test would pass having
  // compared nothing.
  EXPECT_FALSE(configs.empty());
  for (const LocalNotificationActionConfig* config : configs) {
    EXPECT_TRUE(localization_->HasLocaKey(config->titleLocaId)) << config->name();
    EXPECT_TRUE(localization_->HasLocaKey(config->bodyLocaId)) << config->name();
  }
}

}  // namespace
}  // namespace hollin
