/*
 * Builds the dialog's scene and carries both documents from ShowDialog to the player's choice. A
 * filled local_ means that a choice is awaited and that the dialog still holds its save lock.
 * Choose first keeps the loser on disk, then clears the conflict, empties both documents and hands
 * the winner to GameDataService; OnDispose cleans up when no choice was made. Decision() ends on
 * either path, so a waiting caller is not left hanging.
 */
#include "save/conflict/cloud_save_conflict_scene_controller.h"

#include <string>
#include <utility>

#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "platform/canvas/button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "save/conflict/cloud_save_conflict.h"
#include "save/firebase/firebase_service.h"
#include "save/game_data/game_data_service.h"

namespace hollin {
namespace {

void BuildCloudSaveConflictScene(platform::Scene& /*scene*/) {
  auto& root = platform::GameObject::Create("CloudSaveConflict");
  auto& device = platform::GameObject::Create("DeviceButton", &root.transform());
  auto& server = platform::GameObject::Create("ServerButton", &root.transform());
  auto& view = root.AddComponent<CloudSaveConflictSceneView>();
  view.deviceButton = &device.AddComponent<platform::ui::Button>();
  view.serverButton = &server.AddComponent<platform::ui::Button>();
}

// Ties the scene name to its builder, which creates the two buttons and wires them into the view.
PLATFORM_SCENE("CloudSaveConflict", &BuildCloudSaveConflictScene);

}  // namespace

void CloudSaveConflictSceneController::Awake() {
  CloudSaveConflictSceneView* view = View();
  if (view == nullptr) return;
  if (view->deviceButton != nullptr)
    view->deviceButton->onClick += platform::Delegate<void()>::FromLambda([this] { Choose(false).Forget(); });
  if (view->serverButton != nullptr)
    view->serverButton->onClick += platform::Delegate<void()>::FromLambda([this] { Choose(true).Forget(); });
}

void CloudSaveConflictSceneController::ShowDialog(GameData local, GameData other, bool offerOtherFirst) {
  // The lock is taken under this pointer, and the same pointer must be passed to release it.
  if (GameDataService* gameData = GameDataService::TryGet()) gameData->LockSerialisation(this);
  // A finished decision would end the next wait at once, so it is replaced; a pending one stays,
  // and its waiters get the outcome of the new pair.
  if (decision_.task().IsCompleted()) decision_ = {};
  local_ = std::move(local);
  other_ = std::move(other);
  offerOtherFirst_ = offerOtherFirst;
  if (CloudSaveConflictSceneView* view = View()) {
    platform::ui::Button* first = offerOtherFirst ? view->serverButton : view->deviceButton;
    if (first != nullptr) first->transform().SetAsFirstSibling();
  }
  Show();
}

platform::async::Task<bool> CloudSaveConflictSceneController::Choose(bool otherSelected) {
  // A second tap while the first choice is being carried out finds local_ empty and ends here.
  if (!local_) co_return false;
  GameDataService* service = GameDataService::TryGet();
  if (service != nullptr && service->FilePaths() != nullptr) {
    // The loser is the document not chosen: picking the other one keeps the local save, and the
    // reverse.
    const std::string failure =
        CloudSaveConflict::KeepReplaced(service->FilePaths()->main, otherSelected ? *local_ : *other_);
    // Nothing has changed yet at this point: the documents, the lock and the open mark remain, so
    // the player can choose again.
    if (!failure.empty()) {
      Log::Error("The save-conflict choice is not carried out: the replaced save could not be kept: " +
                 failure);
      Hook<IErrorPopupHook>::Get().ShowStorageWriteError();
      co_return false;
    }
  }
  // Both choices write the cloud copy now: the conflict is settled.
  CloudSaveConflict::ClearOpen();
  if (FirebaseService* firebase = FirebaseService::TryGet()) firebase->ReleaseCloudCopy();
  GameData chosen = otherSelected ? std::move(*other_) : std::move(*local_);
  // From here on OnDispose no longer releases the lock, so this coroutine has to do it.
  local_.reset();
  other_.reset();
  Hook<ITrackingHook>::Get().TrackEvent(
      CloudSaveConflict::DECISION_EVENT,
      {{"playerdecision", std::string(otherSelected ? SERVER_DECISION : DEVICE_DECISION)}});
  Hide();
  // Nothing of this controller is touched after the wait: taking the other document reloads the game.
  platform::async::TaskCompletionSource<> decision = decision_;
  GameDataService* gameData = GameDataService::TryGet();
  if (gameData == nullptr) {
    Log::Error("The save conflict cannot be settled without the save service");
    // Waiters are let go even though nothing could be resolved.
    decision.TrySetResult();
    co_return false;
  }
  // The resolution takes its own lock at once, so releasing the dialog's leaves no moment to save in.
  const void* owner = this;
  platform::async::Task<bool> resolution = gameData->ResolveCurrentConflict(otherSelected, std::move(chosen));
  // A reload may have run inside that call already: the service is looked up again.
  if (GameDataService* service = GameDataService::TryGet()) service->UnlockSerialisation(owner);
  const bool resolved = co_await resolution;
  decision.TrySetResult();
  co_return resolved;
}

void CloudSaveConflictSceneController::OnDispose() {
  // Only an unanswered dialog still owns the lock here.
  if (local_) {
    if (GameDataService* gameData = GameDataService::TryGet()) gameData->UnlockSerialisation(this);
  }
  local_.reset();
  other_.reset();
  // Closing without a choice ends the wait but leaves the open mark in the preferences, so the
  // conflict can be offered again.
  decision_.TrySetResult();
}

}  // namespace hollin
