/*
 * Opens one popup by one of two routes that share the title and close settings. With a usable
 * template, MakeContent creates the body, the popup takes it in, and Initialize then fills it and
 * wires its buttons. Otherwise the popup gets two plain buttons made by PayButton, with labels
 * borrowed from the info panel through ButtonLabel. Without a board, an item service or an item,
 * nothing opens.
 */
#include "merge_board/recharge/show_recharge_generator_options_command.h"

#include <string>
#include <utility>

#include "frame/configs/config_service.h"
#include "frame/configs/interface_config.h"
#include "frame/log/log.h"
#include "merge_board/configs/skip_generator_cooldown_cost_configuration.h"
#include "merge_board/info_panel/action_tool_view.h"
#include "merge_board/info_panel/show_regular_item_info_panel_command.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/recharge/recharge_generator_options_popup.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "platform/engine/game_object.h"
#include "ui/popups/open_generic_popup_command.h"
#include "ui/popups/show_error_popup_command.h"

namespace hollin {

namespace {

// The designer's label of the info panel's button of `type`, such as its gem or video icon.
std::string ButtonLabel(const MergeSceneController& board, MergeInfoActionType type) {
  // Each step of the way from view to tool to button may be null; a gap anywhere gives an empty
  // label, so the fallback popup can still be built.
  const MergeSceneView* view = board.View();
  const ActionToolView* tool = view != nullptr ? view->actionToolView.get() : nullptr;
  const ActionButtonInfo* info = tool != nullptr ? tool->FindActionInfo(type) : nullptr;
  return info != nullptr ? info->ButtonLabel() : std::string();
}

GenericPopupConfig::ButtonConfig PayButton(std::string text, std::function<void()> pay) {
  GenericPopupConfig::ButtonConfig button;
  button.text = std::move(text);
  button.type = PopupButton::Type::Positive;
  // The payment is handed over as the post-close action and not as a click handler, which keeps
  // the order of closing first and paying second.
  button.postCloseAction = std::move(pay);
  return button;
}

// An instance of the action tool's content template; null (logged) without a usable one.
RechargeGeneratorOptionsPopup* MakeContent(const MergeSceneController& board) {
  const MergeSceneView* view = board.View();
  const ActionToolView* tool = view != nullptr ? view->actionToolView.get() : nullptr;
  platform::GameObject* source =
      tool != nullptr ? tool->rechargeGeneratorOptionsPopupExtraContentTemplate.get() : nullptr;
  // The template is checked before it is copied, so one without the component leaves no stray
  // instance behind. The null test must come first, as the second test reads through `source`.
  if (source == nullptr || source->GetComponent<RechargeGeneratorOptionsPopup>() == nullptr) {
    Log::Error(ShowRechargeGeneratorOptionsCommand::MISSING_CONTENT_ERROR,
               source == nullptr ? "is missing" : "has no RechargeGeneratorOptionsPopup");
    return nullptr;
  }
  platform::GameObject* instance = platform::Object::Instantiate(*source);
  auto* content = instance != nullptr ? instance->GetComponent<RechargeGeneratorOptionsPopup>() : nullptr;
  if (content == nullptr) return nullptr;
  // The instance is switched on here whatever active state the template was kept in.
  instance->SetActive(true);
  return content;
}

}  // namespace

void ShowRechargeGeneratorOptionsCommand::Execute() {
  MergeSceneController* board = MergeSceneController::Get();
  MergeItemService* items = MergeItemService::TryGet();
  if (board == nullptr || items == nullptr || item_ == nullptr) return;
  const auto& costs = ConfigService::Get().Load<SkipGeneratorCooldownCostConfiguration>();

  GenericPopupConfig config;
  config.titleText = LocalizePopupText(TITLE_KEY);
  config.useCloseButton = true;
  config.useBackgroundCloseButton = true;
  if (RechargeGeneratorOptionsPopup* content = MakeContent(*board)) {
    config.extraContentTemplate = &content->gameObject();
    // The popup has to take this very object and not a copy of it, because Initialize is called on
    // `content` below.
    config.useExtraContentAsInstance = true;
    OpenGenericPopupCommand<SimpleGenericPopup>(std::move(config)).Execute();
    // Only once it sits in the shown popup: moving it there may disable it, which stops its price.
    platform::Ptr<RechargeGeneratorOptionsPopup> live(content);
    if (live) live->Initialize(item_, ConfigService::Get().Load<InterfaceConfig>(), costs);
    // `config` has been moved from by now, so the fallback below must not go on to use it; it
    // would also open a second popup.
    return;
  }
  // Without its content the popup still offers both ways to pay, as plain popup buttons.
  const int cost = costs.GetGeneratorSkipCost(items->GetGenericCooldownTime(*item_).secondsLeft);
  // Here the price is worked out once, from the seconds left at opening, and the label does not
  // fall with the time as it does in the full body.
  config.buttonConfigs.push_back(PayButton(
      ShowRegularItemInfoPanelCommand::CostLabel(ButtonLabel(*board, MergeInfoActionType::Recharge), cost),
      OnBoardOperation(item_, &MergeSceneController::RechargeGeneratorWithCurrency)));
  config.buttonConfigs.push_back(
      PayButton(ButtonLabel(*board, MergeInfoActionType::Ads),
                OnBoardOperation(item_, &MergeSceneController::RechargeGeneratorWithRewardedVideo)));
  // The plain popup has no body to draw the generator, so its sprite is passed as extra content;
  // an item without a config goes without a picture.
  if (const IItemConfig* itemConfig = item_->ItemConfig()) {
    config.extraContentSprite = itemConfig->ItemSprite().name;
    config.extraContentSpriteScale = 1;
  }
  OpenGenericPopupCommand<SimpleGenericPopup>(std::move(config)).Execute();
}

}  // namespace hollin
