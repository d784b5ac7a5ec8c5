/*
 * Starts the boot clock, sets the quality level and requests the next two scenes.
 */
#include "frame/boot/start_scene.h"

#include <algorithm>

#include "frame/boot/boot_scene_controller.h"
#include "frame/errors/error_screen.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"

namespace hollin {

namespace {

void BuildStartScene(platform::Scene& /*scene*/) {
  platform::GameObject::Create("Start").AddComponent<StartScene>();
}

PLATFORM_SCENE("Start", &BuildStartScene);

}  // namespace

std::string_view StartScene::QualityFor(int systemMemoryMB) {
  // The limit itself counts as high: 1536 gives "Low", 1537 gives "Ultra".
  return systemMemoryMB < LOW_QUALITY_BELOW_MB ? LOW_QUALITY : HIGH_QUALITY;
}

void StartScene::Awake() {
  // Comes first so that the measured time includes the work below.
  BootSceneController::MarkBootStart();
  const auto& names = platform::QualitySettings::names();
  auto level = std::find(names.begin(), names.end(), QualityFor(platform::SystemInfo::systemMemorySize()));
  // If no level has that name, the current quality stays.
  if (level != names.end())
    platform::QualitySettings::SetQualityLevel(static_cast<int>(level - names.begin()));
  // Additive loading keeps "Start" loaded beside the new scenes.
  platform::SceneManager::LoadSceneAsync(ErrorScreen::ERROR_SCENE, platform::LoadSceneMode::Additive);
  platform::SceneManager::LoadSceneAsync("Boot", platform::LoadSceneMode::Additive);
}

}  // namespace hollin
