#pragma once
// A rich-text label. Headless nothing is drawn, but the runs, lines, visible characters and preferred
// sizes are computed (see rich_text.h for the tags and the metrics); the window draws the lines' runs
// where they were laid out, each on its line's baseline.
// Its mesh is empty: labels are drawn from their runs, not from vertices.

#include <climits>
#include <optional>
#include <string>

#include "platform/canvas/graphic.h"
#include "platform/canvas/layout_interfaces.h"
#include "platform/canvas/rich_text.h"

namespace platform::ui {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public MaskableGraphic, public ILayoutElement {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string value);
  float fontSize() const { return fontSize_; }
  void set_fontSize(float value);
  // Font and font material by name; empty: the default font.
  const std::string& font() const { return font_; }
  void set_font(std::string value);
  const std::string& fontMaterial() const { return fontMaterial_; }
  void set_fontMaterial(std::string value);
  TextAlignment alignment() const { return alignment_; }
  void set_alignment(TextAlignment value);
  bool richText() const { return richText_; }
  void set_richText(bool value);
  bool wordWrapping() const { return wordWrapping_; }
  void set_wordWrapping(bool value);
  // Auto sizing: the label is laid out at the largest size from fontSize down to fontSizeMin (in steps of
  // one) at which its text fits its rectangle: no taller, and no word broken inside.
  bool enableAutoSizing() const { return enableAutoSizing_; }
  void set_enableAutoSizing(bool value);
  float fontSizeMin() const { return fontSizeMin_; }
  void set_fontSizeMin(float value);
  // The size the text is laid out and drawn at: fontSize, or the one auto sizing chose.
  float fontSizeUsed() const;
  // The typewriter reveals a label by raising this.
  int maxVisibleCharacters() const { return maxVisibleCharacters_; }
  void set_maxVisibleCharacters(int value);

  // Runs and lines, wrapped at the rectangle's width when wordWrapping is on.
  const TextInfo& textInfo() const;
  int visibleCharacterCount() const;

  // Unwrapped width; height wrapped at the current width; both at fontSizeUsed.
  float preferredWidth() const override;
  float preferredHeight() const override;
  float minWidth() const override { return 0; }
  float minHeight() const override { return 0; }

  void CopyStateFrom(const Component& original) override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  void Changed(bool layout);
  const TextInfo& Parsed() const;

  std::string text_;
  float fontSize_ = 36;
  std::string font_;
  std::string fontMaterial_;
  TextAlignment alignment_ = TextAlignment::TopLeft;
  bool richText_ = true;
  bool wordWrapping_ = true;
  int maxVisibleCharacters_ = INT_MAX;
  bool enableAutoSizing_ = false;
  float fontSizeMin_ = 0;

  mutable bool parsedValid_ = false;
  mutable int parsedGeneration_ = -1;
  mutable TextInfo parsed_;
  mutable TextInfo unwrapped_;
  mutable bool laidOutValid_ = false;
  mutable float laidOutWidth_ = 0;  // the width it wrapped at; 0: none
  mutable float laidOutRectWidth_ = 0;
  mutable float laidOutRectHeight_ = 0;
  mutable float laidOutSize_ = 0;
  mutable std::optional<float> laidOutUnwrappedWidth_;  // at the size it shrank to
  mutable TextInfo laidOut_;
};

}  // namespace platform::ui
