// A coin used on the board flies to the HUD's coin counter as particles: the coins are booked at once,
// the particles stream from the slot to the counter, which shows the old balance until the last one
// lands. Both moments are written as offscreen pictures for a person to look at.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "economy/currency/currency_service.h"
#include "economy/views/base_currency_view.h"
#include "platform/canvas/text.h"
#include "platform/desktop/canvas_draws.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/render/frame_draw_list.h"
#include "tests/app/board_fixture.h"
#include "tests/app/offscreen_capture.h"
#include "ui/particles/canvas_particle_system.h"

namespace hollin {
namespace {

constexpr int COIN_SLOT = 40;

class CoinFlight : public testing::BoardFixture {
 protected:
  // Returns the first view whose currencyId is SoftCurrency, or null when there is none. Shown()
  // follows the pointer unchecked, so the test asserts it before reading a number.
  CurrencyView* CoinCounter() const {
    for (CurrencyView* view : platform::Object::FindObjectsOfType<CurrencyView>())
      if (view->currencyId == "SoftCurrency") return view;
    return nullptr;
  }
  // std::stoi stops at the first character that is not a digit and throws when no number leads the
  // text, so this relies on the label being a plain run of digits.
  int Shown() const { return std::stoi(CoinCounter()->label->text()); }
  // Gathers the mesh vertices of every particle system found, moved from local to world space so
  // that they compare with slot and counter positions. There is one entry per vertex, not per
  // particle; an empty result means nothing is being drawn.
  std::vector<platform::Vector3> Particles() const {
    std::vector<platform::Vector3> points;
    for (CanvasParticleSystem* graphic : platform::Object::FindObjectsOfType<CanvasParticleSystem>()) {
      for (const auto& vertex : graphic->mesh().vertices)
        points.push_back(graphic->transform().TransformPoint(vertex.position));
    }
    return points;
  }
  void Picture(const std::string& file, const std::string& what) {
#ifdef HOLLIN_HAS_DESKTOP
    // The canvas source is registered for a single rebuild. The commands are copied into draws
    // before the source is removed, so the capture does not depend on the shared list afterwards.
    const std::size_t source =
        platform::render::FrameDrawList::AddSource(platform::desktop::CollectCanvasDraws);
    platform::render::FrameDrawList::Rebuild();
    const auto draws = platform::render::FrameDrawList::commands();
    platform::render::FrameDrawList::RemoveSource(source);
    const testing::OffscreenCapture capture = testing::CaptureOffscreen(draws, file);
    if (capture.rendered && !capture.file.empty()) std::cout << what << ": " << capture.file << "\n";
#else
    (void)file;
    (void)what;
#endif
  }
};

TEST_F(CoinFlight, TheCounterCountsUpAsTheCoinParticlesLand) {
  BootToBoard();
  // A fixed seed makes the engine's random draws repeat from run to run.
  Main().GetMergeEngine().SeedRandom(7);
  ASSERT_NE(CoinCounter(), nullptr) << "the HUD has no coin counter";
  Put(COIN_SLOT, "coin_0");
  const int before = CurrencyService::Get().GetBalance("SoftCurrency");
  EXPECT_EQ(Shown(), before);
  const platform::Vector2 slot = Centre(COIN_SLOT);
  const platform::Vector3 counter = CoinCounter()->transform().position();

  Tap(COIN_SLOT);
  Tap(COIN_SLOT);
  // At 60 frames a second this is a third of a second: the balance has already risen while the
  // label still lags behind it.
  Step(20);
  const int booked = CurrencyService::Get().GetBalance("SoftCurrency");
  ASSERT_GT(booked, before) << "the coins are booked at once";
  EXPECT_LT(Shown(), booked) << "the counter waits for the particles";
  const std::vector<platform::Vector3> points = Particles();
  ASSERT_FALSE(points.empty()) << "no coin particles fly";
  for (const platform::Vector3& p : points) {
    // Only height is checked, with 40 units of slack at both ends; min and max let either end be
    // the higher one. With ends at 300 and 1200, a vertex must lie between 260 and 1240.
    EXPECT_GT(p.y, std::min(slot.y, counter.y) - 40);
    EXPECT_LT(p.y, std::max(slot.y, counter.y) + 40);
  }
  Picture("hollin_coin_flight_mid.png", "Coins on their way");

  Step(90);
  EXPECT_EQ(Shown(), booked) << "the last particle landed";
  EXPECT_TRUE(Particles().empty());
  Picture("hollin_coin_flight_end.png", "Coins landed");
}

}  // namespace
}  // namespace hollin
