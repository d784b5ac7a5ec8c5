/*
 * Computes a label's runs, lines and preferred sizes on demand and caches them in two stages.
 * Parsed holds the parsed text and an unwrapped layout; textInfo builds on it the layout for the
 * current rectangle, shrinking the font when auto sizing is on. Setters only drop the caches and
 * mark the graphic dirty, so several changes in a row cost one computation at the next query. The
 * caches are mutable because const queries fill them.
 */
#include "platform/canvas/text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/canvas/rect_transform.h"

namespace platform::ui {

void Text::Changed(bool layout) {
  // Both stages go together, because the layout is built from the parsed text.
  parsedValid_ = false;
  laidOutValid_ = false;
  SetVerticesDirty();
  if (layout) SetLayoutDirty();
}

void Text::set_text(std::string value) {
  if (value == text_) return;
  text_ = std::move(value);
  Changed(true);
}

void Text::set_fontSize(float value) {
  if (value == fontSize_) return;
  fontSize_ = value;
  Changed(true);
}

void Text::set_font(std::string value) {
  if (value == font_) return;
  font_ = std::move(value);
  Changed(true);
}

void Text::set_fontMaterial(std::string value) {
  fontMaterial_ = std::move(value);
  // The material is no input to parsing or layout, so the caches stay valid.
  SetVerticesDirty();
}

void Text::set_alignment(TextAlignment value) {
  alignment_ = value;
  SetVerticesDirty();
}

void Text::set_richText(bool value) {
  if (value == richText_) return;
  richText_ = value;
  Changed(true);
}

void Text::set_wordWrapping(bool value) {
  if (value == wordWrapping_) return;
  wordWrapping_ = value;
  Changed(true);
}

void Text::set_enableAutoSizing(bool value) {
  if (value == enableAutoSizing_) return;
  enableAutoSizing_ = value;
  Changed(true);
}

void Text::set_fontSizeMin(float value) {
  if (value == fontSizeMin_) return;
  fontSizeMin_ = value;
  Changed(true);
}

float Text::fontSizeUsed() const {
  // Called for its side effect: it brings laidOutSize_ up to date before it is read.
  textInfo();
  return enableAutoSizing_ ? laidOutSize_ : fontSize_;
}

void Text::set_maxVisibleCharacters(int value) {
  maxVisibleCharacters_ = value;
  SetVerticesDirty();
}

const TextInfo& Text::Parsed() const {
  // A window opened or closed since: its fonts measure differently.
  if (parsedGeneration_ != RichText::MetricsGeneration()) parsedValid_ = laidOutValid_ = false;
  if (!parsedValid_) {
    parsedGeneration_ = RichText::MetricsGeneration();
    parsed_ = RichText::Parse(text_, fontSize_, richText_, font_);
    // The unwrapped layout is made on a copy, so parsed_ stays free of layout and can be the
    // starting point for any width.
    unwrapped_ = parsed_;
    RichText::Layout(unwrapped_, 0);
    parsedValid_ = true;
  }
  return parsed_;
}

const TextInfo& Text::textInfo() const {
  Parsed();
  const Rect rect = RectOf(*this).rect();
  // A width of 0 stands for no wrapping, which is also what a rectangle without width gets.
  float width = wordWrapping_ ? rect.width : 0;
  if (!enableAutoSizing_ && width <= 0) return unwrapped_;
  // Auto sizing fits the whole rectangle, its width too when the text does not wrap.
  if (laidOutValid_ && laidOutWidth_ == width &&
      (!enableAutoSizing_ || (laidOutRectWidth_ == rect.width && laidOutRectHeight_ == rect.height)))
    return laidOut_;
  const auto layOut = [&](float size) {
    // The parse at fontSize is already at hand; any other size needs the text parsed again.
    TextInfo info = size == fontSize_ ? parsed_ : RichText::Parse(text_, size, richText_, font_);
    RichText::Layout(info, width);
    return info;
  };
  const auto fits = [&](const TextInfo& info) {
    // Without wrapping nothing limits the lines to the rectangle, so the width has to be checked
    // as well.
    return !info.splitWord && info.height <= rect.height && (width > 0 || info.width <= rect.width);
  };
  float size = fontSize_;
  laidOut_ = layOut(size);
  if (enableAutoSizing_ && size > fontSizeMin_ && !fits(laidOut_)) {
    // The sizes below fontSize in steps of one, then fontSizeMin, which is taken whether it fits or not.
    // A smaller size only fits better, so the largest that fits is found by halving the steps: a layout
    // at another size parses, and so measures, the whole text again, and a window's fonts measure slowly.
    const int lastStep = static_cast<int>(std::ceil(fontSize_ - fontSizeMin_));
    // With fontSize 20 and fontSizeMin 14.5, lastStep is 6: steps 1 to 5 give 19 down to 15, and
    // step 6 gives 14.5.
    const auto sizeAt = [&](int step) { return step < lastStep ? fontSize_ - step : fontSizeMin_; };
    int low = 1;
    int high = lastStep;
    std::optional<TextInfo> atHigh;
    // Steps below low are known not to fit, and high is either the last step or one that fitted,
    // whose layout is in atHigh. In the example above, if 17 is the largest size that fits, step 3
    // fits, step 2 does not, and the search ends at step 3.
    while (low < high) {
      const int middle = low + (high - low) / 2;
      TextInfo info = layOut(sizeAt(middle));
      if (fits(info)) {
        high = middle;
        atHigh = std::move(info);
      } else {
        low = middle + 1;
      }
    }
    size = sizeAt(high);
    // If no tested step fitted, the last one has not been laid out yet and is laid out here.
    laidOut_ = atHigh ? std::move(*atHigh) : layOut(size);
  }
  laidOutSize_ = size;
  laidOutWidth_ = width;
  laidOutRectWidth_ = rect.width;
  laidOutRectHeight_ = rect.height;
  // It belonged to the previous layout; preferredWidth works it out again when asked.
  laidOutUnwrappedWidth_.reset();
  laidOutValid_ = true;
  return laidOut_;
}

int Text::visibleCharacterCount() const {
  // The upper limit is kept at 0 or more, as std::clamp requires it not to be below the lower one;
  // a negative maxVisibleCharacters_ shows nothing.
  return std::clamp(textInfo().characterCount, 0, std::max(0, maxVisibleCharacters_));
}

float Text::preferredWidth() const {
  if (!enableAutoSizing_) {
    // Without auto sizing the unwrapped width does not depend on the rectangle, so parsing is
    // enough.
    Parsed();
    return unwrapped_.width;
  }
  const TextInfo& shown = textInfo();
  if (laidOutSize_ == fontSize_) return unwrapped_.width;
  // Shrunk: unwrapped at the size it is drawn at, as its preferred height is.
  if (!wordWrapping_) return shown.width;
  // Laid out on a copy, at most once per layout, so the wrapped lines in laidOut_ stay as they
  // are.
  if (!laidOutUnwrappedWidth_) {
    TextInfo unwrapped = shown;
    RichText::Layout(unwrapped, 0);
    laidOutUnwrappedWidth_ = unwrapped.width;
  }
  return *laidOutUnwrappedWidth_;
}

float Text::preferredHeight() const {
  return textInfo().height;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
}

void Text::CopyStateFrom(const Component& original) {
  MaskableGraphic::CopyStateFrom(original);
  const auto* source = dynamic_cast<const Text*>(&original);
  if (!source) return;
  text_ = source->text_;
  fontSize_ = source->fontSize_;
  font_ = source->font_;
  fontMaterial_ = source->fontMaterial_;
  alignment_ = source->alignment_;
  richText_ = source->richText_;
  wordWrapping_ = source->wordWrapping_;
  maxVisibleCharacters_ = source->maxVisibleCharacters_;
  enableAutoSizing_ = source->enableAutoSizing_;
  fontSizeMin_ = source->fontSizeMin_;
  // The caches are not copied; the next query rebuilds them from the copied settings and this
  // label's own rectangle.
  parsedValid_ = laidOutValid_ = false;
}

}  // namespace platform::ui
