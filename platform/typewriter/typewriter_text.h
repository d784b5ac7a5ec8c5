#pragma once
// Types a label out letter by letter on scaled game time. ShowText sets the text with nothing visible;
// StartShowingText starts typing: the first character appears one interval (1 / charactersPerSecond)
// later, each next one an interval after the previous, plus the pause listed for the character just
// shown. Characters are counted as the label counts them (Text::textInfo): code points of the text
// without its tags, an inline sprite and a line break one each. The label's maxVisibleCharacters is the
// one thing that changes on screen.
//
// onCharacterVisible fires for each character that becomes visible and is not white space (typing or
// skipping, so a skip makes no burst of sounds: skipped characters never fire). onTextShowed fires once
// per text: when the last character appears or at SkipTypewriter, whichever comes first. An empty text
// is shown as soon as typing starts. A text given while another is being typed replaces it silently.

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/ptr.h"
#include "platform/engine/scene_component.h"

namespace platform::ui {
class Text;
}

namespace platform::typewriter {

class TypewriterText : public SceneComponent {
 public:
  Ptr<ui::Text> label;
  // Zero or less shows the whole text at the first frame of typing.
  float charactersPerSecond = 30;
  // Seconds added after the character; the first entry of a character counts.
  std::vector<std::pair<char32_t, float>> pauses;

  void ShowText(std::string richText);
  void StartShowingText();
  // Shows everything; raises onTextShowed unless this text was shown already.
  void SkipTypewriter();
  bool isShowingText() const { return showing_; }
  // Characters of the current text, as the label counts them.
  int CharacterCount() const { return static_cast<int>(characters_.size()); }
  int VisibleCount() const { return visible_; }

  Event<> onTextShowed;
  Event<char32_t> onCharacterVisible;

 protected:
  void Update() override;

 private:
  float PauseAfter(char32_t character) const;
  void SetVisible(int count);
  void Finish();

  std::vector<char32_t> characters_;
  int visible_ = 0;
  bool showing_ = false;
  bool shown_ = true;
  double elapsed_ = 0;
  double nextDue_ = 0;
  int generation_ = 0;
};

}  // namespace platform::typewriter
