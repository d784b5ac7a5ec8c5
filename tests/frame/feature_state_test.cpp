/*
 * Switches features on and off through FeatureService and checks the answers, the stored list and
 * the change events. One test uses the service's initial data, the other hands it a record owned
 * by the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/features/feature_service.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

class FeatureServiceTest : public testing::GameServicesFixture {
 public:
  // Public because the tests are derived classes, and those may not form
  // &FeatureServiceTest::OnChanged from a protected member.
  void OnChanged(const std::string& name, bool enabled) { changes.emplace_back(name, enabled); }

 protected:
  std::vector<std::pair<std::string, bool>> changes;
};

TEST_F(FeatureServiceTest, TheSavedSetAnswersAndOnlyRealChangesAreReported) {
  FeatureService& features = StartService<FeatureService>();
  features.OnFeatureStateChanged +=
      FeatureService::FeatureStateChangedEvent::Handler::From(this, &FeatureServiceTest::OnChanged);

  // Five calls give three events: the second "Shop" changes nothing, and "Survey" was never on.
  // Switching "CityHud" off removes it from the list.
  features.SetFeatureEnabled("Shop", true);
  features.SetFeatureEnabled("Shop", true);
  features.SetFeatureEnabled("CityHud", true);
  features.SetFeatureEnabled("CityHud", false);
  features.SetFeatureEnabled("Survey", false);

  EXPECT_TRUE(features.IsFeatureEnabled("Shop"));
  EXPECT_TRUE(features.HasFeature("Shop"));
  EXPECT_FALSE(features.IsFeatureEnabled("CityHud"));
  EXPECT_EQ(features.Data().enabledFeatures, std::vector<std::string>{"Shop"});
  EXPECT_EQ(changes, (std::vector<std::pair<std::string, bool>>{
                         {"Shop", true}, {"CityHud", true}, {"CityHud", false}}));
}

TEST_F(FeatureServiceTest, WorksOnTheSavesRecordOnceHandedOver) {
  FeatureService& features = StartService<FeatureService>();
  FeatureData saved;
  saved.enabledFeatures = {"AllowDailyMissions"};

  // The service works on this very record, so the change below appears in saved.
  features.SetData(&saved);
  EXPECT_TRUE(features.IsFeatureEnabled("AllowDailyMissions"));
  features.SetFeatureEnabled("RatingPopup", true);
  EXPECT_EQ(saved.enabledFeatures, (std::vector<std::string>{"AllowDailyMissions", "RatingPopup"}));

  // Detaches the local record before it goes out of scope; its features then count as off.
  features.SetData(nullptr);
  EXPECT_FALSE(features.IsFeatureEnabled("AllowDailyMissions"));
}

}  // namespace
}  // namespace hollin
