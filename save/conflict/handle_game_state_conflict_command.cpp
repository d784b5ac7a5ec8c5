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

namespace hollin {
namespace {

bool& BootReadFlag() {
  static bool started = false;
  return started;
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

platform::async::Task<> HandleGameStateConflictCommand::Execute(platform::async::CancellationToken token) {
  if (!FirebaseService::Exists() || !GameDataService::Exists()) co_return;
  const bool bootRead = ReadCloudGameStateCommand::TakeBootRead();
  if (!bootRead) {
    co_await WaitForCloudRead(token);
    if (FirebaseService* firebase = FirebaseService::TryGet())
      firebase->TriggerReadGameState(std::nullopt, true);
  }
  co_await WaitForCloudRead(token);
  FirebaseService* firebase = FirebaseService::TryGet();
  GameDataService* gameData = GameDataService::TryGet();
  if (token.IsCancellationRequested() || firebase == nullptr || gameData == nullptr) co_return;

  const std::optional<std::string> json = firebase->CollectLatestFirebaseFetchState();
  if (!json) co_return;
  std::optional<GameData> cloud = CloudSaveConflict::ReadCloudDocument(*json);
  if (!cloud) co_return;
  // The boot's read brought the copy from before this run, to be set against the save as loaded; a later
  // read may bring this run's own copies, which are never newer than the document in memory.
  const int64_t localSavedAt =
      bootRead ? gameData->GameDataUtcMarkOnLoading() : gameData->Data().lastRecordedUtcTime;
  const CloudSaveConflictFacts facts = CloudSaveConflict::Compare(gameData->Data(), localSavedAt, *cloud);
  if (!facts.IsConflict()) co_return;
  Hook<ITrackingHook>::Get().TrackEvent(
      CloudSaveConflict::CONFLICT_EVENT,
      CloudSaveConflict::ConflictParameters(facts, firebase->GetDeviceSavedUserId(), firebase->GetUserId()));

  if (!co_await EnsureDialogLoaded()) co_return;
  gameData = GameDataService::TryGet();
  CloudSaveConflictSceneController* dialog = CloudSaveConflictSceneController::Get();
  if (gameData == nullptr || dialog == nullptr || token.IsCancellationRequested()) co_return;
  dialog->ShowDialog(gameData->Data(), std::move(*cloud));
  co_await dialog->Decision();
}

void HandleGameStateConflictCommand::Schedule() {
  Hook<IGameplayInterruptionHook>::Get().ScheduleInterruption(
      std::make_shared<HandleGameStateConflictCommand>(), PRIORITY);
}

platform::async::Task<> ReadCloudGameStateCommand::Execute(platform::async::CancellationToken token) {
  BootReadFlag() = false;
  if (FirebaseService* firebase = FirebaseService::TryGet(); firebase != nullptr && firebase->GetUserId()) {
    firebase->TriggerReadGameState(std::nullopt, true);
    BootReadFlag() = true;
  }
  co_await LoadSceneCommand(CloudSaveConflictSceneController::Ref(), false).Execute(token);
}

bool ReadCloudGameStateCommand::TakeBootRead() {
  return std::exchange(BootReadFlag(), false);
}

}  // namespace hollin
