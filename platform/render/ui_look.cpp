/*
 * Supplies the colours and shape settings that screens are drawn with, read from a JSON file on
 * first use and then kept. Current fills an empty slot through ReadLook, and Reset empties the
 * slot so that the next Current reads the file again. ShapeOf works without the slot and turns
 * sprite ids into shapes.
 */
#include "platform/render/ui_look.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/debug.h"
#include "platform/engine/json.h"

namespace platform::render {
namespace {

std::unique_ptr<UiLook>& Slot() {
  static std::unique_ptr<UiLook> look;
  return look;
}

// The window reads the file itself rather than through ConfigsCollection::Get(): asking the collection
// would load it, out of the boot's order, the first time a frame is drawn.
std::unique_ptr<UiLook> ReadLook() {
  auto look = std::make_unique<UiLook>();
  auto path = ContentRoot::path() / "configs" / UI_LOOK_FILE;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError("The UI look " + path.string() + " is missing; screens are drawn in plain greys");
    return look;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    json::FromJsonOverwrite(text.str(), *look);
  } catch (const std::exception& e) {
    Debug::LogError("Cannot read the UI look " + path.string() + ": " + e.what() +
                    "; screens are drawn in plain greys");
    // A fresh object discards any fields overwritten before the exception, so a broken file gives
    // the complete defaults and not a mixture.
    look = std::make_unique<UiLook>();
  }
  return look;
}

}  // namespace

const UiLook& UiLook::Current() {
  auto& look = Slot();
  if (!look) look = ReadLook();
  return *look;
}

void UiLook::Reset() {
  // Destroys the held look, so a reference obtained earlier from Current must not be used after
  // this.
  Slot().reset();
}

void UiLook::RegisterType() {
  ConfigsCollection::RegisterType<UiLook>(UI_LOOK_TYPE);
}

UiShape UiLook::ShapeOf(std::string_view sprite) {
  if (sprite.size() < 4 || sprite.substr(0, 3) != "ui_") return UiShape::None;
  static constexpr std::pair<std::string_view, UiShape> shapes[] = {
      {"ui_panel", UiShape::Panel},
      {"ui_button", UiShape::Button},
      {"ui_button_pressed", UiShape::ButtonPressed},
      {"ui_button_disabled", UiShape::ButtonDisabled},
      {"ui_slot_light", UiShape::SlotLight},
      {"ui_slot_dark", UiShape::SlotDark},
      {"ui_selection", UiShape::Selection},
  };
  for (auto [name, shape] : shapes) {
    // The whole id must match, so "ui_button_pressed" is not taken for "ui_button" and the table's
    // order does not matter.
    if (sprite == name) return shape;
  }
  return UiShape::None;
}

}  // namespace platform::render
