#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "canvas_test_support.h"
#include "platform/canvas/rich_text.h"
#include "platform/canvas/text.h"

namespace platform::ui {
namespace {

// A run written compactly: kind, text or sprite name, and the style that matters for the case.
struct RunSpec {
  TextRunKind kind;
  std::string content;
  float size = 40;
  std::optional<Color> color = std::nullopt;
  std::optional<float> monospace = std::nullopt;
  std::string font = "";
  std::string material = "";
  bool tint = false;
};

struct ParseCase {
  const char* name;
  std::string text;
  std::vector<RunSpec> runs;
  int characters;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << c.name;
}

class RichTextParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParseTest, TagsBecomeRunsOfOneStyle) {
  const ParseCase& c = GetParam();
  TextInfo info = RichText::Parse(c.text, 40);
  ASSERT_EQ(info.runs.size(), c.runs.size());
  for (std::size_t i = 0; i < c.runs.size(); ++i) {
    const TextRun& run = info.runs[i];
    const RunSpec& want = c.runs[i];
    SCOPED_TRACE("run " + std::to_string(i));
    EXPECT_EQ(run.kind, want.kind);
    EXPECT_EQ(want.kind == TextRunKind::Sprite ? run.spriteName : run.text, want.content);
    EXPECT_FLOAT_EQ(run.size, want.size);
    EXPECT_EQ(run.color, want.color);
    EXPECT_EQ(run.monospace, want.monospace);
    EXPECT_EQ(run.font, want.font);
    EXPECT_EQ(run.material, want.material);
    EXPECT_EQ(run.tint, want.tint);
  }
  EXPECT_EQ(info.characterCount, c.characters);
}

const Color RED{1, 0, 0, 1};
const Color HALF_GREEN{0, 1, 0, 128.0f / 255.0f};

INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParseTest,
    ::testing::Values(
        ParseCase{"Plain", "Hello", {{TextRunKind::Text, "Hello"}}, 5},
        ParseCase{"CurrencyIconBeforeText",
                  "<sprite name=\"SoftCurrency_ui\"> 120",
                  {{TextRunKind::Sprite, "SoftCurrency_ui"}, {TextRunKind::Text, " 120"}},
                  5},
        ParseCase{"TintedIcon",
                  "<sprite name=\"video\" tint=1>",
                  {{TextRunKind::Sprite, "video", 40, std::nullopt, std::nullopt, "", "", true}},
                  1},
        ParseCase{"ColourAndAlpha",
                  "a<color=#FF0000>b<color=#00FF0080>c</color>d</color>e",
                  {{TextRunKind::Text, "a"},
                   {TextRunKind::Text, "b", 40, RED},
                   {TextRunKind::Text, "c", 40, HALF_GREEN},
                   {TextRunKind::Text, "d", 40, RED},
                   {TextRunKind::Text, "e"}},
                  5},
        ParseCase{"RelativeSizeAndMonospace",
                  "<size=50%>x</size><mspace=0.50em>12</mspace>",
                  {{TextRunKind::Text, "x", 20}, {TextRunKind::Text, "12", 40, std::nullopt, 20.0f}},
                  3},
        // The unaffordable price: its size and font tags stay open to the end.
        ParseCase{"OpenSizeAndFontToTheEnd",
                  "9\n<size=50%><font=\"Main\" material=\"Red\">no cash",
                  {{TextRunKind::Text, "9"},
                   {TextRunKind::LineBreak, ""},
                   {TextRunKind::Text, "no cash", 20, std::nullopt, std::nullopt, "Main", "Red"}},
                  9},
        ParseCase{"UnknownTagsAndBadValuesShowAsText",
                  "<b>x</b><color=blue>y<size=big>",
                  {{TextRunKind::Text, "<b>x</b><color=blue>y<size=big>"}},
                  31},
        ParseCase{"UnclosedBracketIsText", "1 < 2", {{TextRunKind::Text, "1 < 2"}}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextTest, PlainLabelsKeepTagsAsText) {
  TextInfo info = RichText::Parse("<color=#FF0000>x</color>", 40, false);
  ASSERT_EQ(info.runs.size(), 1u);
  EXPECT_EQ(info.runs[0].text, "<color=#FF0000>x</color>");
}

TEST(RichTextTest, LinesWrapAtSpacesWithTheFixedAdvanceMetric) {
  // Size 20: 10 pixels a character, lines 24 high.
  TextInfo info = RichText::Parse("aaa bbb ccc\nd", 20);
  RichText::Layout(info, 75);  // room for seven characters
  ASSERT_EQ(info.lineCount(), 3);
  EXPECT_EQ(info.lines[0].runs[0].text, "aaa bbb");
  EXPECT_EQ(info.lines[1].runs[0].text, "ccc");
  EXPECT_EQ(info.lines[2].runs[0].text, "d");
  EXPECT_FLOAT_EQ(info.lines[0].width, 70);
  EXPECT_FLOAT_EQ(info.width, 70);
  EXPECT_FLOAT_EQ(info.height, 72);
  EXPECT_EQ(info.lines[2].runs[0].firstCharacter, 12);

  RichText::Layout(info, 0);  // no wrapping
  ASSERT_EQ(info.lineCount(), 2);
  EXPECT_FLOAT_EQ(info.width, 110);
}

TEST(RichTextTest, LineHeightScalesEveryLineOfTheLabel) {
  TextInfo info = RichText::Parse("<line-height=150%>a\nb</line-height>", 20);
  ASSERT_EQ(info.runs.size(), 3u);
  EXPECT_EQ(info.runs[0].text, "a");
  RichText::Layout(info, 0);
  ASSERT_EQ(info.lineCount(), 2);
  EXPECT_FLOAT_EQ(info.height, 72);  // two lines of 24 × 1.5

  // Only a positive percentage is a line height; anything else shows as text.
  EXPECT_EQ(RichText::Parse("<line-height=2em>a", 20).runs[0].text, "<line-height=2em>a");
  EXPECT_EQ(RichText::Parse("<line-height=0%>a", 20).runs[0].text, "<line-height=0%>a");
}

TEST(RichTextTest, ANoBreakSpanWrapsAsOneWord) {
  // Size 20: 10 pixels a character.
  TextInfo info = RichText::Parse("Log <nobr>(Lv. 4)</nobr>", 20);
  RichText::Layout(info, 100);  // "Log (Lv." would fit
  ASSERT_EQ(info.lineCount(), 2);
  EXPECT_EQ(info.lines[0].runs[0].text, "Log");
  EXPECT_EQ(info.lines[1].runs[0].text, "(Lv. 4)");
  EXPECT_FALSE(info.splitWord);

  RichText::Layout(info, 50);  // longer than a line: broken inside, as a long word is
  EXPECT_TRUE(info.splitWord);
}

using LabelTest = testing::CanvasFixture;

TEST_F(LabelTest, LabelMeasuresItsTextAndCountsVisibleCharacters) {
  GameObject& object = CreateUiObject("Label");
  RectOf(object).set_sizeDelta({100, 40});
  Text& label = object.AddComponent<Text>();
  label.set_fontSize(20);
  label.set_text("<sprite name=\"coin\"> 12345 coins");  // sprite 20 wide + 12 characters of 10

  EXPECT_FLOAT_EQ(label.preferredWidth(), 140);
  EXPECT_EQ(label.textInfo().lineCount(), 2);  // wrapped at 100
  EXPECT_FLOAT_EQ(label.preferredHeight(), 48);
  EXPECT_EQ(label.textInfo().characterCount, 13);

  label.set_maxVisibleCharacters(4);
  EXPECT_EQ(label.visibleCharacterCount(), 4);
  label.set_wordWrapping(false);
  EXPECT_FLOAT_EQ(label.preferredHeight(), 24);
}

// A font whose characters are as wide as their font size, narrower in "Mono", with an ascent of half
// the size; it counts what it was asked.
class SquareMetrics final : public TextMetrics {
 public:
  float Advance(std::string_view character, const std::string& font, float size) const override {
    asked.push_back(std::string(character) + "/" + font);
    return font == "Mono" ? size / 2 : size;
  }
  float Ascent(const std::string& /*font*/, float size) const override { return size / 2; }
  mutable std::vector<std::string> asked;
};

// Takes the metrics back when a test ends, so that a failed expectation does not leave them installed
// for the tests after it.
struct RestoreMetrics {
  const TextMetrics* installed;
  ~RestoreMetrics() {
    if (&RichText::Metrics() == installed) RichText::InstallMetrics(nullptr);
  }
};

// While metrics are installed (a window's fonts), labels lay out by them: each character, an umlaut
// as one, measured in the label's font or its run's own; a line's baseline lies its largest ascent
// under its top. A label measured before measures again, and again once they are taken back.
TEST_F(LabelTest, LabelsMeasureInTheInstalledMetricsAndAgainWhenTheyChange) {
  GameObject& object = CreateUiObject("Label");
  RectOf(object).set_sizeDelta({1000, 100});
  Text& label = object.AddComponent<Text>();
  label.set_fontSize(20);
  label.set_text("\xC3\x9C<size=40>b</size><font=\"Mono\">cd</font>");
  EXPECT_FLOAT_EQ(label.preferredWidth(), 10 + 20 + 10 + 10) << "the fixed metric";
  EXPECT_FLOAT_EQ(label.textInfo().lines[0].ascent, RichText::ASCENT_PER_SIZE * 40);

  SquareMetrics metrics;
  RestoreMetrics restore{&metrics};
  const TextMetrics* before = RichText::InstallMetrics(&metrics);
  EXPECT_EQ(before, nullptr);
  EXPECT_FLOAT_EQ(label.preferredWidth(), 20 + 40 + 10 + 10);
  const TextLine& line = label.textInfo().lines[0];
  EXPECT_FLOAT_EQ(line.ascent, 20);
  ASSERT_EQ(line.runs.size(), 3u);
  EXPECT_FLOAT_EQ(line.runs[0].ascent, 10);
  EXPECT_EQ(metrics.asked.front(), "\xC3\x9C/") << "one character, in the label's default font";
  EXPECT_NE(std::find(metrics.asked.begin(), metrics.asked.end(), "c/Mono"), metrics.asked.end());

  label.set_font("Serif");
  metrics.asked.clear();
  EXPECT_FLOAT_EQ(label.preferredWidth(), 20 + 40 + 10 + 10);
  EXPECT_EQ(metrics.asked.front(), "\xC3\x9C/Serif") << "measured again in its new font";

  EXPECT_EQ(RichText::InstallMetrics(before), &metrics);
  EXPECT_FLOAT_EQ(label.preferredWidth(), 10 + 20 + 10 + 10) << "the fixed metric again";
}

// A window's fonts measure slowly: a label measures each character once when its text is parsed, and
// laying it out again, wrapped at another width, measures none again.
TEST_F(LabelTest, ALabelMeasuresEachCharacterOnceHoweverOftenItIsLaidOut) {
  GameObject& object = CreateUiObject("Label");
  RectOf(object).set_sizeDelta({1000, 100});
  Text& label = object.AddComponent<Text>();
  label.set_fontSize(20);
  label.set_text("ab <font=\"Mono\">cd</font>");
  SquareMetrics metrics;
  RestoreMetrics restore{&metrics};
  RichText::InstallMetrics(&metrics);

  EXPECT_FLOAT_EQ(label.preferredWidth(), 20 + 20 + 20 + 10 + 10);
  EXPECT_EQ(label.textInfo().lineCount(), 1);
  EXPECT_EQ(metrics.asked.size(), 5u);
  RectOf(object).set_sizeDelta({50, 100});
  ASSERT_EQ(label.textInfo().lineCount(), 2);
  EXPECT_FLOAT_EQ(label.textInfo().lines[1].width, 10 + 10) << "laid out in the advances measured";
  EXPECT_EQ(metrics.asked.size(), 5u) << "nothing measured again";
}

// A label that sizes itself takes the largest size at which no word breaks inside and the text is no
// taller than its rectangle, down to its smallest size; words still wrap at spaces.
TEST_F(LabelTest, AnAutoSizedLabelShrinksUntilNoWordBreaksAndItsTextFits) {
  GameObject& object = CreateUiObject("Label");
  RectOf(object).set_sizeDelta({100, 40});
  Text& label = object.AddComponent<Text>();
  label.set_fontSize(20);
  label.set_fontSizeMin(12);
  label.set_text("Zeitsprung12");  // 12 characters: 120 wide at 20, 96 at 16
  EXPECT_TRUE(label.textInfo().splitWord) << "without auto sizing";
  EXPECT_FLOAT_EQ(label.fontSizeUsed(), 20);

  label.set_enableAutoSizing(true);
  EXPECT_FLOAT_EQ(label.fontSizeUsed(), 16);
  ASSERT_EQ(label.textInfo().lineCount(), 1);
  EXPECT_FALSE(label.textInfo().splitWord);
  EXPECT_FLOAT_EQ(label.textInfo().lines[0].runs[0].size, 16) << "drawn at the size it fits";
  EXPECT_FLOAT_EQ(label.fontSize(), 20) << "the designer's size stays";

  // 110 wide at 20: two lines of 24, taller than 40; one line of 99 at 18.
  label.set_text("Zeit sprung");
  EXPECT_FLOAT_EQ(label.fontSizeUsed(), 18);
  EXPECT_EQ(label.textInfo().lineCount(), 1);
  RectOf(object).set_sizeDelta({100, 60});
  EXPECT_FLOAT_EQ(label.fontSizeUsed(), 20) << "two lines fit in 60";
  EXPECT_EQ(label.textInfo().lineCount(), 2);

  RectOf(object).set_sizeDelta({30, 60});
  label.set_text("Zeitsprung12");
  EXPECT_FLOAT_EQ(label.fontSizeUsed(), 12) << "never below its smallest size";
  EXPECT_TRUE(label.textInfo().splitWord);
}

// An auto-sized label fits its whole rectangle again when the rectangle changes, its width too when its
// text does not wrap; its preferred width, like its preferred height, is at the size it shrank to.
TEST_F(LabelTest, AnAutoSizedLabelFitsAgainWhenItsRectNarrows) {
  GameObject& object = CreateUiObject("Label");
  RectOf(object).set_sizeDelta({200, 40});
  Text& label = object.AddComponent<Text>();
  label.set_fontSize(20);
  label.set_fontSizeMin(12);
  label.set_wordWrapping(false);
  label.set_enableAutoSizing(true);
  label.set_text("Zeitsprung12");  // 12 characters: 120 wide at 20, 96 at 16
  EXPECT_FLOAT_EQ(label.fontSizeUsed(), 20);
  EXPECT_FLOAT_EQ(label.preferredWidth(), 120);

  RectOf(object).set_sizeDelta({100, 40});
  EXPECT_FLOAT_EQ(label.fontSizeUsed(), 16);
  EXPECT_FLOAT_EQ(label.textInfo().width, 96);
  EXPECT_FLOAT_EQ(label.preferredWidth(), 96);
  EXPECT_FLOAT_EQ(label.preferredHeight(), 1.2f * 16);

  // Wrapped: two lines of 24 at 20 are taller than 40; one line at 18, 99 wide unwrapped.
  label.set_wordWrapping(true);
  label.set_text("Zeit sprung");
  EXPECT_FLOAT_EQ(label.fontSizeUsed(), 18);
  EXPECT_FLOAT_EQ(label.preferredWidth(), 99);
  EXPECT_FLOAT_EQ(label.preferredHeight(), 1.2f * 18);
  RectOf(object).set_sizeDelta({100, 60});
  EXPECT_FLOAT_EQ(label.preferredWidth(), 110) << "at its own size again";
  EXPECT_FLOAT_EQ(label.preferredHeight(), 2 * 1.2f * 20);
}

// The size an auto-sized label takes: the first that fits, counting down in whole steps from its font
// size, else its smallest; its own size when that is already below the smallest. With the fixed metric a
// character is half its size wide and a line 1.2 times its size high.
TEST_F(LabelTest, AnAutoSizedLabelTakesTheLargestStepDownThatFits) {
  struct FitCase {
    const char* name;
    std::string text;
    float fontSize;
    float fontSizeMin;
    Vector2 rect;
    bool wordWrapping;
    float expected;
  };
  const FitCase cases[] = {
      {"FitsAtItsOwnSize", "Hi", 20, 12, {100, 40}, true, 20},
      {"ALongWordShrinksToTheWidth", "Zeitsprung12", 20, 12, {100, 40}, true, 16},
      {"AnUnwrappedLineShrinksToTheWidth", "Zeitsprung12", 20, 12, {100, 40}, false, 16},
      {"AFractionalSizeStepsByOne", "Zeitsprung12", 20.5f, 12, {100, 40}, true, 16.5f},
      {"TheSmallestWhenNothingFits", "Zeitsprung12", 20, 12, {30, 60}, true, 12},
      {"TheSmallestBetweenTwoSteps", "Zeitsprung12", 20, 12.5f, {76, 40}, true, 12.5f},
      // Three lines at 30, two of 50.4 at 21, two of 48 at 20.
      {"WrappedLinesShrinkUntilNoTaller", "aaa bbb ccc", 30, 10, {100, 50}, true, 20},
      // A title at 150% over a body of 13 characters: two lines, 3 × the size high, at 20.
      {"RelativeSizesShrinkWithTheLabel",
       "<size=150%>Axe</size>\nA sharp blade",
       40,
       10,
       {200, 60},
       true,
       20},
      {"ItsOwnSizeBelowTheSmallest", "Zeitsprung12", 10, 12, {10, 10}, true, 10},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& object = CreateUiObject(c.name);
    RectOf(object).set_sizeDelta(c.rect);
    Text& label = object.AddComponent<Text>();
    label.set_fontSize(c.fontSize);
    label.set_fontSizeMin(c.fontSizeMin);
    label.set_wordWrapping(c.wordWrapping);
    label.set_enableAutoSizing(true);
    label.set_text(c.text);
    EXPECT_FLOAT_EQ(label.fontSizeUsed(), c.expected);
  }
}

}  // namespace
}  // namespace platform::ui
