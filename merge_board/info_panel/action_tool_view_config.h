#pragma once
// The bottom info panel's designer values: the label colours, one button record per action type, and
// the templates of the action button, the transformer button and the recharge options popup content.

#include <string>
#include <vector>

#include "merge_board/info_panel/action_button_info.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class ActionToolViewConfig : public platform::ScriptableObject {
 public:
  platform::Color titleColor{1, 1, 1, 1};
  platform::Color bodyColor{1, 1, 1, 1};
  std::vector<ActionButtonInfo> actionsInfo;
  platform::PrefabReference actionButtonTemplate;
  platform::PrefabReference transformerButtonTemplate;
  platform::PrefabReference rechargeGeneratorOptionsPopupExtraContentTemplate;

  PLATFORM_RECORD(ActionToolViewConfig, titleColor, bodyColor, actionsInfo, actionButtonTemplate,
                  transformerButtonTemplate, rechargeGeneratorOptionsPopupExtraContentTemplate)
};

}  // namespace hollin
