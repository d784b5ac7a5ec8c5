/*
 * Supplies the default key popup scheduling: a new command goes to the interruption service
 * without waiting for the outcome, and nothing happens when there is no service.
 */
#include "messaging/i_board_prompts_hook.h"

#include <memory>

#include "economy/piggy_bank/show_piggy_bank_key_popup_command.h"
#include "frame/utils/task_extensions.h"
#include "ui/interruptions/gameplay_interruption_service.h"

namespace hollin {

void IBoardPromptsHook::ScheduleShowPiggyBankKeyPopup() {
  if (GameplayInterruptionService* interruptions = GameplayInterruptionService::TryGet())
    SafeFireAndForget(interruptions->ScheduleInterruption(std::make_shared<ShowPiggyBankKeyPopupCommand>()));
}

}  // namespace hollin
