#include "ui/popups/generic_popup_config.h"

#include <memory>
#include <utility>

namespace hollin {

namespace {

// The action, run only by the first of the answers that share `answered`.
std::function<void()> FirstAnswerOnly(const std::shared_ptr<bool>& answered, std::function<void()> action) {
  return [answered, action = std::move(action)] {
    if (*answered) return;
    *answered = true;
    if (action) action();
  };
}

}  // namespace

void AddConfirmationButtons(GenericPopupConfig& config, GenericPopupConfig::ButtonConfig confirm,
                            GenericPopupConfig::ButtonConfig cancel) {
  // A popup replaced while it hides after a press still runs its close action: the press has answered.
  auto answered = std::make_shared<bool>(false);
  confirm.postCloseAction = FirstAnswerOnly(answered, std::move(confirm.postCloseAction));
  cancel.postCloseAction = FirstAnswerOnly(answered, std::move(cancel.postCloseAction));
  config.closeAction = cancel.postCloseAction;
  config.useCloseActionForBackgroundCloseButton = true;
  config.buttonConfigs.push_back(std::move(confirm));
  config.buttonConfigs.push_back(std::move(cancel));
}

}  // namespace hollin
