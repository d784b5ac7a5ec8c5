// The typewriter on the frame clock: how many characters each frame shows at its speed and pauses, what
// counts as a character, the letter events, and the shown event being raised once per text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/testing/engine_fixture.h"
#include "platform/typewriter/typewriter_text.h"

namespace platform::typewriter {
namespace {

class Typewriter : public testing::EngineFixture {
 protected:
  // The label and the typewriter sit on one UI object. The base fixture is set up first, and both
  // listeners are in place before the closing Step, so an event raised in the first frame would be
  // counted too.
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject& object = ui::CreateUiObject("label");
    label = &object.AddComponent<ui::Text>();
    typewriter = &object.AddComponent<TypewriterText>();
    typewriter->label = label;
    typewriter->charactersPerSecond = 30;
    // A pause is added to the normal interval after its character: at 30 characters a second, what
    // follows a comma comes 1/30 + 0.15 = 0.183 s later.
    typewriter->pauses = {{U'.', 0.3f}, {U',', 0.15f}};
    typewriter->onTextShowed.Add(Event<>::Handler::FromLambda([this] { ++shownEvents; }));
    typewriter->onCharacterVisible.Add(
        Event<char32_t>::Handler::FromLambda([this](char32_t c) { letters.push_back(c); }));
    Step();
  }

  // The visible count after each of `frames` frames of `dt` seconds.
  std::vector<int> Counts(int frames, double dt) {
    // The counts are running totals, not what each frame added.
    std::vector<int> counts;
    for (int i = 0; i < frames; ++i) {
      Step(1, dt);
      counts.push_back(label->maxVisibleCharacters());
    }
    return counts;
  }

