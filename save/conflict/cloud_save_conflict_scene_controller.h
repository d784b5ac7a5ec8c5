#pragma once
// The save-conflict dialog: this device's save against another one (the cloud copy, or a save an admin
// command brings), and the player picks the one to keep. While it is open nobody saves: the dialog holds a
// save lock, so that neither document changes under the player's eyes. The choice goes to
// GameDataService::ResolveCurrentConflict; taking the other document reloads the game. The document that
// loses is kept first beside the save (CloudSaveConflict::KeepReplaced), so that a mistaken tap can be
// undone; a choice whose loser cannot be kept is not carried out.

#include <optional>
#include <string_view>

#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_view.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"
#include "save/game_data/game_data.h"

namespace platform::ui {
class Button;
}

namespace hollin {

class CloudSaveConflictSceneView;

class CloudSaveConflictSceneController final
    : public ASceneController<CloudSaveConflictSceneController, CloudSaveConflictSceneView> {
 public:
  static constexpr auto UI_STATE = hollin::UIState::Default;
  // "playerdecision" of the decision event.
  static constexpr std::string_view DEVICE_DECISION = "device";
  static constexpr std::string_view SERVER_DECISION = "server";

  hollin::UIState UIState() const override { return UI_STATE; }

  // Locks saving with the dialog as owner and shows it with both documents, the other one's button first
  // when `offerOtherFirst`. A dialog that is open already shows the new pair instead.
  void ShowDialog(GameData local, GameData other, bool offerOtherFirst = false);
  bool IsAwaitingChoice() const { return local_.has_value(); }
  bool OffersOtherFirst() const { return offerOtherFirst_; }
  const GameData* Local() const { return local_ ? &*local_ : nullptr; }
  const GameData* Other() const { return other_ ? &*other_ : nullptr; }

  // The player's choice (the dialog's two buttons). Ends with the resolution's result; false when no
  // choice was awaited, or the losing document could not be kept (the dialog then stays open). Taking the
  // other document reloads the game: this controller is gone by then.
  platform::async::Task<bool> Choose(bool otherSelected);
  // Ends once the player has chosen and the choice was carried out, or the dialog closed without one.
  platform::async::Task<> Decision() const { return decision_.task(); }

 protected:
  void Awake() override;
  void OnDispose() override;

 private:
  std::optional<GameData> local_;
  std::optional<GameData> other_;
  bool offerOtherFirst_ = false;
  platform::async::TaskCompletionSource<> decision_;
};

class CloudSaveConflictSceneView final
    : public ASceneView<CloudSaveConflictSceneView, CloudSaveConflictSceneController> {
 public:
  // Wired by the scene builder.
  platform::ui::Button* deviceButton = nullptr;
  platform::ui::Button* serverButton = nullptr;
};

}  // namespace hollin
