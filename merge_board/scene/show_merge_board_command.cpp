/*
 * Puts the board on screen, and does nothing while no board controller exists.
 */
#include "merge_board/scene/show_merge_board_command.h"

#include "merge_board/scene/merge_scene_controller.h"

namespace hollin {

void ShowMergeBoardUntilTheTownExists() {
  if (MergeSceneController* board = MergeSceneController::Get()) board->Show();
}

}  // namespace hollin
