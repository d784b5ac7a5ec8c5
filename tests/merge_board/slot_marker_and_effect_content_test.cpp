// The game's content builds the scaling markers and the slot effects from the templates it names, with
// the designer values of their config assets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/configs/config_service.h"
#include "merge_board/configs/slot_view_components_config.h"
#include "merge_board/slot_views/markers/combined_consumable_component.h"
#include "merge_board/slot_views/markers/haunted_pumpkin_components.h"
#include "merge_board/slot_views/markers/scaling_markers.h"
#include "merge_board/slot_views/markers/transformer_highlight_component.h"
#include "merge_board/slot_views/slot_view_components_factory.h"
#include "merge_board/slot_views/vfx/booster_vfx_components.h"
#include "merge_board/slot_views/vfx/lightning_streaks_vfx_component.h"
#include "merge_board/slot_views/vfx/lightning_vfx_component.h"
#include "merge_board/slot_views/vfx/merge_animation_vfx_component.h"
#include "merge_board/slot_views/vfx/time_skip_vfx_component.h"
#include "platform/canvas/image.h"
#include "platform/engine/game_object.h"
#include "tests/merge_board/slot_view_content_fixture.h"

namespace hollin {
namespace {

using SlotMarkerAndEffectContent = testing::SlotViewContentTest;

platform::Color Hex(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // The bytes go through Color32 with full alpha, so an expected colour can be written as three
  // hex pairs.
  return platform::Color(platform::Color32(r, g, b, 0xFF));
}

TEST_F(SlotMarkerAndEffectContent, TheTemplatesTheContentNamesBuildEachMarkerAndEffectWithItsDesignerValues) {
  platform::Transform& poolsRoot = platform::GameObject::Create("Pools").transform();
  SlotViewComponentsFactory factory(configs_->Load<SlotViewComponentsConfig>(), poolsRoot);

  // Held as base pointers so that one loop can check them all. The energy marker has to stay
  // first, because its picture is looked up through front() below.
  std::vector<ScalingBaseComponent*> markers = {
      factory.Create<RequiresEnergyComponent>(),
      factory.Create<MissionConsumableComponent>(),
      factory.Create<LandmarkMissionConsumableComponent>(),
      factory.Create<CombinedConsumableComponent>(),
      factory.Create<TransformerHighlightArrowComponent>(),
      factory.Create<TransformerHighlightOverlayComponent>(),
      factory.Create<TransformerHighlightComponent>(),
      factory.Create<HauntedPumpkinShadowComponent>(),
      factory.Create<HauntedPumpkinFaceComponent>(),
  };
  for (ScalingBaseComponent* marker : markers) {
    // Stops the test at a missing template, before the pointer is used here or in the energy
    // lookup.
    ASSERT_NE(marker, nullptr);
    EXPECT_FLOAT_EQ(marker->tweenDuration, 0.15f) << marker->name();
  }
  // The search starts at the scaled root, so the picture has to sit in the part of the marker that
  // grows and shrinks.
  const auto* energy =
      markers.front()->ScaledRoot().gameObject().GetComponentInChildren<platform::ui::Image>(true);
  ASSERT_NE(energy, nullptr);
  EXPECT_EQ(energy->color(), Hex(0xFF, 0xD2, 0x3F));

  // The order matters twice: each effect is matched by index with the durations below, and the
  // bolt is fetched as element 1. A new effect needs its duration at the same position.
  std::vector<AVfxComponent*> effects = {
      factory.Create<MergeAnimationVfxComponent>(),     factory.Create<LightningVfxComponent>(),
      factory.Create<LightningStreaksVfxComponent>(),   factory.Create<EnergyBoosterVfxComponent>(),
      factory.Create<ElectricityBoosterVfxComponent>(), factory.Create<TimeSkipVfxComponent>(),
  };
  const float durations[] = {0.45f, 0.35f, 0.4f, 0.6f, 0.5f, 1.6f};
  for (std::size_t i = 0; i < effects.size(); ++i) {
    ASSERT_NE(effects[i], nullptr);
    // For example, index 1 is the lightning effect and must last 0.35 s, while index 5, the time
    // skip, must last 1.6 s.
    EXPECT_FLOAT_EQ(effects[i]->duration, durations[i]) << effects[i]->name();
    EXPECT_TRUE(effects[i]->forceAnimateFadeOut) << "an effect plays out after every refresh that drops it";
  }
  // The bolt's flicker is the designer's curve: bright early, dark at its end.
  const auto& bolt = *static_cast<LightningVfxComponent*>(effects[1]);
  // Samples the curve at two points only, so the designer can reshape it freely as long as it is
  // above 0.9 at 0.12 and below 0.05 at 1.
  EXPECT_GT(bolt.factorCurve(0.12f), 0.9f);
  EXPECT_LT(bolt.factorCurve(1.0f), 0.05f);

  // Catches problems that were logged while a marker or effect was still returned. The factory is
  // disposed afterwards, once nothing more is read from the components it lent.
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{});
  factory.Dispose();
}

}  // namespace
}  // namespace hollin
