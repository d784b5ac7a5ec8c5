/*
 * Reveals a label's text one character at a time by raising the label's visible count. ShowText
 * sets the text, flattens its runs into characters_ and hides them all; StartShowingText starts
 * the clock, and Update shows whatever has come due. Both the last character and SkipTypewriter
 * lead to Finish, which raises onTextShowed once per text.
 */
#include "platform/typewriter/typewriter_text.h"

#include "platform/canvas/text.h"
#include "platform/engine/text/strings.h"
#include "platform/engine/time.h"

namespace platform::typewriter {

namespace {

// Frame times are floats: a due time reached within this many seconds counts as reached, so 30
// characters per second stepped at 1/30 s frames show one per frame.
constexpr double DUE_TOLERANCE = 1e-5;
// What an inline sprite is announced as.
constexpr char32_t OBJECT_REPLACEMENT = U'\uFFFC';

bool IsWhiteSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u00A0' || c == U'\u3000' ||
         (c >= U'\u2000' && c <= U'\u200B');
}

}  // namespace

void TypewriterText::ShowText(std::string richText) {
  characters_.clear();
  ++generation_;
  showing_ = false;
  shown_ = false;
  if (!label) return;
  label->set_text(std::move(richText));
  for (const ui::TextRun& run : label->textInfo().runs) {
    switch (run.kind) {
      case ui::TextRunKind::Text:
        for (std::size_t i = 0; i < run.text.size();) characters_.push_back(DecodeUtf8(run.text, i));
        break;
      case ui::TextRunKind::Sprite:
        characters_.push_back(OBJECT_REPLACEMENT);
        break;
      case ui::TextRunKind::LineBreak:
        characters_.push_back(U'\n');
        break;
    }
  }
  SetVisible(0);
}

void TypewriterText::StartShowingText() {
  if (shown_) return;
  SetVisible(0);
  showing_ = true;
  elapsed_ = 0;
  nextDue_ = charactersPerSecond > 0 ? 1.0 / charactersPerSecond : 0;
  // Update reads characters_[visible_] without a check of its own, so an empty text has to end
  // here and not stay showing.
  if (characters_.empty()) Finish();
}

void TypewriterText::SkipTypewriter() {
  if (shown_) return;
  SetVisible(CharacterCount());
  Finish();
}

void TypewriterText::Update() {
  if (!showing_) return;
  elapsed_ += Time::deltaTime;
  if (charactersPerSecond <= 0) {
    SkipTypewriter();
    return;
  }
  const double interval = 1.0 / charactersPerSecond;
  while (showing_ && elapsed_ + DUE_TOLERANCE >= nextDue_) {
    const char32_t character = characters_[static_cast<std::size_t>(visible_)];
    SetVisible(visible_ + 1);
    // Counted from the last due time, not from elapsed_, so late frames do not add up. At 10
    // characters per second with a 0.5 s pause on a full stop, one due at 0.1 s puts the next at
    // 0.7 s.
    nextDue_ += interval + PauseAfter(character);
    const bool last = visible_ >= CharacterCount();
    const int generation = generation_;
    // Blanks take their turn in time but are not announced.
    if (!IsWhiteSpace(character)) onCharacterVisible.Invoke(character);
    // A listener may have given a new text.
    if (generation != generation_) return;
    if (last) Finish();
  }
}

float TypewriterText::PauseAfter(char32_t character) const {
  for (const auto& [pauseCharacter, seconds] : pauses) {
    if (pauseCharacter == character) return seconds;
  }
  return 0;
}

void TypewriterText::SetVisible(int count) {
  visible_ = count;
  if (label) label->set_maxVisibleCharacters(count);
}

void TypewriterText::Finish() {
  showing_ = false;
  // A listener that calls SkipTypewriter on the last character has already finished the text; this
  // prevents a second onTextShowed.
  if (shown_) return;
  shown_ = true;
  onTextShowed.Invoke();
}

}  // namespace platform::typewriter
