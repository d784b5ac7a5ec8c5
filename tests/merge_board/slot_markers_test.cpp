// The slot's markers built from their real templates: the progress bar, the reward highlight with and
// without particles, and the look of an inactive slot on the board's slot view.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "merge_board/commands/tap_commands.h"
#include "merge_board/configs/slot_view_components_config.h"
#include "merge_board/slot_views/components/background_component.h"
#include "merge_board/slot_views/components/inactive_slot_component.h"
#include "merge_board/slot_views/components/progress_bar_component.h"
#include "merge_board/slot_views/components/reward_highlight_component.h"
#include "merge_board/slot_views/merge_slot_view.h"
#include "merge_board/slot_views/slot_view_components_factory.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/prefab.h"
#include "platform/particles/particle_system.h"
#include "platform/testing/engine_fixture.h"

namespace hollin {
namespace {

// Builds a fresh instance of a registered template and hands back its T. Both lookups are
// dereferenced unchecked, so the name has to be registered and the instance itself has to carry a
// T.
template <class T>
T& FromTemplate(const char* prefab) {
  platform::GameObject* object = platform::Object::Instantiate(*platform::Prefab::Find(prefab));
  return *object->GetComponent<T>();
}

using SlotMarkersTest = platform::testing::EngineFixture;

TEST_F(SlotMarkersTest, TheProgressFillerSlidesInFromTheLeftClampedToTheBar) {
  auto& bar = FromTemplate<ProgressBarComponent>(ProgressBarComponent::TEMPLATE);
  platform::ui::RectTransform& filler = *bar.filler;
  // With both anchors on the same point at the left edge, sizeDelta is the filler's real size: 100
  // wide and 10 high. The y of 3 is there to show that progress moves the filler along x alone.
  filler.set_anchorMin({0, 0.5f});
  filler.set_anchorMax({0, 0.5f});
  filler.set_sizeDelta({100, 10});
  filler.set_anchoredPosition({0, 3});
  struct Case {
    float progress;
    float x;
  };
  // The expected x is (progress clamped to 0..1, minus 1) times the width of 100: 0.25 gives -75,
  // while 1.5 is clamped to 1 and gives 0. All cases run on the same bar in mixed order, so a
  // position computed from the previous one would show.
  for (const Case& c :
       std::vector<Case>{{0.5f, -50}, {1.5f, 0}, {1, 0}, {0, -100}, {-2, -100}, {0.25f, -75}}) {
    SCOPED_TRACE(c.progress);
    bar.SetProgress(c.progress);
    EXPECT_FLOAT_EQ(filler.anchoredPosition().x, c.x);
    EXPECT_FLOAT_EQ(filler.anchoredPosition().y, 3);
  }
}

TEST_F(SlotMarkersTest, TheRewardHighlightPlaysItsParticlesUnlessLowFeedbackAndFadesOutWithTheLastOne) {
  struct Case {
    const char* name;
    bool particles;
    int lowFeedback;
    bool emitsAfterSpawn;
    float fadeOut;
  };
  const std::vector<Case> cases = {
      {"particles", true, 0, true, 1.5f},
      {"low feedback: the picture alone", true, 1, false, 1.5f},
      {"a template without particles", false, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The preference is written before the highlight is built and spawned, so the whole life of
    // this case runs under it.
    platform::PlayerPrefs::SetInt(LOW_FEEDBACK_MODE_KEY, c.lowFeedback);
    auto& highlight = FromTemplate<RewardHighlightComponent>(RewardHighlightComponent::TEMPLATE);
    platform::particles::ParticleSystem* particles = nullptr;
    if (c.particles) {
      // The particle system is added by hand and wired to the highlight before OnSpawn. Its start
      // lifetime of 1.5 s is what OnFadeOut is expected to return, under low feedback too; without
      // particles the fade takes 0.
      particles = &highlight.gameObject().AddComponent<platform::particles::ParticleSystem>();
      particles->main.startLifetime = 1.5f;
      highlight.openRewardPfx = particles;
    }

    highlight.OnSpawn();
    EXPECT_TRUE(highlight.IsSpriteShown());
    EXPECT_EQ(particles && particles->isEmitting(), c.emitsAfterSpawn);
    // Two particles are emitted by hand so that the low feedback case, which emits none itself,
    // also has living ones. The fade-out then has to stop the emission and still keep both, and
    // only the despawn may remove them.
    if (particles) particles->Emit(2);
    EXPECT_FLOAT_EQ(highlight.OnFadeOut(), c.fadeOut);
    EXPECT_FALSE(highlight.IsSpriteShown());
    if (particles) {
      EXPECT_FALSE(particles->isEmitting());
      EXPECT_EQ(particles->particleCount(), 2) << "the last ones live out their lives";
    }
    highlight.OnDespawn();
    if (particles) {
      EXPECT_EQ(particles->particleCount(), 0);
    }
  }
  // The preference is stored outside the components, so it is removed here to keep it from
  // reaching later tests.
  platform::PlayerPrefs::DeleteKey(LOW_FEEDBACK_MODE_KEY);
}

// Gives each test a factory that knows just the two components an inactive slot needs, and slot
// views built from the real view template. Every view of a test shares that factory and its pools.
class InactiveSlotTest : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    config_.templates = {{"BackgroundComponent", {BackgroundComponent::TEMPLATE}},
                         {"InactiveSlotComponent", {InactiveSlotComponent::TEMPLATE}}};
    poolsRoot_ = &platform::GameObject::Create("Pools").transform();
    factory_ = std::make_unique<SlotViewComponentsFactory>(config_, *poolsRoot_);
  }
  void TearDown() override {
    // The factory is disposed while the engine still runs, because its pools hold engine objects
    // that the base TearDown ends.
    factory_->Dispose();
    EngineFixture::TearDown();
  }
  // Each call makes another view, so a test that wants to bind the same view again has to keep the
  // reference.
  MergeSlotView& View() {
    auto& view = FromTemplate<MergeSlotView>("MergeSlotView");
    view.Init(nullptr, factory_.get());
    return view;
  }
  SlotViewComponentsConfig config_;
  platform::Transform* poolsRoot_ = nullptr;
  std::unique_ptr<SlotViewComponentsFactory> factory_;
};

TEST_F(InactiveSlotTest, AnInactiveSlotShowsExactlyABlockedBackgroundUnderItsOwnPicture) {
  MergeSlotView& view = View();
  view.BindToSlot(nullptr, nullptr);
  const auto& shown = view.ComponentsCollection().Components();
  // ASSERT stops the test on a wrong count, which keeps the indexing below within the list.
  ASSERT_EQ(shown.size(), 2u);
  auto* background = dynamic_cast<BackgroundComponent*>(shown[0]);
  auto* picture = dynamic_cast<InactiveSlotComponent*>(shown[1]);
  ASSERT_NE(background, nullptr);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(background->transform().parent(), view.SlotUiComponentsRoot());
  EXPECT_EQ(picture->transform().parent(), view.SlotUiComponentsRoot());
  // Siblings of a canvas are drawn in index order, so the lower index puts the background beneath
  // the picture.
  EXPECT_LT(background->transform().GetSiblingIndex(), picture->transform().GetSiblingIndex());

  // The target colour is set by the binding itself, while the colour on screen may need frames to
  // reach it. That is why the two are checked on either side of the steps.
  EXPECT_EQ(background->MainTargetColor(), background->blockedColor);
  Step();  // one frame after the binding the background stands at its target, tween or not
  Step();
  EXPECT_EQ(background->CurrentColor(), background->blockedColor);

  view.BindToSlot(nullptr, nullptr);
  // The lists are compared by pointer, so an equal pair of newly created components would fail.
  EXPECT_EQ(view.ComponentsCollection().Components(), (std::vector<ASlotViewComponent*>{background, picture}))
      << "bound again: the same two, kept";
}

TEST_F(InactiveSlotTest, OneSlotViewKeepsItsInactivePictureAndViewsDiffer) {
  std::vector<platform::SpriteReference> sprites;
  for (int i = 0; i < 16; ++i) sprites.push_back({"inactive_" + std::to_string(i)});
  // Swaps in the 16 test sprites and runs Init again, so the picture is chosen from them and not
  // from the template's own list. The view has to be bound first, since the component is used
  // without a null check.
  auto picture = [&](MergeSlotView& view) {
    auto* inactive = view.ComponentsCollection().GetComponent<InactiveSlotComponent>();
    inactive->inactiveSlotSprites = sprites;
    inactive->Init(view);
    return inactive->image->sprite();
  };
  MergeSlotView& first = View();
  first.BindToSlot(nullptr, nullptr);
  const std::string shown = picture(first);
  std::vector<std::string> others;
  for (int i = 0; i < 8; ++i) {
    first.BindToSlot(nullptr, nullptr);
    EXPECT_EQ(picture(first), shown);
    MergeSlotView& other = View();
    other.BindToSlot(nullptr, nullptr);
    others.push_back(picture(other));
  }
  // With 16 sprites a single other view may well show the same picture as the first. The check
  // therefore fails only when all eight others match it.
  EXPECT_NE(std::count(others.begin(), others.end(), shown), 8) << "every view drew the same picture";
}

}  // namespace
}  // namespace hollin
