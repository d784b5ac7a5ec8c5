/*
 * Filters, stores and shows the text of an input field while it has focus. Typed, assigned and
 * restored text all goes through SetText, which filters it, refreshes the label and raises
 * onValueChanged if asked. ActivateInputField opens an edit and remembers the text for Escape,
 * OnUpdateSelected applies each frame's keys, and DeactivateInputField closes the edit with
 * onEndEdit.
 */
#include "platform/canvas/input_field.h"
#include "platform/canvas/clone_references.h"

#include <cctype>
#include <utility>

#include "platform/canvas/event_system.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"

namespace platform::ui {
namespace {

// In UTF-8 the bytes after a character's first have 10 as their top bits: é is C3 A9, and A9
// masked with C0 gives 80.
bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int CharacterCount(std::string_view text) {
  int count = 0;
  for (char c : text) count += IsContinuationByte(c) ? 0 : 1;
  return count;
}

// Splits UTF-8 text into its characters.
template <class F>
void ForEachCharacter(std::string_view text, F&& visit) {
  for (std::size_t i = 0; i < text.size();) {
    // Starting one past i guarantees progress even when the text begins with a stray continuation
    // byte.
    std::size_t end = i + 1;
    while (end < text.size() && IsContinuationByte(text[end])) ++end;
    visit(text.substr(i, end - i));
    i = end;
  }
}

// Pops bytes up to and including a character's first, so "aé" loses two bytes and becomes "a".
void RemoveLastCharacter(std::string& text) {
  while (!text.empty()) {
    char last = text.back();
    text.pop_back();
    if (!IsContinuationByte(last)) return;
  }
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsAsciiAlnum(char c) {
  // The cast is needed because isalnum is undefined for negative values, and the range check shuts
  // out letters a locale may add above ASCII.
  return std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80;
}

}  // namespace

// Judges one character as if appended to `current`, so the answer depends on what was kept before
// it. The limit counts characters, not bytes.
bool InputField::Accepts(const std::string& current, std::string_view character) const {
  if (characterLimit > 0 && CharacterCount(current) >= characterLimit) return false;
  if (character == "\n" || character == "\r") return false;  // one line only
  if (contentType == ContentType::Standard || contentType == ContentType::Password) return true;
  if (character.size() != 1) return false;  // the restricted types are plain ASCII
  char c = character.front();
  switch (contentType) {
    case ContentType::IntegerNumber:
      // A minus sign fits at the very start alone, so "1-2" is filtered to "12".
      return IsDigit(c) || (c == '-' && current.empty());
    case ContentType::DecimalNumber:
      return IsDigit(c) || (c == '-' && current.empty()) ||
             (c == '.' && current.find('.') == std::string::npos);
    case ContentType::Alphanumeric:
      return IsAsciiAlnum(c);
    case ContentType::EmailAddress: {
      static constexpr std::string_view SPECIALS = "!#$%&'*+-/=?^_`{|}~";
      if (IsAsciiAlnum(c) || SPECIALS.find(c) != std::string_view::npos) return true;
      if (c == '@') return current.find('@') == std::string::npos;
      // A dot may neither come first nor follow another, so "a..b" becomes "a.b".
      if (c == '.') return !current.empty() && current.back() != '.';
      return false;
    }
    default:
      return true;
  }
}

std::string InputField::Filtered(std::string_view value) const {
  std::string result;
  ForEachCharacter(value, [&](std::string_view character) {
    // Tests against the kept text, not the input: an integer field with limit 3 turns "1a-234"
    // into "123".
    if (Accepts(result, character)) result.append(character);
  });
  return result;
}

void InputField::SetText(std::string value, bool send) {
  std::string filtered = Filtered(value);
  // Compared after filtering, so assigning "12a" to an integer field that holds "12" raises
  // nothing.
  if (filtered == text_) return;
  text_ = std::move(filtered);
  UpdateLabel();
  if (send) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent.get()) {
    // One star per character rather than per byte, so é shows as a single star.
    label->set_text(contentType == ContentType::Password
                        ? std::string(static_cast<std::size_t>(CharacterCount(text_)), '*')
                        : text_);
  }
  if (Text* hint = placeholder.get()) hint->set_enabled(text_.empty());
}

void InputField::ActivateInputField() {
  // A click and a selection can both arrive here; the focus check keeps the second from
  // overwriting the text saved for Escape.
  if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  textAtActivation_ = text_;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that ends the edit again does not raise onEndEdit
  // twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::Submit() {
  onSubmit.Invoke(text_);
  DeactivateInputField();
  if (EventSystem* system = EventSystem::current();
      system && system->currentSelectedGameObject() == &gameObject()) {
    system->SetSelectedGameObject(nullptr);
  }
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnUpdateSelected(BaseEventData&) {
  if (!focused_) return;
  if (Input::GetKeyDown(KeyCode::Escape)) {
    // Raises onValueChanged if the text had changed. The return below then drops whatever else was
    // typed this frame.
    SetText(textAtActivation_, true);
    DeactivateInputField();
    if (EventSystem* system = EventSystem::current();
        system && system->currentSelectedGameObject() == &gameObject()) {
      system->SetSelectedGameObject(nullptr);
    }
    return;
  }
  // Edits gather in a copy, so several characters in one frame raise onValueChanged once.
  std::string edited = text_;
  if (Input::GetKeyDown(KeyCode::Backspace)) RemoveLastCharacter(edited);
  bool submit = Input::GetKeyDown(KeyCode::Return);
  ForEachCharacter(Input::inputString(), [&](std::string_view character) {
    if (character == "\b") {
      RemoveLastCharacter(edited);
    } else if (character == "\n" || character == "\r") {
      // Sets the same flag as the Return key, so both together submit once. Characters after the
      // line break are still taken.
      submit = true;
    } else if (Accepts(edited, character)) {
      edited.append(character);
    }
  });
  // Stored before submitting, so onSubmit receives this frame's typing too.
  SetText(std::move(edited), true);
  if (submit) Submit();
}

void InputField::RemapCopiedReferences(const Component& original) {
  Selectable::RemapCopiedReferences(original);
  textComponent = detail::CloneReference(textComponent, original, *this);
  placeholder = detail::CloneReference(placeholder, original, *this);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  // Text copied by CopyStateFrom, or a content type written straight to its field, has not reached
  // the label until this runs.
  UpdateLabel();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::CopyStateFrom(const Component& original) {
  Selectable::CopyStateFrom(original);
  const auto* source = dynamic_cast<const InputField*>(&original);
  if (!source) return;
  contentType = source->contentType;
  characterLimit = source->characterLimit;
  textComponent = source->textComponent;
  placeholder = source->placeholder;
  // Copied as it is, with no filtering or event. Focus and the text saved for Escape are not
  // carried over.
  text_ = source->text_;
}

}  // namespace platform::ui
