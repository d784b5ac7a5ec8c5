/*
 * HookRecorder stands in for six hook interfaces and turns their calls into short lines of text,
 * and BootFixture holds one recorder and a list next to the code that loads the start scene and
 * steps frames. The fixture does not join them: a test that wants the record points recorder.calls
 * at calls, then calls Install before it boots. Teardown empties the slots while the recorder, a
 * member of the fixture, is still alive.
 */
#pragma once
// A headless engine that runs the real boot from "Start", with recorders in the frame's hook slots so
// that the calls into later subsystems can be seen. Teardown empties every process-wide slot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/boot/boot_scene_controller.h"
#include "frame/boot/boot_table.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_handler.h"
#include "frame/services/services.h"
#include "frame/time/time_provider_static.h"
#include "platform/engine/scene_manager.h"
#include "platform/testing/engine_fixture.h"

namespace hollin::testing {

// Records the calls of the hooks it stands in for, in one shared list.
struct HookRecorder final : IGameUIService,
                            ITrackingHook,
                            IInAppPurchaseHook,
                            IInboxHook,
                            IGameUiSceneHook,
                            IWorldHook {
  // Must be set before a recorded hook is called, since Note dereferences it without a check.
  std::vector<std::string>* calls = nullptr;
  bool uiExists = true;

  void Note(std::string call) { calls->push_back(std::move(call)); }

  // Answers without a note, so the number of times the boot asks does not change the recorded
  // list.
  bool Exists() const override { return uiExists; }
  // Records the scene and whether it is to be shown, for example "Load Hud shown" for a scene
  // named Hud; the unnamed flag is left out.
  platform::async::Task<> Load(const SceneRef& scene, bool, bool shouldShow) override {
    Note("Load " + scene.sceneName + (shouldShow ? " shown" : ""));
    return {};
  }
  void Hide(const SceneRef& scene, bool) override { Note("Hide " + scene.sceneName); }
  void Register(ISceneController&) override { Note("Register"); }
  void InitControllers() override { Note("InitControllers"); }
  void LogSceneInitTimes() override { Note("LogSceneInitTimes"); }
  void StartDisposeFlow() override { Note("StartDisposeFlow"); }
  void TrackEvent(std::string_view name, const Parameters&) override { Note("Track " + std::string(name)); }
  void ActivateModules(TrackingModules modules) override {
    // Any value other than Bootstrap is recorded as Gameplay.
    Note(modules == TrackingModules::Bootstrap ? "Activate Bootstrap" : "Activate Gameplay");
  }
  void DeactivateModules(TrackingModules modules) override {
    Note(modules == TrackingModules::Bootstrap ? "Deactivate Bootstrap" : "Deactivate Gameplay");
  }
  void EnablePendingPurchasesEvents() override { Note("EnablePendingPurchasesEvents"); }
  void ConsumeGameplayStateMessages() override { Note("ConsumeGameplayStateMessages"); }
  void OnLoadingComplete() override { Note("OnLoadingComplete"); }
  platform::async::Task<> CameraIntro() override {
    Note("CameraIntro");
    return {};
  }

  // The slots receive a plain pointer to this object, so it has to outlive its use through them,
  // until ResetFrameHooks runs.
  void Install() {
    Hook<IGameUIService>::Set(this);
    Hook<ITrackingHook>::Set(this);
    Hook<IInAppPurchaseHook>::Set(this);
    Hook<IInboxHook>::Set(this);
    Hook<IGameUiSceneHook>::Set(this);
    Hook<IWorldHook>::Set(this);
  }
};

class BootFixture : public platform::testing::EngineFixture {
 protected:
  void TearDown() override {
    // Services go first, while the hooks and the time provider they may use are still in place;
    // the engine goes last.
    Services::Clear();
    SceneHandler::Reset();
    BootTable::ClearExtensions();
    ResetFrameHooks();
    TimeProviderStatic::Reset();
    EngineFixture::TearDown();
  }

  // Loads "Start" and steps until the boot's loading is complete.
  bool Boot(int maxFrames = 900) {
    platform::SceneManager::LoadScene(BootSceneController::START_SCENE, platform::LoadSceneMode::Single);
    return RunUntilLoaded(maxFrames);
  }

  bool RunUntilLoaded(int maxFrames = 900) {
    return RunUntil(
        [] {
          BootSceneController* boot = BootSceneController::Get();
          // Until the controller exists Get returns null, which counts as not loaded yet.
          return boot != nullptr && boot->LoadingComplete();
        },
        maxFrames);
  }

  std::vector<std::string> calls;
  HookRecorder recorder;
};

}  // namespace hollin::testing
