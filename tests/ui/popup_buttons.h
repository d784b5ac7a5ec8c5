#pragma once
// The shown generic popup's buttons, and a press on one by its click, as the player does: the popup
// closes, then the button's action runs. For the popups' own tests and the game's.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/canvas/button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "ui/popups/generic_popup.h"
#include "ui/popups/popup_button.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin::testing {

// The shown popup's active buttons in their order; empty while no popup is shown.
inline std::vector<PopupButton*> ShownPopupButtons() {
  std::vector<PopupButton*> buttons;
  PopupsSceneController* popups = PopupsSceneController::Get();
  GenericPopup* body = popups != nullptr ? popups->PopupContent() : nullptr;
  if (body == nullptr) return buttons;
  for (int i = 0; i < body->buttonsContainer->childCount(); ++i) {
    platform::Transform* child = body->buttonsContainer->GetChild(i);
    if (!child->gameObject().activeInHierarchy()) continue;
    if (auto* button = child->gameObject().GetComponent<PopupButton>()) buttons.push_back(button);
  }
  return buttons;
}

// Clicks the shown popup's active button `index` (0: the first).
inline void PressPopupButton(std::size_t index) {
  const std::vector<PopupButton*> buttons = ShownPopupButtons();
  ASSERT_LT(index, buttons.size());
  buttons[index]->button->onClick.Invoke();
}

}  // namespace hollin::testing
