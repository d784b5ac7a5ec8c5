#pragma once
// A one-line text input. Clicking it (or selecting it) starts editing; while editing it takes the typed
// text of every frame, Backspace removes the last character, Return submits (onSubmit, then onEndEdit)
// and Escape ends editing with the text it had when editing began (onEndEdit). Selecting anything else
// ends editing (onEndEdit). Characters the content type does not allow, and those beyond
// characterLimit (0: no limit), are dropped; onValueChanged reports every change.

#include <string>
#include <string_view>

#include "platform/canvas/selectable.h"
#include "platform/engine/event.h"
#include "platform/engine/ptr.h"

namespace platform::ui {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress, Password };

  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;
  // Shows the text (as stars for passwords).
  Ptr<Text> textComponent;
  // Shown (enabled) while the text is empty.
  Ptr<Text> placeholder;

  const std::string& text() const { return text_; }
  // Filtered like typed text; raises onValueChanged when the text changes.
  void set_text(std::string value) { SetText(std::move(value), true); }
  void SetTextWithoutNotify(std::string value) { SetText(std::move(value), false); }
  Event<std::string_view> onValueChanged;
  Event<std::string_view> onEndEdit;
  Event<std::string_view> onSubmit;

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void CopyStateFrom(const Component& original) override;

 protected:
  void RemapCopiedReferences(const Component& original) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetText(std::string value, bool send);
  // `value` kept to what the content type and limit allow.
  std::string Filtered(std::string_view value) const;
  bool Accepts(const std::string& current, std::string_view character) const;
  void Submit();
  void UpdateLabel();

  std::string text_;
  std::string textAtActivation_;
  bool focused_ = false;
};

}  // namespace platform::ui
