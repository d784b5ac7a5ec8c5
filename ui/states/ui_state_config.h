#pragma once
// Designer asset of one UI state: which HUD groups show while it is applied. Every asset under the
// resources folder "UIStates" is loaded by the UI service; a valid one lists every group but None.

#include <vector>

#include "frame/scenes/scene_contracts.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"
#include "ui/states/ui_group_name.h"

namespace hollin {

struct UIStatePair {
  UIGroupName groupName = UIGroupName::None;
  bool visible = false;
  PLATFORM_RECORD(UIStatePair, groupName, visible)
};

class UIStateConfig : public platform::ScriptableObject {
 public:
  static constexpr const char* RESOURCES_FOLDER = "UIStates";

  hollin::UIState uiState = hollin::UIState::None;
  std::vector<UIStatePair> uiStatePairs;
  PLATFORM_RECORD(UIStateConfig, uiState, uiStatePairs)

  // The groups other than None that have no pair.
  std::vector<UIGroupName> MissingGroups() const;
};

}  // namespace hollin
