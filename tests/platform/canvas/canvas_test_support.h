#pragma once
// A headless engine with a 400 × 800 screen, an event system and helpers to build canvases and boxes.

#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/event_interfaces.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/standalone_input_module.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_component.h"
#include "platform/testing/engine_fixture.h"
#include "platform/testing/input_sim.h"

namespace platform::ui::testing {

inline constexpr float SCREEN_WIDTH = 400;
inline constexpr float SCREEN_HEIGHT = 800;

class CanvasFixture : public platform::testing::EngineFixture {
 protected:
  void Configure(EngineOptions& options) override {
    options.device.screenWidth = static_cast<int>(SCREEN_WIDTH);
    options.device.screenHeight = static_cast<int>(SCREEN_HEIGHT);
  }

  void SetUp() override {
    EngineFixture::SetUp();
    GameObject& object = GameObject::Create("EventSystem");
    events = &object.AddComponent<EventSystem>();
    object.AddComponent<StandaloneInputModule>();
    input = std::make_unique<platform::testing::InputSim>(engine());
  }

  // An overlay canvas with a raycaster.
  Canvas& MakeCanvas(std::string name, int sortingOrder = 0) {
    GameObject& object = CreateUiObject(std::move(name));
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    object.AddComponent<GraphicRaycaster>();
    return canvas;
  }

  // A UI object with an image, anchored to its parent's lower-left corner with its centre at `center`:
  // on an overlay canvas of scale 1 that is the screen point.
  GameObject& MakeBox(std::string name, Component& parent, Vector2 center, Vector2 size) {
    GameObject& object = CreateUiObject(std::move(name), &parent.transform());
    RectTransform& rect = RectOf(object);
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({0, 0});
    rect.set_sizeDelta(size);
    rect.set_anchoredPosition(center);
    object.AddComponent<Image>();
    return object;
  }

  EventSystem* events = nullptr;
  std::unique_ptr<platform::testing::InputSim> input;
};

// Records the pointer events its object receives: "down", "up", "click", "begin", "drag", "end",
// "enter", "exit", with the event data of each.
class PointerRecorder : public SceneComponent,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler {
 public:
  struct Entry {
    std::string kind;
    int pointerId;
    Vector2 position;
    Vector2 delta;
  };
  std::vector<Entry> entries;

  std::vector<std::string> kinds() const {
    std::vector<std::string> out;
    for (const auto& entry : entries) out.push_back(entry.kind);
    return out;
  }
  int count(const std::string& kind) const {
    int n = 0;
    for (const auto& entry : entries) n += entry.kind == kind ? 1 : 0;
    return n;
  }

  void OnPointerDown(PointerEventData& e) override { Add("down", e); }
  void OnPointerUp(PointerEventData& e) override { Add("up", e); }
  void OnPointerClick(PointerEventData& e) override { Add("click", e); }
  void OnBeginDrag(PointerEventData& e) override { Add("begin", e); }
  void OnDrag(PointerEventData& e) override { Add("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Add("end", e); }
  void OnPointerEnter(PointerEventData& e) override { Add("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Add("exit", e); }

 private:
  void Add(const char* kind, const PointerEventData& e) {
    entries.push_back({kind, e.pointerId, e.position, e.delta});
  }
};

}  // namespace platform::ui::testing
