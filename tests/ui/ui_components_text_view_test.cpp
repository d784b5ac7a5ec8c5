/*
 * Covers a label that writes values through a pattern, and the lookup of typewriter pauses by
 * character. The table rows for the label go through SetValue and compare the text, the number of
 * events raised and the number of errors logged. The pause rows need no engine, since the config
 * is a plain object filled in the test. A few single tests cover passing values one by one and the
 * sorting override.
 */
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"
#include "ui/components/text_view.h"
#include "ui/components/type_writer_config.h"

namespace hollin {
namespace {

class TextViewTest : public platform::testing::EngineFixture {
 protected:
  TextView& MakeView() {
    platform::GameObject& object = platform::ui::CreateUiObject("Counter");
    auto& view = object.AddComponent<TextView>();
    // The label is wired by hand to a text on the same object, and SetValue writes to it.
    view.label = &object.AddComponent<platform::ui::Text>();
    return view;
  }
};

struct TextCase {
  std::string name;
  bool useFormatting;
  // An empty string here keeps the component's default pattern, so a row cannot ask for an empty
  // pattern.
  std::string formatting;
  std::vector<platform::FormatArg> values;
  std::string expected;
  bool logsError;
};

class TextViewTable : public TextViewTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextViewTable, WritesTheValues) {
  TextView& view = MakeView();
  view.useFormatting = GetParam().useFormatting;
  if (!GetParam().formatting.empty()) view.formatting = GetParam().formatting;
  int raised = 0;
  view.onSetValue.Add(platform::Event<>::Handler::FromLambda([&] { ++raised; }));

  view.SetValue(GetParam().values);

  EXPECT_EQ(view.label->text(), GetParam().expected);
  // One event is expected for each call, including the row whose pattern fails and the one with no
  // values.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(loggedErrors().size(), GetParam().logsError ? 1u : 0u);
}

// With F1, 2.25 lies exactly between 2.2 and 2.3 and is expected to round up. The pattern {1} asks
// for a second value when only 4 was given, so the view logs an error and falls back to showing
// the first.
INSTANTIATE_TEST_SUITE_P(
    Values, TextViewTable,
    ::testing::Values(TextCase{"TheDefaultPatternIsADollarAndTheValue", true, "", {12}, "$12", false},
                      TextCase{"APatternTakesEveryValue", true, "{0}/{1}", {3, 5}, "3/5", false},
                      TextCase{"AnItemFormatApplies", true, "{0:F1} km", {2.25}, "2.3 km", false},
                      TextCase{"WithoutFormattingOnlyTheFirstValue", false, "{0}/{1}", {7, 9}, "7", false},
                      TextCase{"WithoutFormattingATextValue", false, "", {"done", 2}, "done", false},
                      TextCase{"WithoutFormattingOrValuesEmpty", false, "", {}, "", false},
                      TextCase{"APatternTheValuesDoNotFitShowsTheFirstValue", true, "{1}", {4}, "4", true}),
    [](const auto& info) { return info.param.name; });

TEST_F(TextViewTest, ValuesCanBePassedOneByOne) {
  TextView& view = MakeView();
  view.useFormatting = true;
  view.formatting = "{0} of {1}";
  // A number and a string go in together, which shows that the separate arguments may differ in
  // type.
  view.SetValue(2, std::string("5"));
  EXPECT_EQ(view.label->text(), "2 of 5");
}

TEST_F(TextViewTest, TheSortingOverrideIsTakenWhenItStarts) {
  TextView& view = MakeView();
  view.canvas = &view.gameObject().AddComponent<platform::ui::Canvas>();
  view.useSortingOverride = true;
  // Setting the flag does not touch the canvas; the override is taken when the view starts, which
  // needs this frame.
  Step();
  EXPECT_TRUE(view.canvas->overrideSorting);
}

struct PauseCase {
  std::string name;
  char16_t character;
  char16_t expectedCharacter;
  float expectedPause;
};

class TypeWriterPauseTable : public ::testing::TestWithParam<PauseCase> {};

// The full stop is listed twice, with 0.5 and 0.9, and the earlier entry wins. A character not in
// the list gives a zero character and a zero pause, so the caller needs no separate check for a
// missing entry.
TEST_P(TypeWriterPauseTable, TakesTheFirstEntryOrAnEmptyOne) {
  TypeWriterConfig config;
  config.pauseChar = {{u'.', 0.5f}, {u',', 0.2f}, {u'.', 0.9f}, {u'\u2026', 1.0f}};
  const CharTypeProperty entry = config.GetSpeedForChar(GetParam().character);
  EXPECT_EQ(entry.character, GetParam().expectedCharacter);
  EXPECT_FLOAT_EQ(entry.pauseTime, GetParam().expectedPause);
}

INSTANTIATE_TEST_SUITE_P(Characters, TypeWriterPauseTable,
                         ::testing::Values(PauseCase{"ListedTwiceGivesTheFirst", u'.', u'.', 0.5f},
                                           PauseCase{"ListedOnce", u',', u',', 0.2f},
                                           PauseCase{"BeyondAscii", u'\u2026', u'\u2026', 1.0f},
                                           PauseCase{"UnlistedGivesAnEmptyEntry", u'x', 0, 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace hollin
