// The bakery site of the real content as a small canvas scene: four toggles drawn as labelled placeholder
// images under one container, restored for the saves a player passes through, each state checked in
// the scene and written as an offscreen PNG by the desktop renderer.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "missions/graph/mission_graph.h"
#include "missions/toggles/state_toggle.h"
#include "missions/toggles/state_toggle_container.h"
#include "missions/toggles/toggling_step.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/game_object.h"
#include "tests/missions/real_content_fixture.h"

#ifdef HOLLIN_HAS_DESKTOP
#include "platform/desktop/canvas_draws.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/png_file.h"
#endif

namespace hollin {
namespace {

namespace ui = platform::ui;

// Index i belongs to toggle id i + 1. The text serves both as the object's name and as its visible
// label.
constexpr const char* PARTS[] = {"1 Ruin", "2 Cleared ground", "3 Walls", "4 Roof"};

class BakerySitePictures : public testing::RealContentFixture {
 protected:
  // The base class has to run first, as BuildSite looks up the site's config in the loaded
  // content.
  void SetUp() override {
    RealContentFixture::SetUp();
    BuildSite();
  }

  // The steps the missions name come from the collection, so the container holds the collection's site.
  void BuildSite() {
    platform::GameObject& root = ui::CreateUiObject("BakerySite");
    root.AddComponent<ui::Canvas>();
    container_ = &root.AddComponent<StateToggleContainer>();
    // The cast gives null for a config of another type as well as for a null lookup result. The
    // ASSERT below then leaves BuildSite, and GoogleTest skips the test body after a fatal failure
    // in SetUp.
    container_->config = dynamic_cast<const StateToggleContainerConfig*>(
        platform::ConfigsCollection::Get().FindByName("BakerySite"));
    ASSERT_NE(container_->config, nullptr);
    for (int i = 0; i < 4; ++i) {
      platform::GameObject& part = ui::CreateUiObject(PARTS[i], &root.transform());
      // A grid of two columns and two rows, filled from the top left. For i = 3 this gives x = 80
      // + 480 = 560 and y = 1300 - 600 = 700. Parts of 440 by 520 leave gaps of 40 across and 80
      // down.
      Place(part, 80.0f + 480.0f * (i % 2), 1300.0f - 600.0f * (i / 2), 440, 520);
      part.AddComponent<ui::Image>().set_sprite("bakery_part_" + std::to_string(i + 1));
      platform::GameObject& label = ui::CreateUiObject("Label", &part.transform());
      Place(label, 0, 0, 440, 100);
      auto& text = label.AddComponent<ui::Text>();
      text.set_text(PARTS[i]);
      text.set_fontSize(56);
      text.set_alignment(ui::TextAlignment::Center);
      auto& toggle = part.AddComponent<StateToggle>();
      toggle.id = i + 1;
      toggle.container = container_;
      toggles_.push_back(&toggle);
    }
    // Comes last, when the four toggles exist and have their id and container.
    container_->RegisterToggles();
  }

  // With both anchors and the pivot at the lower left, x and y are the offset of the object's
  // lower left corner from its parent's, and sizeDelta is the plain width and height.
  static void Place(platform::GameObject& object, float x, float y, float width, float height) {
    ui::RectTransform& rect = ui::RectOf(object);
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({0, 0});
    rect.set_pivot({0, 0});
    rect.set_sizeDelta({width, height});
    rect.set_anchoredPosition({x, y});
  }

  // What a save with `completedId` and everything before it completed restores, in traversal order.
  std::vector<const IMissionConfig*> CompletedUpTo(const std::string& completedId) {
    if (completedId.empty()) return {};
    MissionGraph& graph = Graph();
    // The set only answers whether a mission is completed. The order of the result comes from the
    // walk through the nodes below, since an unordered set has no dependable order.
    std::unordered_set<const IMissionConfig*> completed;
    for (const IMissionConfig* config : graph.GetPredecessorMissions({}, {completedId}))
      completed.insert(config);
    std::vector<const IMissionConfig*> ordered;
    for (AMissionNode* node : graph.GetMissionNodesBfs()) {
      for (const IMissionConfig* config : node->MissionConfigs()) {
        if (completed.count(config)) ordered.push_back(config);
      }
    }
    return ordered;
  }

  // Reads each part's own active flag. The ids come out ascending, because toggles_ is filled in
  // id order.
  std::vector<int> Shown() const {
    std::vector<int> ids;
    for (const StateToggle* toggle : toggles_) {
      if (toggle->gameObject().activeSelf()) ids.push_back(toggle->Id());
    }
    return ids;
  }

  // Neither this nor toggles_ owns anything; they point at components attached to the scene's
  // objects.
  StateToggleContainer* container_ = nullptr;
  std::vector<StateToggle*> toggles_;
};

// The states run in turn on the same container, so a restore has to hide parts as well as show
// them: with intro_01 part 1 goes and part 2 stands in its place. Parts 3 and 4 are then added
// beside part 2.
TEST_F(BakerySitePictures, EachSaveRestoresItsPartsOfTheBakery) {
  struct State {
    const char* completed;
    std::vector<int> shown;
  };
  const State states[] = {
      {"", {1}},
      {"intro_01", {2}},
      {"intro_02", {2, 3}},
      {"orchard_03", {2, 3, 4}},
  };
  for (const State& state : states) {
    container_->RestoreSteps(CompletedUpTo(state.completed));
    EXPECT_EQ(Shown(), state.shown) << "completed: " << state.completed;
#ifdef HOLLIN_HAS_DESKTOP
    // Lets the engine advance before the draws are collected, so that they are taken after the
    // restore.
    Step();
    std::vector<platform::render::DrawCommand> draws;
    platform::desktop::CollectCanvasDraws(draws);
    std::size_t labels = 0;
    // A true comparison adds 1. Each part has one Text below it, so a hidden part takes its label
    // with it and the count must match the parts shown.
    for (const auto& command : draws) labels += command.kind == platform::render::DrawCommand::Kind::Text;
    EXPECT_EQ(labels, state.shown.size()) << "only the shown parts are drawn";
    std::unique_ptr<platform::desktop::DesktopWindow> window;
    // Without an offscreen renderer the picture is skipped and the loop goes on; the checks on
    // toggles and labels have already run for this state.
    try {
      window = std::make_unique<platform::desktop::DesktopWindow>(
          platform::desktop::WindowOptions{.scale = 0.5f, .offscreen = true});
    } catch (const std::runtime_error& error) {
      std::cout << "no offscreen renderer here: " << error.what() << "\n";
      continue;
    }
    window->Draw(draws);
    // The empty id would leave a gap in the file name, so that state is written as "nothing".
    const std::string name = *state.completed ? state.completed : "nothing";
    const auto file = std::filesystem::temp_directory_path() / ("hollin_bakery_" + name + ".png");
    EXPECT_TRUE(platform::desktop::WritePng(file, window->Capture()));
    std::cout << "The bakery with " << name << " completed: " << file << "\n";
#endif
  }
  // Looked at after the loop, so an error logged by any of the four restores fails the test.
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hollin
