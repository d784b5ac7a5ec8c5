/*
 * Loads value assets from a written collection through ConfigService and checks what the typed
 * configs make of them. SetUp writes the files, reloads the collection and then starts the
 * service, so each test only loads a config and queries it. The assets refer to one another by
 * name, which also exercises the reference lookup.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/configs/application_quit_config.h"
#include "frame/configs/config_service.h"
#include "frame/configs/float_values.h"
#include "frame/configs/interface_config.h"
#include "frame/configs/object_values.h"
#include "frame/configs/string_value.h"
#include "platform/engine/debug.h"
#include "tests/frame/config_test_content.h"

namespace hollin {
namespace {

class ConfigValueAssetsTest : public testing::ConfigContentFixture {
 protected:
  void SetUp() override {
    ConfigContentFixture::SetUp();
    // Mixed holds a StringValue at index 0 and a FloatValues at index 1; the index test relies on
    // that order. InterfaceConfig leaves the re-roll sprite out on purpose, to show the empty
    // default.
    WriteCollection({
        {"StringValue", "VideoSprite", R"({"value": "video"})"},
        {"ColorValue", "CannotAffordColor", R"({"value": "#FF0000FF"})"},
        {"FloatValues", "Steps", R"({"values": [0.5, 1]})"},
        {"ObjectValues", "Mixed", R"({"values": [{"$asset": "VideoSprite"}, {"$asset": "Steps"}]})"},
        {"InterfaceConfig", "InterfaceConfig",
         R"({"videoSpriteName": {"$asset": "VideoSprite"}, "cannotAffordFontColor": {"$asset": "CannotAffordColor"},
             "energySprite": {"$sprite": "energy_ui"}, "energyPopupContent": {"$prefab": "EnergyPopupContent"}})"},
        {"ApplicationQuitConfig", "ApplicationQuitConfig",
         R"({"excludedDeviceModels": ["Samsung SM-T580", "KFTRWI"]})"},
    });
    platform::ConfigsCollection::Reload();
    configs = &StartService<ConfigService>();
  }

  ConfigService* configs = nullptr;
};

TEST_F(ConfigValueAssetsTest, InterfaceConfigReadsItsNamesThroughTheValueAssets) {
  const InterfaceConfig& ui = configs->Load<InterfaceConfig>();
  EXPECT_EQ(ui.VideoSpriteName(), "video");
  // "#FF0000FF" has red and alpha at full and the rest at zero, which is plain red.
  EXPECT_EQ(ui.CannotAffordFontColor(), platform::Color::red());
  EXPECT_EQ(ui.energySprite.name, "energy_ui");
  EXPECT_EQ(ui.energyPopupContent.name, "EnergyPopupContent");
  EXPECT_EQ(ui.ReRollSpriteName(), "");  // not set by the designers
}

TEST_F(ConfigValueAssetsTest, TryGetAtIndexChecksTheRangeAndTheEntrysType) {
  const ObjectValues& mixed = configs->Load<ObjectValues>();

  StringValue* text = nullptr;
  EXPECT_TRUE(mixed.TryGetAtIndex(0, text));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->value, "video");

  FloatValues* floats = nullptr;
  EXPECT_TRUE(mixed.TryGetAtIndex(1, floats));
  EXPECT_EQ(floats->values.size(), 2u);

  // With two entries, 2 and -1 are both out of range. That is a quiet false, so the log must still
  // be empty before the type mismatch below.
  EXPECT_FALSE(mixed.TryGetAtIndex(2, text));
  EXPECT_FALSE(mixed.TryGetAtIndex(-1, text));
  EXPECT_TRUE(logs().empty());

  // Index 1 exists but holds a FloatValues. The call resets text, which still pointed at entry 0,
  // and logs a warning naming the requested type.
  EXPECT_FALSE(mixed.TryGetAtIndex(1, text));
  EXPECT_EQ(text, nullptr);
  ASSERT_EQ(logs().size(), 1u);
  EXPECT_EQ(logs()[0].type, platform::LogType::Warning);
  EXPECT_NE(logs()[0].message.find("StringValue"), std::string::npos);
}

TEST_F(ConfigValueAssetsTest, QuitPopupExclusionMatchesPartOfAnEntryIgnoringCase) {
  const ApplicationQuitConfig& quit = configs->Load<ApplicationQuitConfig>();
  // The entry is "Samsung SM-T580": the model is only part of it and differs in case.
  EXPECT_TRUE(quit.IsDeviceExcluded("sm-t580"));
  EXPECT_TRUE(quit.IsDeviceExcluded("KFTRWI"));
  EXPECT_FALSE(quit.IsDeviceExcluded("Pixel 7"));
  EXPECT_FALSE(quit.IsDeviceExcluded(""));  // no model name must not match every entry
}

}  // namespace
}  // namespace hollin
