// The bubble over an item in a bubble with its ambient particles, its golden look and its price badge.

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "merge_board/slot_views/bubbles/slot_bubbles_config.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/particles/particle_system.h"
#include "tests/merge_board/board_slot_components_fixture.h"
#include "ui/animation/looping_animation.h"

namespace hollin {
namespace {

// The ads manager: the availability of each placement and its event, set by the test.
class FakeAvailability final : public IRewardedVideoAvailabilityHook {
 public:
  // A placement the test never mentioned counts as not available, so a test starts without any
  // video on offer.
  AdAvailability GetRewardedAvailability(const std::string& placement) const override {
    auto found = placements.find(placement);
    return found == placements.end() ? AdAvailability::NotAvailable : found->second;
  }
  std::size_t AddAvailabilityListener(Listener listener) override {
    // Ids start at 1 and are not reused after a removal, so a stale id cannot erase a newer
    // listener.
    listeners[++lastId] = std::move(listener);
    return lastId;
  }
  void RemoveAvailabilityListener(std::size_t id) override { listeners.erase(id); }
  void Tell(const std::string& placement, AdAvailability availability) {
    // The new state is stored before the listeners run, so one that queries the placement from its
    // callback already sees it.
    placements[placement] = availability;
    // Iterating over a copy lets a callback add or remove listeners without invalidating the loop.
    // Every listener is called whatever the placement, and gets no placement name, so telling the
    // two bubbles apart is left to the listener.
    auto copy = listeners;
    for (auto& [id, listener] : copy) listener({availability == AdAvailability::Available, 0});
  }

  std::map<std::string, AdAvailability> placements;
  std::map<std::size_t, Listener> listeners;
  std::size_t lastId = 0;
};

class SlotBubbleComponents : public testing::BoardSlotComponentsFixture {
 protected:
  void SetUp() override {
    BoardSlotComponentsFixture::SetUp();
    // The hook holds a pointer to this fixture's member, so it must be reset before the fixture is
    // gone.
    Hook<IRewardedVideoAvailabilityHook>::Set(&ads);
  }
  void TearDown() override {
    // The base fixture is torn down while the hook is still set, so a component that unsubscribes
    // during that teardown still finds the ads manager.
    BoardSlotComponentsFixture::TearDown();
    Hook<IRewardedVideoAvailabilityHook>::Reset();
  }

