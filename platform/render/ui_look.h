#pragma once
// One look for every screen: the palette and shapes the desktop window draws panels, buttons, board
// slots and outlined text with. The values are designer content (content/configs/ui/ui_look.json,
// listed in the configs collection as "UiLook"); the defaults here are plain greys, so a missing asset
// shows that it is missing without breaking anything.
//
// Screens use the shapes through sprite ids that name them (SHAPE_* below): an image whose sprite is
// "ui_panel" draws a rounded panel with its shadow, tinted by the image's colour.

#include <string>
#include <string_view>

#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scriptable_object.h"

namespace platform::render {

inline constexpr const char* UI_LOOK_TYPE = "UiLook";
// Relative to content/configs; read directly when the configs collection has no UiLook.
inline constexpr const char* UI_LOOK_FILE = "ui/ui_look.json";

enum class UiShape { None, Panel, Button, ButtonPressed, ButtonDisabled, SlotLight, SlotDark, Selection };

class UiLook : public ScriptableObject {
 public:
  // Rounded panels with a soft shadow below them.
  Color panelColor{0.9f, 0.9f, 0.9f, 1};
  float panelRadius = 0.08f;  // of the shorter side
  Color shadowColor{0, 0, 0, 0.3f};
  float shadowOffset = 0.03f;  // downwards, of the shorter side
  float shadowSoftness = 0.04f;

  // Buttons in their three states.
  Color buttonColor{0.7f, 0.7f, 0.7f, 1};
  Color buttonPressedColor{0.55f, 0.55f, 0.55f, 1};
  Color buttonDisabledColor{0.8f, 0.8f, 0.8f, 1};
  Color buttonEdgeColor{0.4f, 0.4f, 0.4f, 1};
  float buttonRadius = 0.3f;
  float buttonEdge = 0.08f;  // the darker lip under a raised button, of its height

  // The board: slots in two alternating tones, the selection outline around one.
  Color slotLightColor{0.85f, 0.85f, 0.85f, 1};
  Color slotDarkColor{0.75f, 0.75f, 0.75f, 1};
  float slotRadius = 0.12f;
  Color selectionColor{1, 1, 1, 1};
  float selectionWidth = 0.06f;

  // Text: DejaVu Sans by name (platform/render/fonts.h), outlined where it sits on pictures.
  std::string textFont;
  Color textColor{1, 1, 1, 1};
  Color textOutlineColor{0, 0, 0, 1};
  float textOutline = 0.08f;  // of the text size

  PLATFORM_RECORD(UiLook, panelColor, panelRadius, shadowColor, shadowOffset, shadowSoftness, buttonColor,
                  buttonPressedColor, buttonDisabledColor, buttonEdgeColor, buttonRadius, buttonEdge,
                  slotLightColor, slotDarkColor, slotRadius, selectionColor, selectionWidth, textFont,
                  textColor, textOutlineColor, textOutline)

  // The configs collection's UiLook when it has one, else the file read over the defaults, else the
  // defaults (the error logged once). Kept for the run; Reset reads again.
  static const UiLook& Current();
  static void Reset();
  // Adds the type to the configs collection's types (the app registers it with the others).
  static void RegisterType();

  // The shape a sprite id names ("ui_panel", "ui_button", "ui_button_pressed", "ui_button_disabled",
  // "ui_slot_light", "ui_slot_dark", "ui_selection"), or None.
  static UiShape ShapeOf(std::string_view sprite);
};

}  // namespace platform::render
