/*
 * Gives UI tests a temporary content folder, a set of small scenes and helpers to start the UI
 * service on them. SetUp creates the folder and points the content root at it; a test then writes
 * its configs, calls StartUi and loads scenes with Preload. The scene controllers append to one
 * trace shared by the whole process, which is why SetUp clears it. Configs have to be written
 * before StartUi, because that is where the collection is read again.
 */
#pragma once
// The UI service over a throwaway content folder, with small test scenes whose controllers write what
// happens to them ("show World", "hide Board", "refocus World", "back Quest") into one trace.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "conditions/conditions_types.h"
#include "economy/economy_types.h"
#include "frame/configs/config_service.h"
#include "frame/configs/frame_config_types.h"
#include "frame/features/feature_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_handler.h"
#include "frame/scenes/scene_view.h"
#include "frame/scenes/scene_widgets.h"
#include "frame/time/time_service.h"
#include "missions/missions_types.h"
#include "platform/canvas/canvas.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "tests/support/game_services_fixture.h"
#include "tests/support/game_types.h"
#include "ui/game_ui_service.h"
#include "ui/states/ui_group_name.h"
#include "ui/ui_types.h"

namespace hollin::testing {

// A static inside an inline function gives every source file that includes this header the same
// vector.
inline std::vector<std::string>& UiTrace() {
  static std::vector<std::string> trace;
  return trace;
}

// "UiWorld" -> "World".
template <class T>
std::string ShortName() {
  // Drops the two letters "Ui"; a scene name shorter than that would make substr throw.
  return T::Ref().sceneName.substr(2);
}

// The derived class passes itself in, so the callbacks can find its scene name without being
// overridden in each scene. The state is a template argument and so is fixed for each controller
// type.
template <class TSelf, class TView, UIState STATE>
class TracedController : public ASceneController<TSelf, TView> {
 public:
  // The return type is qualified because the method has the same name as the enum and hides it
  // inside the class.
  hollin::UIState UIState() const override { return STATE; }

 protected:
  void OnShow() override { UiTrace().push_back("show " + ShortName<TSelf>()); }
  void OnHide() override { UiTrace().push_back("hide " + ShortName<TSelf>()); }
  void OnRefocus() override { UiTrace().push_back("refocus " + ShortName<TSelf>()); }
};

// The view is declared ahead because controller and view each name the other as a template
// argument.
#define HOLLIN_UI_TEST_SCENE(Name, State)                                                      \
  class Ui##Name##View;                                                                        \
  class Ui##Name##SceneController                                                              \
      : public TracedController<Ui##Name##SceneController, Ui##Name##View, UIState::State> {}; \
  class Ui##Name##View final : public ASceneView<Ui##Name##View, Ui##Name##SceneController> {};

// The states differ on purpose: Info uses PopupDefault, which hides the board, while Popup and
// Conflict use Default, which does not.
HOLLIN_UI_TEST_SCENE(Hud, None)
HOLLIN_UI_TEST_SCENE(World, World)
HOLLIN_UI_TEST_SCENE(Popup, Default)
HOLLIN_UI_TEST_SCENE(Conflict, Default)
HOLLIN_UI_TEST_SCENE(Info, PopupDefault)
HOLLIN_UI_TEST_SCENE(Shop, Shop)

#undef HOLLIN_UI_TEST_SCENE

// The board hides under a PopupDefault screen, like the merge board under the item info.
class UiBoardView;
class UiBoardSceneController final
    : public TracedController<UiBoardSceneController, UiBoardView, UIState::Merge>,
      public ISceneAutoHideViewOnOverlay {
 public:
  // Judges by the overlay's state and not its type, so both the Info and the Quest screens hide
  // the board.
  bool ShouldAutoHideView(const ISceneController& overlay) const override {
    return overlay.UIState() == UIState::PopupDefault;
  }
};
class UiBoardView final : public ASceneView<UiBoardView, UiBoardSceneController> {};

// A popup with its own back-button handler.
class UiQuestView;
class UiQuestSceneController final
    : public TracedController<UiQuestSceneController, UiQuestView, UIState::PopupDefault>,
      public IBackButtonCustomHandlerProvider {
 public:
  // The returned function captures nothing, so it stays valid even if the controller is gone when
  // it runs.
  std::function<void()> BackButtonHandler() override {
    return [] { UiTrace().push_back("back Quest"); };
  }
};
class UiQuestView final : public ASceneView<UiQuestView, UiQuestSceneController> {};

class UiTestSceneFixture : public GameServicesFixture {
 protected:
  // The base runs first because the folder lies under its data directory. The empty collection is
  // in place before the content root points here, so a test that writes no configs still has one
  // to load.
  void SetUp() override {
    GameServicesFixture::SetUp();
    UiTrace().clear();
    testing::RegisterAllGameTypes();
    content_ = dataDir() / "ui_content";
    std::filesystem::create_directories(content_ / "resources" / "UIStates");
    std::filesystem::create_directories(content_ / "configs");
    Write("configs/collection.json", "[]");
    platform::ContentRoot::SetPath(content_);
  }