  ui::Text* label = nullptr;
  TypewriterText* typewriter = nullptr;
  int shownEvents = 0;
  std::u32string letters;
};

TEST_F(Typewriter, ShowsOneCharacterPerIntervalAndWaitsThePauseAfterItsCharacter) {
  typewriter->ShowText("Hi, you.");
  EXPECT_EQ(label->maxVisibleCharacters(), 0) << "nothing shows before typing starts";
  // These 0.15 s would be enough for four characters, so frames before StartShowingText must not
  // be credited to the typing.
  Step(3, 0.05);
  EXPECT_EQ(label->maxVisibleCharacters(), 0);

  // Time left over from a frame has to carry into the next. Frame 1 ends at 0.05 s with one letter
  // shown, and frame 2 reaches three at 0.10 s because the 0.017 s left over still counts. Frame 6
  // ends at 0.30 s, past the space at 0.283.
  typewriter->StartShowingText();
  EXPECT_TRUE(typewriter->isShowingText());
  // H 1/30 s, i 2/30, "," 3/30, then 0.15 s more before the space at 0.283, y 0.317, o 0.35, u 0.383, "."
  // 0.417.
  EXPECT_EQ(Counts(9, 0.05), (std::vector<int>{1, 3, 3, 3, 3, 4, 6, 7, 8}));
  // The typing ends with the last character and does not wait out its pause: frame 9 ends at 0.45
  // s, while the 0.3 s after the full stop would run to 0.717.
  EXPECT_FALSE(typewriter->isShowingText());
  EXPECT_EQ(shownEvents, 1);
  EXPECT_EQ(letters, U"Hi,you.") << "no event for the space";
  Step(10, 0.05);
  EXPECT_EQ(shownEvents, 1) << "a finished text is reported once";
}

TEST_F(Typewriter, OneCharacterPerFrameAtItsOwnRate) {
  typewriter->pauses.clear();
  typewriter->ShowText("abcdef");
  typewriter->StartShowingText();
  // The frame length equals the interval, so rounding must not push a letter into the next frame.
  // The seventh frame checks that the count stays at the end of the text.
  EXPECT_EQ(Counts(7, 1.0 / 30.0), (std::vector<int>{1, 2, 3, 4, 5, 6, 6}));
}

// The characters field includes spaces and line breaks, while letters lists what the
// visible-character event is expected to report, so the two can differ in length.
struct CountCase {
  const char* name;
  std::string text;
  int characters;
  std::u32string letters;
};

class TypewriterCounting : public Typewriter, public ::testing::WithParamInterface<CountCase> {};

TEST_P(TypewriterCounting, CountsAsTheLabelCounts) {
  const CountCase& c = GetParam();
  typewriter->ShowText(c.text);
  EXPECT_EQ(typewriter->CharacterCount(), c.characters);
  // The typewriter drives the label's visible maximum, so both must count in the same unit, or
  // typing would stop short of the text or run past it.
  EXPECT_EQ(typewriter->CharacterCount(), label->textInfo().characterCount);
  typewriter->StartShowingText();
  // Sixty frames make 3 s; the longest text here needs 6/30 = 0.2 s and holds no pause character.
  Step(60, 0.05);
  EXPECT_EQ(label->maxVisibleCharacters(), c.characters);
  EXPECT_EQ(label->visibleCharacterCount(), c.characters);
  EXPECT_EQ(letters, c.letters);
  EXPECT_EQ(shownEvents, 1);
}

// Tags count for nothing, so the first text is "red x", five characters and four events. The
// accented text has eight bytes but six characters. A sprite counts as one character and is
// reported as U+FFFC, and the line break counts but raises no event. The empty text still raises
// the shown event once.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypewriterCounting,
    ::testing::Values(CountCase{"Tags", "<color=#FF0000>red</color> <size=80%>x</size>", 5, U"redx"},
                      CountCase{"Accented", "Caf\xC3\xA9 \xC3\xBC", 6, U"Caf\u00E9\u00FC"},
                      CountCase{"SpriteAndLineBreak", "<sprite name=\"coin\">5\nok", 5, U"\uFFFC5ok"},
                      CountCase{"Empty", "", 0, U""}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST_F(Typewriter, SkippingShowsEverythingAndReportsTheTextOnce) {
  typewriter->ShowText("Welcome, friend.");
  typewriter->StartShowingText();
  Step(2, 0.05);
  // Two frames make 0.1 s, so three letters have been reported. The copy shows later that the skip
  // added none.
  const std::u32string typed = letters;
  typewriter->SkipTypewriter();
  // No frame runs between the skip and these checks, so SkipTypewriter itself must show the text
  // and raise the event.
  EXPECT_EQ(label->maxVisibleCharacters(), 16);
  EXPECT_FALSE(typewriter->isShowingText());
  EXPECT_EQ(shownEvents, 1);
  typewriter->SkipTypewriter();
  Step(30, 0.05);
  EXPECT_EQ(shownEvents, 1) << "neither a second skip nor the frames report it again";
  EXPECT_EQ(letters, typed) << "skipped letters make no sound";

  typewriter->ShowText("Next.");
  EXPECT_EQ(label->maxVisibleCharacters(), 0);
  typewriter->StartShowingText();
  Step(20, 0.05);
  EXPECT_EQ(shownEvents, 2) << "a new text is reported again";
}

// The listener runs in the middle of typing: "b" is due at 0.067 s, inside the second frame. The
// typewriter must then drop the old text without finishing it, and leave the new one hidden
// because StartShowingText was not called for it.
TEST_F(Typewriter, ALetterListenerMayGiveTheNextText) {
  bool replaced = false;
  typewriter->onCharacterVisible.Add(Event<char32_t>::Handler::FromLambda([&](char32_t c) {
    if (c != U'b' || replaced) return;
    replaced = true;
    typewriter->ShowText("xyz");
  }));
  typewriter->ShowText("ab");
  typewriter->StartShowingText();
  Step(5, 0.05);
  EXPECT_EQ(shownEvents, 0) << "the first text was replaced before it was shown";
  EXPECT_EQ(typewriter->CharacterCount(), 3);
  EXPECT_EQ(label->maxVisibleCharacters(), 0);
}

TEST_F(Typewriter, TimeScaleSlowsTyping) {
  typewriter->ShowText("abcdef");
  typewriter->StartShowingText();
  Time::timeScale = 0.5f;
  // Two frames of 0.1 s at half speed give 0.1 s of typing, which is three letters; unscaled time
  // would show all six.
  Step(2, 0.1);
  // The scale is static state, so it is put back before the check and not left for later code.
  Time::timeScale = 1;
  EXPECT_EQ(label->maxVisibleCharacters(), 3);
}

}  // namespace
}  // namespace platform::typewriter
