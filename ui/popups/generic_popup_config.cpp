/*
 * Appends the confirm and cancel buttons in that order and makes cancel's post-close action the
 * popup's closeAction, for the background close button too.
 */
#include "ui/popups/generic_popup_config.h"

#include <utility>

namespace hollin {

void AddConfirmationButtons(GenericPopupConfig& config, GenericPopupConfig::ButtonConfig confirm,
                            GenericPopupConfig::ButtonConfig cancel) {
  // Has to be copied before cancel is moved into the list below.
  config.closeAction = cancel.postCloseAction;
  config.useCloseActionForBackgroundCloseButton = true;
  config.buttonConfigs.push_back(std::move(confirm));
  config.buttonConfigs.push_back(std::move(cancel));
}

}  // namespace hollin