  FakeAvailability ads;
};

TEST_F(SlotBubbleComponents, ABubbleFadesInOnlyWhenItsSpawnIsAnimated) {
  // Taken from the config's defaults, so the steps below follow the fade if its duration is
  // changed.
  const float fade = SlotBubblesConfig().fadeDuration;
  auto& still = Make<BubbleSlotViewComponent>();
  auto& animated = Make<BubbleSlotViewComponent>();
  still.Spawn(false);
  animated.Spawn(true);
  EXPECT_FLOAT_EQ(still.Alpha(), 1);
  EXPECT_FLOAT_EQ(animated.Alpha(), 0);
  Step(1, fade / 2);
  // In-out sine is half way at half the time.
  EXPECT_NEAR(animated.Alpha(), 0.5f, 0.02f);
  Step(1, fade / 2);
  EXPECT_FLOAT_EQ(animated.Alpha(), 1);
  EXPECT_TRUE(animated.rootContainer->activeSelf());
  // Fading in asks for no refresh, in contrast to the burst in the next test.
  EXPECT_EQ(refreshes, 0);
}

TEST_F(SlotBubbleComponents, ABurstAsksForARefreshWhenItsFadeEndsOrIsCutShort) {
  const float fade = SlotBubblesConfig().fadeDuration;
  auto& bubble = Make<BubbleSlotViewComponent>();
  int bursts = 0;
  bubble.onBurst = [&] { ++bursts; };
  bubble.Spawn(false);
  bubble.PlayBurst();
  // The burst callback fires as soon as the burst starts, whereas the refresh is requested only
  // when the fade has run out.
  EXPECT_EQ(bursts, 1);
  Step(1, fade / 2);
  EXPECT_EQ(refreshes, 0);
  Step(1, fade / 2);
  EXPECT_FLOAT_EQ(bubble.Alpha(), 0);
  EXPECT_EQ(refreshes, 1);

  // A new spawn of the same view cuts the next burst short.
  bubble.PlayBurst();
  // A quarter of the fade leaves the burst clearly unfinished, so the refresh counted below comes
  // from the new spawn cutting it off.
  Step(1, fade / 4);
  bubble.Spawn(false);
  EXPECT_EQ(refreshes, 2);
  EXPECT_FLOAT_EQ(bubble.Alpha(), 1);
  // Runs four full fades further. If the interrupted burst were still alive it would end here and
  // raise the count to 3.
  Step(4, fade);
  EXPECT_EQ(refreshes, 2);
  EXPECT_EQ(bursts, 2);
}

TEST_F(SlotBubbleComponents, TheAmbientParticlesPlayWhileShownAndLiveOutTheFadeOut) {
  auto& bubble = Make<BubbleSlotViewComponent>();
  EXPECT_FLOAT_EQ(bubble.OnFadeOut(), 0) << "a template without particles leaves at once";
  auto& particles = bubble.gameObject().AddComponent<platform::particles::ParticleSystem>();
  particles.main.startLifetime = 0.8f;
  // With emission off, the particles come from Emit alone, so the count of 2 below is exact.
  particles.emission.enabled = false;
  // The nested system lives longer than its parent, 1.25 s against 0.8 s, which shows that the
  // fade-out looks through the whole tree and not just at idlePfx itself.
  auto& inner = platform::GameObject::Create("Sparkles", &particles.transform())
                    .AddComponent<platform::particles::ParticleSystem>();
  inner.main.startLifetime = 1.25f;
  bubble.idlePfx = &particles;

  // Covers both pairs of calls: OnSpawn with OnDespawn, then OnFadeIn with ForceDefault. The
  // second pass reuses the particles the first one must have emptied.
  for (const bool animated : {false, true}) {
    SCOPED_TRACE(animated ? "faded in" : "shown at once");
    if (animated) {
      bubble.OnFadeIn();
    } else {
      bubble.OnSpawn();
    }
    EXPECT_TRUE(particles.isEmitting());
    particles.Emit(2);
    // Fading out stops new particles but keeps the two live ones; it returns the time they need,
    // and the despawn or reset afterwards removes them.
    EXPECT_FLOAT_EQ(bubble.OnFadeOut(), 1.25f) << "the longest life among the bubble's particles";
    EXPECT_FALSE(particles.isEmitting());
    EXPECT_EQ(particles.particleCount(), 2);
    if (animated) {
      bubble.ForceDefault();
    } else {
      bubble.OnDespawn();
    }
    EXPECT_EQ(particles.particleCount(), 0);
    EXPECT_FALSE(particles.isPlaying());
  }
}

TEST_F(SlotBubbleComponents, ASpecialBubbleIsGoldenOnlyForTheGoldenType) {
  const SlotBubblesConfig values;
  auto& bubble = Make<BubbleSpecialSlotViewComponent>();
  ASSERT_NE(bubble.bubbleImage, nullptr);
  // Golden comes first, so the default case proves that the sprite is switched back. The cast
  // value 7 matches neither of the two types above and must fall back to the default sprite.
  const struct {
    BubbleViewType type;
    std::string sprite;
  } cases[] = {{BubbleViewType::GoldenBubble, values.goldenBubbleSprite},
               {BubbleViewType::DefaultBubble, values.defaultBubbleSprite},
               {static_cast<BubbleViewType>(7), values.defaultBubbleSprite}};
  for (const auto& c : cases) {
    bubble.SetBubbleType(c.type);
    EXPECT_EQ(bubble.bubbleImage->sprite(), c.sprite) << static_cast<int>(c.type);
  }
}

TEST_F(SlotBubbleComponents, APriceListensOnceFromItsFirstVideoInitUntilItsDespawn) {
  auto& price = Make<BubblePriceComponent>();
  price.Init(12, false, 0);
  EXPECT_TRUE(ads.listeners.empty());
  price.Init(12, true, 0);
  // A second video init with another price and delay must keep the one subscription, otherwise a
  // later despawn could leave a listener behind.
  price.Init(14, true, 0.5f);
  EXPECT_EQ(ads.listeners.size(), 1u);
  // Without video it only stops the cross-fade.
  price.Init(14, false, 0);
  EXPECT_EQ(ads.listeners.size(), 1u);
  // The label carries the amount of the latest init, 14, after an inline gem sprite tag.
  EXPECT_EQ(price.currencyLabel->text(), "<sprite name=\"gem_ui\" tint=0>14");
  price.DespawnImmediately();
  EXPECT_TRUE(ads.listeners.empty());
}

TEST_F(SlotBubbleComponents, APriceTakesTurnsWithTheVideoBadgeOnlyWhileAVideoIsAvailable) {
  auto& price = Make<BubblePriceComponent>();
  // Reads both canvas groups anew on each call, price first and badge second, so a pair of 1 and 0
  // means that only the price is visible.
  auto alphas = [&] { return std::pair(price.currencyCanvasGroup->alpha, price.videoCanvasGroup->alpha); };
  // Another placement's video is not this bubble's.
  ads.Tell("OpenItemGoldenBubble", AdAvailability::Available);
  price.Init(12, true, 0);
  Wait(2);
  EXPECT_EQ(alphas(), std::pair(1.0f, 0.0f));

  // The price was initialised without an available video, so the cross-fade can start only through
  // the listener. No frame passes before the next two checks.
  ads.Tell("OpenItemBubble", AdAvailability::Available);
  EXPECT_TRUE(price.currencyFadeAnimation->enabled());
  EXPECT_TRUE(price.videoFadeAnimation->enabled());
  float lowestPrice = 1;
  float highestBadge = 0;
  // Samples 16 steps of 0.25 s, 4 s in all, and keeps the extremes. Starting from 1 and 0, the
  // values reach 0 and 1 only if each side fully gives way to the other.
  for (int frame = 0; frame < 16; ++frame) {
    Step(1, 0.25);
    lowestPrice = std::min(lowestPrice, alphas().first);
    highestBadge = std::max(highestBadge, alphas().second);
  }
  EXPECT_FLOAT_EQ(lowestPrice, 0);
  EXPECT_FLOAT_EQ(highestBadge, 1);

  // A capped placement is simply not available. The price must be restored within the
  // notification, and the wait afterwards shows that no fade is still running.
  ads.Tell("OpenItemBubble", AdAvailability::NotAvailablePlacementCapped);
  EXPECT_EQ(alphas(), std::pair(1.0f, 0.0f));
  Wait(2);
  EXPECT_EQ(alphas(), std::pair(1.0f, 0.0f));

  // Available when initialised: the cross-fade runs at once.
  ads.Tell("OpenItemBubble", AdAvailability::Available);
  auto& other = Make<BubblePriceComponent>();
  other.Init(3, true, 0.4f);
  EXPECT_TRUE(other.videoFadeAnimation->enabled());
  // The third argument of Init ends up as the delay of the badge's fade.
  EXPECT_FLOAT_EQ(other.videoFadeAnimation->animationDelay, 0.4f);
}

}  // namespace
}  // namespace hollin
