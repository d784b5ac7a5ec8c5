#pragma once
// Rich-text labels: the tags the game writes, parsed into runs of one style, and laid out in lines by
// the installed TextMetrics: headless a fixed-advance metric (every character 0.5 × its font size wide,
// its font's ascent 0.95 × the size), while a window is open its fonts' own, so that a label is laid out
// as the window draws it. An inline sprite is one font size wide, a line 1.2 × its largest font size
// high, and the runs of a line share one baseline: the largest ascent among them under the line's top.
//
// Tags: <sprite name="N"> and <sprite name="N" tint=1>; <color=#RRGGBB> or #RRGGBBAA … </color>;
// <size=80%>, <size=1.5em>, <size=+4>, <size=40> … </size> (relative sizes are of the label's size);
// <mspace=0.5em> or <mspace=20> … </mspace> (a fixed advance per character); <font="A" material="B">,
// open to the end of the label or </font>; <line-height=140%>, which makes every line of the label that
// share of its usual height; <nobr> … </nobr>, whose spaces do not break the line. A newline character
// breaks the line. Anything else between
// angle brackets, and a tag whose value does not parse, is shown as text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/color.h"

namespace platform::ui {

enum class TextRunKind { Text, Sprite, LineBreak };

// How wide characters are and how far a font's baseline lies under the top of its line, in screen
// pixels. `font` is a label's font name ("" for the default).
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // The advance of one character, given as its UTF-8 bytes.
  virtual float Advance(std::string_view character, const std::string& font, float size) const = 0;
  virtual float Ascent(const std::string& font, float size) const = 0;
};

struct TextRun {
  TextRunKind kind = TextRunKind::Text;
  std::string text;                // Text: its characters, UTF-8
  std::string spriteName;          // Sprite
  bool tint = false;               // Sprite: drawn in the text colour
  bool noBreak = false;            // inside <nobr>: its spaces keep the line together
  std::optional<Color> color;      // from <color>; else the label's colour
  float size = 0;                  // font size in pixels
  std::optional<float> monospace;  // advance per character in pixels, from <mspace>
  std::string font;                // from <font>; empty: the label's
  std::string material;
  int firstCharacter = 0;  // index of its first character among all the label's characters
  int characterCount = 0;  // characters it holds (a sprite and a line break count one)
  float width = 0;
  float ascent = 0;  // of its font at its size; a sprite stands on the baseline as tall as that
  // Text: each character's advance, measured once when parsed, so that laying out measures nothing.
  std::vector<float> advances;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct TextLine {
  std::vector<TextRun> runs;  // without line breaks
  float width = 0;
  float height = 0;
  float ascent = 0;  // the baseline under the line's top: its runs' largest ascent
};

struct TextInfo {
  std::vector<TextRun> runs;  // in text order, line breaks included
  std::vector<TextLine> lines;
  int characterCount =
      0;             // every character, spaces and line breaks included; what maxVisibleCharacters counts
  float width = 0;   // the widest line
  float height = 0;  // all lines
  float lineHeightScale = 1;  // from <line-height>
  std::string font;           // the label's, which runs without a <font> measure in
  bool splitWord = false;     // a word longer than the line was broken inside

  int lineCount() const { return static_cast<int>(lines.size()); }
};

struct RichText {
  static constexpr float ADVANCE_PER_SIZE = 0.5f;
  static constexpr float ASCENT_PER_SIZE = 0.95f;
  static constexpr float LINE_HEIGHT_PER_SIZE = 1.2f;

  // Runs only, measured in `font` (the label's); with richText false every character is text.
  static TextInfo Parse(std::string_view text, float fontSize, bool richText = true,
                        const std::string& font = {});
  // Fills lines (and width, height), wrapping at spaces, or inside a word longer than the line, when
  // wrapWidth > 0.
  static void Layout(TextInfo& info, float wrapWidth);

  // The metrics labels are measured with; the fixed metric while none is installed.
  static const TextMetrics& Metrics();
  // Installs `metrics` (null: back to the fixed metric) and returns the one it replaces. Every change
  // counts up MetricsGeneration, so that labels measured before measure again.
  static const TextMetrics* InstallMetrics(const TextMetrics* metrics);
  static int MetricsGeneration();
};

}  // namespace platform::ui
