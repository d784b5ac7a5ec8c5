// The stash drop slot on its own, outside the game: its hit area, its tap and a scene without the game's
// services.

#include <gtest/gtest.h>

#include "frame/scenes/scene_widgets.h"
#include "frame/signals/signal_bus_service.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "merge_board/stash/player_inventory_drop_slot.h"
#include "platform/canvas/button.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/standalone_input_module.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/testing/input_sim.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

// Gives each test a canvas that receives simulated touches, and counts the clicks the slot
// reports.
class StashDropSlotArea : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    platform::GameObject& system = platform::GameObject::Create("EventSystem");
    system.AddComponent<platform::ui::EventSystem>();
    system.AddComponent<platform::ui::StandaloneInputModule>();
    // Touches reach the slot through the event system, its input module and this canvas's
    // raycaster, so all three have to exist before a test sends input.
    platform::GameObject& canvas = SceneWidgets::CanvasRoot("Hud", 10);
    canvas.AddComponent<platform::ui::GraphicRaycaster>();
    canvas_ = &canvas.transform();
    input = std::make_unique<platform::testing::InputSim>(engine());
  }

  // The click handler is attached here, so every test that builds a slot counts clicks from the
  // start. Two frames pass before the slot is handed out.
  PlayerInventoryDropSlot& Build() {
    PlayerInventoryDropSlot& slot = BuildPlayerInventoryDropSlot(*canvas_);
    slot.AddOnClick(IClickable::ClickHandler::From(this, &StashDropSlotArea::OnClicked));
    Step(2);
    return slot;
  }
  void OnClicked(IClickable& /*clickable*/) { ++clicks; }
  // Uses the slot's world x and y directly as the touch point, with no camera conversion.
  static platform::Vector2 Centre(const PlayerInventoryDropSlot& slot) {
    const platform::Vector3 p = slot.transform().position();
    return {p.x, p.y};
  }

  std::unique_ptr<platform::testing::InputSim> input;
  int clicks = 0;

 private:
  platform::Transform* canvas_ = nullptr;
};

// The area's button is not interactable in any of the three checks, yet the touch is still
// noticed, so the area does not depend on that button being enabled.
TEST_F(StashDropSlotArea, TheAreaHandlesThePointerItselfAndReportsItOnlyWhileEnabled) {
  PlayerInventoryDropSlot& slot = Build();
  PlayerInventoryDropSlotDroppableArea& area = *slot.droppableArea;
  platform::ui::Button& areaButton = *area.Button();
  EXPECT_FALSE(areaButton.interactable());

  input->TouchBegin(0, Centre(slot));
  Step();
  EXPECT_TRUE(slot.IsDroppedOver());
  // A tutorial lock takes the finger away from the drop; its release gives it back.
  area.Disable();
  EXPECT_FALSE(slot.IsDroppedOver());
  EXPECT_FALSE(areaButton.interactable());
  area.Enable();
  // The finger has stayed down and no frame has passed since Disable, so the area must remember
  // the touch while it is disabled instead of waiting for a new one.
  EXPECT_TRUE(slot.IsDroppedOver());
  EXPECT_FALSE(areaButton.interactable());

  // Lifting the finger is a click: it clears the flag and acts like tapping the control.
  input->TouchEnd(0, Centre(slot));
  Step();
  EXPECT_FALSE(slot.IsDroppedOver());
  EXPECT_EQ(clicks, 1);

  // A disabled control ignores the area's click.
  slot.Disable();
  input->Tap(Centre(slot));
  // The count is cumulative: it still holds the 1 from the lifted finger, so the tap added
  // nothing.
  EXPECT_EQ(clicks, 1);

  int completed = 0;
  area.OnDragActionComplete += platform::Delegate<void()>::FromLambda([&completed] { ++completed; });
  // The listener sits on the area but the call goes to the slot, which passes it on. The slot is
  // still disabled here, and that does not stop the event.
  slot.InvokeDragActionComplete();
  EXPECT_EQ(completed, 1);
}

TEST_F(StashDropSlotArea, WithoutTheInventoryServiceItSubscribesToNothing) {
  // The bus is started before the slot is built, so the zero counts below cannot come from a
  // missing bus.
  SignalBus& bus = StartService<SignalBusService>().SignalBus();
  PlayerInventoryDropSlot& slot = Build();
  EXPECT_EQ(bus.SubscriberCount<MergeGridOpenedSignal>(), 0u);
  EXPECT_EQ(bus.SubscriberCount<MergeGridUpdatedCumulativeSignal>(), 0u);
  bus.Fire(MergeGridOpenedSignal{});
  slot.UpdateButtonLabel();
  EXPECT_EQ(slot.label->text(), "");
  // Destroy takes effect only once a frame has passed, so the step lets the slot's teardown run
  // before the log is read. The log check thus covers building, the signal, the label update and
  // the teardown.
  platform::Object::Destroy(&slot.gameObject());
  Step();
  EXPECT_TRUE(loggedErrors().empty());
}

}  // namespace
}  // namespace hollin
