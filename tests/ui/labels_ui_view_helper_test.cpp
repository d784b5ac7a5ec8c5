// The rich-text label builders over the shipped content: the sprite, colour, size, monospace and price
// tags exactly as the canvas's rich text reads them, with the currency service's inline icons and the
// English "not enough" line.

#include <gtest/gtest.h>

#include <string>

#include "economy/currency/currency_service.h"
#include "frame/configs/color_value.h"
#include "frame/configs/interface_config.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/time/time_formatter_letters.h"
#include "frame/time/timespan_extensions.h"
#include "platform/engine/culture.h"
#include "save/game_data/game_data_service.h"
#include "tests/missions/real_content_fixture.h"
#include "ui/labels/ui_view_helper.h"
#include "ui/localization/localization_service.h"

namespace hollin {
namespace {

// The shipped content, as the missions' tests load it.
class LabelBuilders : public testing::RealContentFixture {
 protected:
  // The builders are static and are handed the config at most, so the icons and the translated
  // line come from these services, which must run before a label is built.
  void SetUp() override {
    RealContentFixture::SetUp();
    StartService<SignalBusService>();
    StartService<GameDataService>();
    StartService<CurrencyService>();
    StartService<LocalizationService>();
    config_ = &configs_->Load<InterfaceConfig>();
  }
  // These three values are static and would outlive the test, so they are put back whether or not
  // it changed them.
  void TearDown() override {
    TimespanExtensions::Units = {};
    TimeFormatterLetters::SetCurrent(nullptr);
    platform::Culture::SetDevice(saved_);
    RealContentFixture::TearDown();
  }

