#include "save/conflict/handle_game_state_conflict_command.h"

#include <chrono>
#include <exception>
#include <memory>
#include <utility>

#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/scenes/scene_commands.h"
#include "frame/scenes/scene_handler.h"
#include "platform/async/awaiters.h"
#include "save/conflict/cloud_save_conflict.h"
#include "save/conflict/cloud_save_conflict_scene_controller.h"
#include "save/firebase/firebase_service.h"
#include "save/game_data/game_data_service.h"
#include "save/game_data/game_state_files.h"

namespace hollin {
namespace {

bool& BootReadFlag() {
  static bool started = false;
  return started;
}

// The check scheduled or running now; the interruption service or the direct run owns it.
std::weak_ptr<HandleGameStateConflictCommand>& ScheduledCheck() {
  static std::weak_ptr<HandleGameStateConflictCommand> check;
  return check;
}

// Without an interruption service the check runs at once, owned by its own coroutine.
platform::async::Task<> RunDirectly(std::shared_ptr<HandleGameStateConflictCommand> command) {
  co_await command->Execute({});
}

platform::async::Task<> WaitForCloudRead(platform::async::CancellationToken token) {
  co_await platform::async::WaitAtMost(
      platform::async::WaitWhile(
          [] {
            const FirebaseService* firebase = FirebaseService::TryGet();
            return firebase != nullptr && firebase->IsFetching();
          },
          platform::Timing::Update, token),
      std::chrono::milliseconds(HandleGameStateConflictCommand::CLOUD_READ_WAIT_MS),
      platform::async::DelayType::UnscaledDeltaTime, platform::Timing::Update, token);
}

platform::async::Task<bool> EnsureDialogLoaded() {
  if (CloudSaveConflictSceneController::Get() != nullptr) co_return true;
  try {
    co_await SceneHandler::LoadController<CloudSaveConflictSceneController>();
  } catch (const std::exception& error) {
    Log::Error("The save-conflict dialog could not be loaded: {0}", error.what());
  }
  co_return CloudSaveConflictSceneController::Get() != nullptr;
}

}  // namespace

const std::vector<UIState>& HandleGameStateConflictCommand::TargetedUiStates() const {
  return platform::EnumValues<UIState>();
}

platform::async::Task<> HandleGameStateConflictCommand::Execute(platform::async::CancellationToken token) {
  co_await Settle(token);
  OnFinished.Invoke();
}

platform::async::Task<> HandleGameStateConflictCommand::Settle(platform::async::CancellationToken token) {
  FirebaseService* firebase = FirebaseService::TryGet();
  if (firebase == nullptr) co_return;
  const bool bootRead = ReadCloudGameStateCommand::TakeBootRead();
  if (!GameDataService::Exists()) {
    // No save to set against the copy, and nothing that would write over it.
    firebase->ReleaseCloudCopy();
    co_return;
  }
  if (!bootRead) {
    co_await WaitForCloudRead(token);
    if (FirebaseService* service = FirebaseService::TryGet()) {
      service->HoldCloudCopy();
      service->TriggerReadGameState(std::nullopt, true);
    }
  }
  co_await WaitForCloudRead(token);
  firebase = FirebaseService::TryGet();
  if (token.IsCancellationRequested() || firebase == nullptr || !GameDataService::Exists()) co_return;
  const std::optional<std::string> documentId = firebase->CloudSaveDocumentId();
  if (!documentId) co_return;

  std::optional<OpenCloudSaveConflict> open = CloudSaveConflict::FindOpen();
  if (open && open->documentId != *documentId) open.reset();
  std::optional<std::string> json = firebase->CollectLatestFirebaseFetchState();
  const bool readSucceeded = firebase->LastGameStateReadSucceeded();
  if (!json && !readSucceeded && open) {
    // Offline: the copy this device read when the conflict was found is still the one to offer.
    json = co_await firebase->ReadCachedGameState();
    firebase = FirebaseService::TryGet();
    if (token.IsCancellationRequested() || firebase == nullptr) co_return;
  }
  if (!json) {
    if (readSucceeded) {
      CloudSaveConflict::ClearOpen();
      if (firebase->ReleaseCloudCopy()) {
        if (GameDataService* gameData = GameDataService::TryGet()) gameData->SaveToCloud();
      }
    } else {
      Log::Warning("The cloud save could not be checked; this run does not write it");
    }
    co_return;
  }
  // A copy that cannot be read stays held: the reason is logged.
  std::optional<GameData> cloud = CloudSaveConflict::ReadCloudDocument(*json);
  GameDataService* gameData = GameDataService::TryGet();
  if (!cloud || gameData == nullptr) co_return;
  // The boot's read brought the copy from before this run, to be set against the save as loaded; a later
  // read may bring this run's own copies, which are never newer than the document in memory.
  const int64_t localSavedAt =
      bootRead ? gameData->GameDataUtcMarkOnLoading() : gameData->Data().lastRecordedUtcTime;
  const CloudSaveConflictFacts facts = CloudSaveConflict::Compare(
      gameData->Data(), localSavedAt, *cloud, firebase->LocalSaveUserId(), firebase->GetUserId());
  if (!open) {
    if (!facts.IsConflict()) {
      CloudSaveConflict::ClearOpen();
      // The saves of this run that were held back reach the cloud now, not one interval later.
      if (firebase->ReleaseCloudCopy()) gameData->SaveToCloud();
      co_return;
    }
    // A device with no save of its own has nothing to lose by taking the cloud copy.
    const bool noLocalSave = gameData->LoadSource() == GameStateSource::None &&
                             gameData->LoadStatus() == ReadGameDataStatus::Success;
    open = OpenCloudSaveConflict{*documentId, noLocalSave};
    CloudSaveConflict::MarkOpen(*open);
    Hook<ITrackingHook>::Get().TrackEvent(
        CloudSaveConflict::CONFLICT_EVENT,
        CloudSaveConflict::ConflictParameters(facts, firebase->LocalSaveUserId(), firebase->GetUserId()));
  }

  if (!co_await EnsureDialogLoaded()) co_return;
  gameData = GameDataService::TryGet();
  CloudSaveConflictSceneController* dialog = CloudSaveConflictSceneController::Get();
  if (gameData == nullptr || dialog == nullptr || token.IsCancellationRequested()) co_return;
  dialog->ShowDialog(gameData->Data(), std::move(*cloud), open->offerCloudFirst);
  co_await dialog->Decision();
}

void HandleGameStateConflictCommand::Schedule() {
  if (!ScheduledCheck().expired()) return;
  auto command = std::make_shared<HandleGameStateConflictCommand>();
  ScheduledCheck() = command;
  if (Hook<IGameplayInterruptionHook>::IsSet()) {
    Hook<IGameplayInterruptionHook>::Get().ScheduleInterruption(std::move(command), PRIORITY);
  } else {
    RunDirectly(std::move(command)).Forget();
  }
}

platform::async::Task<> ReadCloudGameStateCommand::Execute(platform::async::CancellationToken token) {
  BootReadFlag() = false;
  if (FirebaseService* firebase = FirebaseService::TryGet(); firebase != nullptr && firebase->GetUserId()) {
    firebase->HoldCloudCopy();
    firebase->TriggerReadGameState(std::nullopt, true);
    BootReadFlag() = true;
  }
  co_await LoadSceneCommand(CloudSaveConflictSceneController::Ref(), false).Execute(token);
}

bool ReadCloudGameStateCommand::TakeBootRead() {
  return std::exchange(BootReadFlag(), false);
}

}  // namespace hollin