  // The base shuts down first, while the scene handler and the content root are still in place.
  // The reload then drops this test's configs; it may throw once the root is reset, and that must
  // not fail a finished test.
  void TearDown() override {
    GameServicesFixture::TearDown();
    SceneHandler::Reset();
    ResetFrameHooks();
    platform::ContentRoot::SetPath({});
    try {
      platform::ConfigsCollection::Reload();
    } catch (const std::exception&) {
    }
  }

  // Replaces the whole file if it exists. The folder must exist already, since ofstream creates
  // none; SetUp makes the ones used here.
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(content_ / relative, std::ios::binary) << text;
  }

  // A state config listing every HUD group, the named ones visible.
  void WriteState(UIState state, const std::set<UIGroupName>& visible = {}) {
    std::string pairs;
    for (UIGroupName group : platform::EnumValues<UIGroupName>()) {
      // None is no real group, so it is left out. The comma is added only once something precedes
      // it, which keeps the list valid JSON.
      if (group == UIGroupName::None) continue;
      if (!pairs.empty()) pairs += ", ";
      pairs += "{\"groupName\": \"" + std::string(platform::EnumName(group)) +
               "\", \"visible\": " + (visible.contains(group) ? "true" : "false") + "}";
    }
    const std::string name(platform::EnumName(state));
    Write("resources/UIStates/" + name + ".json",
          "{\"uiState\": \"" + name + "\", \"uiStatePairs\": [" + pairs + "]}");
  }

  // The services the UI service reads, then the UI service; the configs collection is read afresh.
  GameUIService& StartUi() {
    // The reload comes before the config service starts, and the UI service comes last because it
    // reads the other three.
    platform::ConfigsCollection::Reload();
    StartService<TimeService>();
    StartService<ConfigService>();
    StartService<FeatureService>();
    return StartService<GameUIService>();
  }

  template <class T>
  void Await(platform::async::Task<> task) {
    // ASSERT_TRUE returns from the function when it fails, so this helper has to return void, and
    // GetResult is reached only for a completed task.
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); })) << "loading " << T::Ref().sceneName;
    task.GetResult();
  }

  // Loads the scene without showing it.
  template <class T>
  T& Preload(GameUIService& ui) {
    Await<T>(ui.Load<T>(true, false));
    T* controller = T::Get();
    // A failed wait in Await returns here as well, so a missing controller is turned into an
    // exception; a function that returns a reference cannot use ASSERT.
    if (controller == nullptr) throw std::logic_error("not loaded: " + T::Ref().sceneName);
    return *controller;
  }

  std::filesystem::path content_;
};

// One builder for every test scene: a canvas root carrying the scene's view.
template <class TView>
void BuildUiTestScene(platform::Scene& /*scene*/) {
  auto& root = SceneWidgets::CanvasRoot("Root", 0);
  auto& view = root.AddComponent<TView>();
  // The view gets the canvas that CanvasRoot put on the same object; adding the view does not fill
  // in this field.
  view.canvas = root.GetComponent<platform::ui::Canvas>();
}

}  // namespace hollin::testing