  // Borrowed from the config loader, and null until SetUp has loaded it.
  const InterfaceConfig* config_ = nullptr;
  // Read while the fixture is constructed, before a test can change the device's culture, so
  // TearDown restores the value from before the test.
  platform::Culture saved_ = platform::Culture::Device();
};

TEST_F(LabelBuilders, BuildTheTagsOfTheTable) {
  const InterfaceConfig& c = *config_;
  struct Case {
    const char* name;
    std::string built;
    const char* expected;
  };
  // The flat form of a sprite adds "_ui" to the name and the curved one does not. A re-roll shows
  // the currency's icon only when it is paid. Colour tags carry six hex digits and no alpha, so
  // half-transparent red is FF0000. Channels are clamped and scaled to a byte: 2 gives FF, -1
  // gives 00, and 0.5 gives 127.5, rounded up to 128, which is 80 in hex.
  const Case cases[] = {
      {"flat sprite tag", UiViewHelper::SpriteTag("gem", false), R"(<sprite name="gem_ui">)"},
      {"curved sprite tag", UiViewHelper::SpriteTag("gem", true), R"(<sprite name="gem">)"},
      {"gems, flat, with a blank",
       UiViewHelper::FormatCurrency(CurrencyType::HardCurrency, "25", false, true),
       R"(<sprite name="gem_ui"> 25)"},
      {"coins, curved, no blank", UiViewHelper::FormatCurrency(CurrencyType::SoftCurrency, "7", true, false),
       R"(<sprite name="coin">7)"},
      {"video", UiViewHelper::FormatVideoIcon(c, "Free", false), R"(<sprite name="video_ui"> Free)"},
      {"video curved", UiViewHelper::FormatVideoIcon(c, "Free", true), R"(<sprite name="video"> Free)"},
      {"paid re-roll", UiViewHelper::FormatReRollIcon(c, CurrencyType::HardCurrency, "5", false, false),
       R"(<sprite name="reroll_ui"><sprite name="gem_ui">5)"},
      {"free re-roll", UiViewHelper::FormatReRollIcon(c, CurrencyType::HardCurrency, "Free", true, false),
       R"(<sprite name="reroll_ui">Free)"},
      {"tinted icon", UiViewHelper::FormatIcon("gem", false, true), R"(<sprite name="gem_ui" tint=1>)"},
      {"untinted curved icon", UiViewHelper::FormatIcon("gem", true, false), R"(<sprite name="gem" tint=0>)"},
      {"half-transparent red", UiViewHelper::SetColor("Sale", platform::Color(1, 0, 0, 0.5f)),
       "<color=#FF0000>Sale</color>"},
      {"upper-case hex of each byte", UiViewHelper::SetColor("x", platform::Color32(0xE5, 0x53, 0x0A, 0xFF)),
       "<color=#E5530A>x</color>"},
      {"out-of-range channels clamp", UiViewHelper::SetColor("x", platform::Color(2, -1, 0.5f, 1)),
       "<color=#FF0080>x</color>"},
      {"relative scale", UiViewHelper::SetRelativeScale("Tier 3", 80), "<size=80%>Tier 3</size>"},
      {"monospace", UiViewHelper::SetMonoSpace("12:05", 0.5f), "<mspace=0.50em>12:05</mspace>"},
      {"no break", UiViewHelper::SetNoBreak("(Lv. 3)"), "<nobr>(Lv. 3)</nobr>"},
      {"monospace rounds to two decimals", UiViewHelper::SetMonoSpace("1", 1.236f),
       "<mspace=1.24em>1</mspace>"},
      {"affordable price", UiViewHelper::FormatAffordablePrice(c, "150", true),
       R"(<sprite name="coin"> 150)"},
      {"unaffordable price", UiViewHelper::FormatAffordablePrice(c, "150", false),
       "<sprite name=\"coin_disabled\"> 150\n<size=50%><font=\"DejaVuSans\" material=\"cannot_afford\">"
       "<color=#E5533D>Not enough coins</color>"},
  };
  for (const Case& test : cases) EXPECT_EQ(test.built, test.expected) << test.name;
  // The message is evaluated only when the check fails, that is when there is an error, so front()
  // is not called on an empty list.
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

TEST_F(LabelBuilders, ColourAssetsGiveTheirColour) {
  ColorValue asset;
  // The alpha of 40 must leave no trace: the tag holds only 8F, D6 and 94.
  asset.value = platform::Color32(0x8F, 0xD6, 0x94, 0x40);
  EXPECT_EQ(UiViewHelper::SetColor("ok", asset), "<color=#8FD694>ok</color>");
}

TEST_F(LabelBuilders, MonospaceKeepsThePointUnderADecimalCommaCulture) {
  // Only the name and the two separators differ from the invariant culture, so a wrong result
  // points to them. A width formatted by the device's culture would read 0,75, which is not the
  // number the tag needs.
  platform::Culture german = platform::Culture::Invariant();
  german.name = "de-DE";
  german.decimalSeparator = ",";
  german.groupSeparator = ".";
  platform::Culture::SetDevice(german);
  EXPECT_EQ(UiViewHelper::SetMonoSpace("10", 0.75f), "<mspace=0.75em>10</mspace>");
  // Above a thousand, a group separator would show up as well as a decimal comma.
  EXPECT_EQ(UiViewHelper::SetMonoSpace("10", 1234.5f), "<mspace=1234.50em>10</mspace>");
}

TEST_F(LabelBuilders, ACurrencyWithoutInlineIconShowsTheTextAloneAndIsReportedOnce) {
  // "RewardedVideo" has no inline icon in the shipped currencies.
  const std::string first = UiViewHelper::FormatCurrency(CurrencyType::RewardedVideo, "3", false, true);
  // A different builder meets the same currency, so this checks that the report is made once per
  // currency and not once per builder.
  const std::string second =
      UiViewHelper::FormatReRollIcon(*config_, CurrencyType::RewardedVideo, "3", false, false);
  // A blank was asked for, but it belongs to the icon: without one the text stands alone, with no
  // space before it.
  EXPECT_EQ(first, "3");
  // The re-roll sprite does not depend on the currency's icon and stays.
  EXPECT_EQ(second, R"(<sprite name="reroll_ui">3)");
  // Stops the test here on a wrong count, since the checks below read the first error.
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors().front().find("'RewardedVideo'"), std::string::npos) << loggedErrors().front();
  EXPECT_NE(loggedErrors().front().find("inlineIconSpriteName"), std::string::npos);
}

}  // namespace
}  // namespace hollin
