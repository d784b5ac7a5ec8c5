// Chili used on the board flies into the grill: the charge is booked at once, chili particles stream
// from the chili's slot into the grill's slot, whose progress waits for them; every arrival wobbles the
// grill and the last one shows "+1" over it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/doobering/doober_targets_manager.h"
#include "economy/doobering/doobering_service.h"
#include "economy/doobering/doobering_target_component.h"
#include "economy/doobering/resource_doobering_helper.h"
#include "merge_board/slot_views/components/sprite_item_component.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/items/components/consumable_charged_generator_component.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "tests/app/board_fixture.h"
#include "ui/particles/canvas_particle_system.h"

namespace hollin {
namespace {

class GrillChiliFlight : public testing::BoardFixture {
 protected:
  // Gives the first slot whose item has this template, or -1 when there is none, so callers check
  // the result before using it as an index.
  int SlotOf(const std::string& templateId) const {
    const auto& slots = Main().GetInventory().Slots();
    for (std::size_t i = 0; i < slots.size(); ++i)
      if (!slots[i]->IsEmpty() && slots[i]->Item()->TemplateId() == templateId) return static_cast<int>(i);
    return -1;
  }
  // Counts the particles in flight from what is drawn: each one is a quad of four vertices, so a
  // mesh of 8 vertices adds 2. Systems with another texture are left out.
  int ChiliParticles() const {
    int quads = 0;
    for (CanvasParticleSystem* graphic : platform::Object::FindObjectsOfType<CanvasParticleSystem>())
      if (graphic->texture == "particle_chili")
        quads += static_cast<int>(graphic->mesh().vertices.size()) / 4;
    return quads;
  }
  // Gives the tilt in degrees whichever way the grill leans. An angle of 355 is a lean of 5 the
  // other way: the smaller of 355 and |360 - 355| is 5. A grill without its sprite or animation
  // root counts as upright.
  float GrillTilt(int grill) const {
    auto* sprite = ViewAt(grill).gameObject().GetComponentInChildren<SpriteItemComponent>();
    if (sprite == nullptr || !sprite->animationsRoot) return 0;
    const float z = sprite->animationsRoot->localEulerAngles().z;
    return std::min(std::fabs(z), std::fabs(360 - z));
  }
};

TEST_F(GrillChiliFlight, ChiliFliesIntoTheGrillWhichWobblesAndShowsThePlusAtTheEnd) {
  BootToBoard();
  // A fixed seed makes the random parts of the run come out the same each time.
  Main().GetMergeEngine().SeedRandom(7);
  const int grill = SlotOf("grill_0");
  const int chili = SlotOf("chili_0");
  ASSERT_GE(grill, 0);
  ASSERT_GE(chili, 0);

  auto* target =
      dynamic_cast<DooberingTargetComponent*>(DooberingService::Get().TargetsManager().GetDooberTarget(
          "ConsumableChargedGeneratorProperty", "chili"));
  ASSERT_NE(target, nullptr) << "the grill's slot offers itself to the chili";
  EXPECT_TRUE(target->transform().IsChildOf(ViewAt(grill).transform()));

  // The item is kept in a local because the two references below reach into it and are read again
  // after the flight.
  const MergeItemPtr grillItem = SlotAt(grill)->Item();
  const auto& charged = *grillItem->GetComponent<ConsumableChargedGeneratorComponent>();
  ResourceDooberingHelper& flights =
      *grillItem->ItemConfig()->GetCustomProperty<ConsumableChargedGeneratorProperty>()->DooberingHelper;
  const int before = charged.consumableAmount;

  Tap(chili);
  Tap(chili);
  Step(10);
  ASSERT_EQ(charged.consumableAmount, before + 1) << "the charge is booked at once";
  // The booked amount already includes the new charge, while the shown balance leaves out what is
  // still flying. With 2 charges before, 3 are booked and 2 are shown until the landing.
  EXPECT_EQ(flights.GetVisualBalance(charged.consumableAmount), before) << "the grill waits for the flight";
  EXPECT_EQ(ChiliParticles(), 1);
  EXPECT_TRUE(ToastMessages().empty());

  float tilt = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    // The largest tilt over all 60 frames is kept, since a wobble swings back and the grill may be
    // upright again at the end.
    tilt = std::max(tilt, GrillTilt(grill));
  }
  EXPECT_EQ(flights.GetVisualBalance(charged.consumableAmount), before + 1);
  EXPECT_EQ(ChiliParticles(), 0);
  EXPECT_GT(tilt, 1.0f) << "the grill wobbles when the chili lands";
  ASSERT_EQ(ToastMessages(), std::vector<std::string>{"+1"});
  // The toast hangs on the same target the particles flew to, so it appears over the grill's slot.
  EXPECT_EQ(toasts.shown.front().anchor, &target->transform());
  EXPECT_EQ(toasts.shown.front().fontSize, 48);
  EXPECT_FALSE(toasts.shown.front().background);
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

}  // namespace
}  // namespace hollin
