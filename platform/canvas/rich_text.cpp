/*
 * Turns a label's tagged text into styled runs and breaks those runs into measured lines. Parser
 * walks the text once, gathering plain characters until a tag or newline forces them out as a run
 * that carries the style in force and the advance of each character. Layout then flattens the runs
 * into glyphs, chooses the breaks, and has BuildLine regroup each range of glyphs into runs. Both
 * stages number characters across the whole label, so a piece of a line can be traced to its place
 * in the text. Widths come from the metrics installed at the time of parsing, a pointer shared by
 * all labels.
 */
#include "platform/canvas/rich_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace platform::ui {
namespace {

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Counts the bytes that start a character, so a two-byte "é" counts one. In well-formed UTF-8 this
// agrees with the steps CharacterEnd takes, which keeps characterCount equal to the number of
// advances.
int CountCharacters(std::string_view text) {
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes of multi-byte characters can be where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Accepts a number only if it fills the whole text: "12" parses, "12x" and "" do not. The plus
// sign is removed first because from_chars does not take one.
std::optional<float> ParseFloat(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

struct Attribute {
  std::string key;
  std::string value;
  // Tells a bare word such as nobr from a key followed by "=", even when the value after it is
  // empty.
  bool hasValue = false;
};

// key=value pairs separated by spaces; values may be double-quoted. Nullopt when malformed.
std::optional<std::vector<Attribute>> ParseAttributes(std::string_view tag) {
  std::vector<Attribute> attributes;
  std::size_t i = 0;
  // The tag's own name is read as the first attribute. For sprite name="a b" tint=1 the result is
  // sprite without a value, name with "a b", and tint with "1".
  while (i < tag.size()) {
    if (tag[i] == ' ') {
      ++i;
      continue;
    }
    Attribute attribute;
    std::size_t keyEnd = i;
    while (keyEnd < tag.size() && tag[keyEnd] != '=' && tag[keyEnd] != ' ') ++keyEnd;
    attribute.key = Lower(tag.substr(i, keyEnd - i));
    // Reached when a pair starts with "=", as in "=5". Refusing it makes the caller show the tag
    // as text.
    if (attribute.key.empty()) return std::nullopt;
    i = keyEnd;
    if (i < tag.size() && tag[i] == '=') {
      ++i;
      attribute.hasValue = true;
      if (i < tag.size() && tag[i] == '"') {
        std::size_t close = tag.find('"', i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        attribute.value = std::string(tag.substr(i + 1, close - i - 1));
        i = close + 1;
      } else {
        std::size_t valueEnd = tag.find(' ', i);
        if (valueEnd == std::string_view::npos) valueEnd = tag.size();
        attribute.value = std::string(tag.substr(i, valueEnd - i));
        i = valueEnd;
      }
    }
    attributes.push_back(std::move(attribute));
  }
  return attributes;
}

// Every character half its size wide: what a label measures without a window.
class FixedMetrics final : public TextMetrics {
 public:
  float Advance(std::string_view /*character*/, const std::string& /*font*/, float size) const override {
    return RichText::ADVANCE_PER_SIZE * size;
  }
  float Ascent(const std::string& /*font*/, float size) const override {
    return RichText::ASCENT_PER_SIZE * size;
  }
};

const FixedMetrics FIXED_METRICS;
// Borrowed, not owned: nothing here deletes it, so an installed object must stay alive until
// another, or null, takes its place.
const TextMetrics* installedMetrics = nullptr;
int metricsGeneration = 0;

const std::string& MeasuredFont(const TextRun& run, const std::string& labelFont) {
  return run.font.empty() ? labelFont : run.font;
}

// An <mspace> width is already in pixels and replaces the metrics for every character of the run,
// whatever its font or size.
float Advance(const TextRun& run, std::string_view character, const std::string& labelFont) {
  return run.monospace ? *run.monospace
                       : RichText::Metrics().Advance(character, MeasuredFont(run, labelFont), run.size);
}

// The UTF-8 bytes of the character at `begin`.
std::size_t CharacterEnd(std::string_view text, std::size_t begin) {
  // Starting one past begin guarantees progress even on a stray continuation byte, so loops that
  // step with this function end.
  std::size_t end = begin + 1;
  while (end < text.size() && IsContinuationByte(text[end])) ++end;
  return end;
}

const Attribute* Find(const std::vector<Attribute>& attributes, std::string_view key) {
  for (const auto& attribute : attributes) {
    if (attribute.key == key) return &attribute;
  }
  return nullptr;
}

// Holds the style in force while the text is read. Each change of run style calls Flush first, so
// text already gathered keeps the old style: "a<color=#FF0000>b" gives a run "a" without a colour
// and a run "b" in red. An object serves one Run, which moves its result out.
class Parser {
 public:
  Parser(float fontSize, bool richText, const std::string& labelFont) : base_(fontSize), richText_(richText) {
    info_.font = labelFont;
  }

  TextInfo Run(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      char c = text[i];
      if (c == '\n') {
        Flush();
        // The break takes the current style too, because Layout uses its size as the height of a
        // line that has nothing else on it.
        TextRun lineBreak = Styled(TextRunKind::LineBreak);
        lineBreak.characterCount = 1;
        Emit(std::move(lineBreak));
        ++i;
        continue;
      }
      if (richText_ && c == '<') {
        // A refused tag gives up only its "<", and reading goes on with the next character. In "a
        // < b <size=20>c" the first "<" reaches as far as the only ">", is refused and becomes
        // text, and the size tag is still found afterwards.
        std::size_t close = text.find('>', i + 1);
        if (close != std::string_view::npos && Apply(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      pending_ += c;
      ++i;
    }
    Flush();
    return std::move(info_);
  }

 private:
  float size() const { return sizes_.empty() ? base_ : sizes_.back(); }

  TextRun Styled(TextRunKind kind) const {
    TextRun run;
    run.kind = kind;
    // Left unset outside any colour tag, so that the label's own colour can apply.
    if (!colors_.empty()) run.color = colors_.back();
    run.size = size();
    if (!monospaces_.empty()) run.monospace = monospaces_.back();
    run.font = font_;
    run.material = material_;
    run.noBreak = noBreak_ > 0;
    return run;
  }

  // Numbers and measures a run before storing it. The runs "ab", a line break and "c" get first
  // characters 0, 2 and 3. A line break keeps width 0, and a sprite's width ignores <mspace>.
  void Emit(TextRun run) {
    run.firstCharacter = info_.characterCount;
    info_.characterCount += run.characterCount;
    if (run.kind == TextRunKind::Text) {
      run.width = 0;
      run.advances.reserve(static_cast<std::size_t>(run.characterCount));
      for (std::size_t b = 0; b < run.text.size();) {
        const std::size_t end = CharacterEnd(run.text, b);
        run.advances.push_back(Advance(run, std::string_view(run.text).substr(b, end - b), info_.font));
        run.width += run.advances.back();
        b = end;
      }
    } else if (run.kind == TextRunKind::Sprite) {
      run.width = run.size;
    }
    run.ascent = RichText::Metrics().Ascent(MeasuredFont(run, info_.font), run.size);
    info_.runs.push_back(std::move(run));
  }

  void Flush() {
    // Adjacent tags would otherwise leave empty runs between them.
    if (pending_.empty()) return;
    TextRun run = Styled(TextRunKind::Text);
    run.text = std::move(pending_);
    // A string that has been moved from has unspecified contents, so it is emptied explicitly
    // before more text is added.
    pending_.clear();
    run.characterCount = CountCharacters(run.text);
    Emit(std::move(run));
  }

  // Applies one tag; false when it is not a tag we know, so it shows as text.
  bool Apply(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') return Close(Lower(tag.substr(1)));
    auto attributes = ParseAttributes(tag);
    if (!attributes || attributes->empty()) return false;
    const Attribute& head = attributes->front();
    if (head.key == "color") {
      if (!head.hasValue || attributes->size() != 1) return false;
      auto color = Color::FromHtml(head.value);
      if (!color) return false;
      Flush();
      colors_.push_back(*color);
      return true;
    }
    if (head.key == "size") {
      if (!head.hasValue || attributes->size() != 1) return false;
      // Relative to the label's size, not the enclosing tag's, so nested sizes do not multiply: in
      // a label of size 40, <size=50%> inside another <size=50%> is still 20.
      auto value = ParseSize(head.value, base_);
      if (!value) return false;
      Flush();
      sizes_.push_back(*value);
      return true;
    }
    if (head.key == "mspace") {
      if (!head.hasValue || attributes->size() != 1) return false;
      // Here an em is the size in force at the tag. At size 20, 0.5em becomes 10 pixels and stays
      // 10 even if a size tag follows inside it.
      auto value = ParseLength(head.value, size());
      if (!value) return false;
      Flush();
      monospaces_.push_back(*value);
      return true;
    }
    if (head.key == "line-height") {
      if (!head.hasValue || attributes->size() != 1 || !head.value.ends_with('%')) return false;
      auto percent = ParseFloat(std::string_view(head.value).substr(0, head.value.size() - 1));
      if (!percent || *percent <= 0) return false;
      // No Flush is needed, since the scale belongs to the whole label and not to a run. 140%
      // stores 1.4, and the last such tag wins.
      info_.lineHeightScale = *percent / 100.0f;
      return true;
    }
    if (head.key == "font") {
      if (!head.hasValue) return false;
      const Attribute* material = Find(*attributes, "material");
      Flush();
      // Fonts are not stacked: a second tag replaces the first, and the closing tag goes back to
      // the label's font. Without a material attribute the earlier material is cleared.
      font_ = head.value;
      material_ = material ? material->value : std::string();
      return true;
    }
    if (head.key == "nobr") {
      if (head.hasValue || attributes->size() != 1) return false;
      Flush();
      ++noBreak_;
      return true;
    }
    if (head.key == "sprite") {
      const Attribute* name = Find(*attributes, "name");
      if (head.hasValue || !name || name->value.empty()) return false;
      const Attribute* tint = Find(*attributes, "tint");
      // Text before the sprite must be emitted first, or the sprite would take its place in the
      // character order.
      Flush();
      TextRun sprite = Styled(TextRunKind::Sprite);
      sprite.spriteName = name->value;
      sprite.tint = tint && tint->value == "1";
      sprite.characterCount = 1;
      Emit(std::move(sprite));
      return true;
    }
    return false;
  }

  // A closing tag of a known name is consumed even when nothing is open, so it does not show.
  // Other names, "/sprite" among them, are refused and appear as text.
  bool Close(const std::string& name) {
    // Generic because the stacks hold different types. Flush has to run before the pop, as the
    // gathered text still belongs to the style being closed.
    auto pop = [this](auto& stack) {
      Flush();
      if (!stack.empty()) stack.pop_back();
      return true;
    };
    if (name == "color") return pop(colors_);
    if (name == "size") return pop(sizes_);
    if (name == "mspace") return pop(monospaces_);
    // The scale covers the whole label, so closing the tag does not undo it.
    if (name == "line-height") return true;
    if (name == "nobr") {
      Flush();
      if (noBreak_ > 0) --noBreak_;
      return true;
    }
    if (name == "font") {
      Flush();
      font_.clear();
      material_.clear();
      return true;
    }
    return false;
  }

  // "80%", "1.5em", "+4" / "-4" (relative to the label's size) or pixels.
  static std::optional<float> ParseSize(std::string_view value, float base) {
    // The percent sign is tested before the plus or minus, so "+50%" means half the base and not
    // half as much again. With a base of 20, "80%" gives 16, "+4" gives 24 and "-4" gives 16.
    if (value.ends_with('%')) {
      auto percent = ParseFloat(value.substr(0, value.size() - 1));
      if (!percent) return std::nullopt;
      return base * *percent / 100.0f;
    }
    if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
      auto delta = ParseFloat(value.substr(1));
      if (!delta) return std::nullopt;
      return base + (value.front() == '-' ? -*delta : *delta);
    }
    return ParseLength(value, base);
  }

  // "0.5em" (of `em`) or pixels.
  static std::optional<float> ParseLength(std::string_view value, float em) {
    if (value.ends_with("em")) {
      auto scale = ParseFloat(value.substr(0, value.size() - 2));
      if (!scale) return std::nullopt;
      return em * *scale;
    }
    // The suffix is optional: "20px" and "20" are both 20, while "0.5em" with an em of 30 is 15.
    if (value.ends_with("px")) value.remove_suffix(2);
    return ParseFloat(value);
  }

  float base_;
  bool richText_;
  TextInfo info_;
  std::string pending_;
  // The last entry of each stack is the style in force; an empty stack means the label's own.
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  std::vector<float> monospaces_;
  std::string font_;
  std::string material_;
  // Depth of open <nobr> tags, kept from falling below zero so that a surplus closing tag cannot
  // cancel a later opening one.
  int noBreak_ = 0;
};

// One character (or sprite, or line break) of a laid-out label.
struct Glyph {
  // An index into TextInfo::runs. The two byte fields after it locate the character in that run's
  // text and are zero for sprites and line breaks.
  std::size_t run;
  std::size_t byteStart;
  std::size_t byteCount;
  int character;
  float advance;
  // True only for a space where the line may break; a space inside <nobr> counts as an ordinary
  // character, also for the width at a line's end.
  bool space;
  bool lineBreak;
};

// Flattens the runs into one sequence, so that Layout can look for breaks without regard to where
// runs begin and end.
std::vector<Glyph> Glyphs(const TextInfo& info) {
  std::vector<Glyph> glyphs;
  for (std::size_t r = 0; r < info.runs.size(); ++r) {
    const TextRun& run = info.runs[r];
    if (run.kind != TextRunKind::Text) {
      glyphs.push_back({r, 0, 0, run.firstCharacter, run.width, false, run.kind == TextRunKind::LineBreak});
      continue;
    }
    int character = run.firstCharacter;
    std::size_t index = 0;
    for (std::size_t b = 0; b < run.text.size(); ++index) {
      const std::size_t end = CharacterEnd(run.text, b);
      // A run put together by hand, not parsed, has no advances yet.
      const float advance = index < run.advances.size()
                                ? run.advances[index]
                                : Advance(run, std::string_view(run.text).substr(b, end - b), info.font);
      glyphs.push_back({r, b, end - b, character++, advance, run.text[b] == ' ' && !run.noBreak, false});
      b = end;
    }
  }
  return glyphs;
}

// Builds one line from the glyphs from begin up to, but not including, end. If "hello world"
// breaks at its space, the two lines hold pieces of the same run, with first characters 0 and 6
// and five characters each.
TextLine BuildLine(const TextInfo& info, const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end,
                   float emptyLineSize) {
  TextLine line;
  float tallest = 0;
  float trailingSpace = 0;
  for (std::size_t g = begin; g < end; ++g) {
    const Glyph& glyph = glyphs[g];
    const TextRun& source = info.runs[glyph.run];
    tallest = std::max(tallest, source.size);
    line.ascent = std::max(line.ascent, source.ascent);
    // A new piece starts at the line's first glyph, at a gap in the numbering, or when the source
    // run changes. Runs are compared by address because neighbours are numbered without a gap. The
    // first test also guards glyphs[g - 1], which is then still on this line.
    if (line.runs.empty() ||
        line.runs.back().firstCharacter + line.runs.back().characterCount != glyph.character ||
        &info.runs[glyphs[g - 1].run] != &source) {
      // Copying the source keeps its style and ascent; the fields that describe its characters are
      // then reset and refilled glyph by glyph.
      TextRun piece = source;
      piece.text.clear();
      piece.advances.clear();
      piece.firstCharacter = glyph.character;
      piece.characterCount = 0;
      piece.width = 0;
      line.runs.push_back(std::move(piece));
    }
    TextRun& piece = line.runs.back();
    if (source.kind == TextRunKind::Text) {
      piece.text.append(source.text, glyph.byteStart, glyph.byteCount);
      piece.advances.push_back(glyph.advance);
    }
    piece.characterCount += 1;
    piece.width += glyph.advance;
    line.width += glyph.advance;
    // Only the unbroken row of spaces at the end survives, since any other glyph resets the sum.
    // For "ab" and two spaces at 10 pixels each, the line's width is 40 - 20 = 20, though the
    // piece itself keeps 40.
    trailingSpace = glyph.space ? trailingSpace + glyph.advance : 0;
  }
  line.width -= trailingSpace;  // spaces at the end of a line take no room
  // A largest size of 20 at scale 1 gives 24 pixels. An empty line has no glyph to take a size
  // from, hence the fallback.
  line.height =
      RichText::LINE_HEIGHT_PER_SIZE * info.lineHeightScale * (tallest > 0 ? tallest : emptyLineSize);
  return line;
}

}  // namespace

TextInfo RichText::Parse(std::string_view text, float fontSize, bool richText, const std::string& font) {
  return Parser(fontSize, richText, font).Run(text);
}

const TextMetrics& RichText::Metrics() {
  return installedMetrics != nullptr ? *installedMetrics : FIXED_METRICS;
}

const TextMetrics* RichText::InstallMetrics(const TextMetrics* metrics) {
  const TextMetrics* previous = installedMetrics;
  installedMetrics = metrics;
  // Counts even when the same pointer is installed again, so a caller can force labels to be
  // measured anew.
  ++metricsGeneration;
  return previous;
}

int RichText::MetricsGeneration() {
  return metricsGeneration;
}

// Depends only on the runs and the wrap width, and replaces any earlier result, so it can be
// called again with another width without parsing. An info without runs ends with no lines and
// zero height.
void RichText::Layout(TextInfo& info, float wrapWidth) {
  info.lines.clear();
  info.width = 0;
  info.height = 0;
  info.splitWord = false;
  std::vector<Glyph> glyphs = Glyphs(info);
  if (glyphs.empty()) return;

  auto finish = [&](std::size_t begin, std::size_t end, float emptyLineSize) {
    TextLine line = BuildLine(info, glyphs, begin, end, emptyLineSize);
    info.width = std::max(info.width, line.width);
    info.height += line.height;
    info.lines.push_back(std::move(line));
  };

  std::size_t lineStart = 0;
  float lineWidth = 0;
  constexpr std::size_t NONE = static_cast<std::size_t>(-1);
  std::size_t lastSpace = NONE;  // the last space on the current line
  for (std::size_t g = 0; g < glyphs.size(); ++g) {
    const Glyph& glyph = glyphs[g];
    if (glyph.lineBreak) {
      // The break glyph stays off the line it ends.
      finish(lineStart, g, info.runs[glyph.run].size);
      lineStart = g + 1;
      lineWidth = 0;
      lastSpace = NONE;
      continue;
    }
    // A space does not trigger a wrap; it may hang past the edge, as BuildLine leaves it out of
    // the width. Requiring g > lineStart puts at least one glyph on each wrapped line, even one
    // wider than the wrap width.
    if (wrapWidth > 0 && !glyph.space && g > lineStart && lineWidth + glyph.advance > wrapWidth) {
      // With advances of 10 and a wrap width of 40, "aa bb" overflows at the last b. The line ends
      // before the space at index 2, the next starts at index 3, and the b already passed is
      // measured again as 10. A space that opens the line is no use as a break, since it would
      // leave an empty line.
      if (lastSpace != NONE && lastSpace > lineStart) {
        finish(lineStart, lastSpace, 0);
        lineStart = lastSpace + 1;
        lineWidth = 0;
        for (std::size_t k = lineStart; k < g; ++k) lineWidth += glyphs[k].advance;
      } else {
        finish(lineStart, g, 0);
        lineStart = g;
        lineWidth = 0;
        // If the glyph before the break is a space, the line was cut between words and no word was
        // split.
        info.splitWord = info.splitWord || !glyphs[g - 1].space;
      }
      lastSpace = NONE;
    }
    lineWidth += glyph.advance;
    if (glyph.space) lastSpace = g;
  }
  // Text after the last break, or the empty line a final break opens.
  const Glyph& last = glyphs.back();
  // lineStart lies past the last glyph only after a final line break. So "a\n" gives two lines,
  // the second empty and as high as the break's font size asks.
  if (lineStart < glyphs.size() || last.lineBreak) finish(lineStart, glyphs.size(), info.runs[last.run].size);
}

}  // namespace platform::ui
