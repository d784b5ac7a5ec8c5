/*
 * Binds objects to an injector by type and checks that components receive those same pointers,
 * with initialization as a separate choice.
 */
#include <gtest/gtest.h>

#include "frame/utils/injector.h"

namespace hollin {
namespace {

struct Board {};
struct Sounds {};
struct Palette {};

// Palette is resolved but never bound in the test, so its field shows what Resolve gives for an
// unknown type: null.
struct SlotComponent final : IInjectable, IInitializable {
  void InjectFrom(const Injector& injector) override {
    board = injector.Resolve<Board>();
    sounds = injector.Resolve<Sounds>();
    palette = injector.Resolve<Palette>();
  }
  void Initialize() override { ++initialized; }

  Board* board = nullptr;
  Sounds* sounds = nullptr;
  Palette* palette = nullptr;
  int initialized = 0;
};

struct PlainComponent final : IInjectable {
  void InjectFrom(const Injector& injector) override { board = injector.Resolve<Board>(); }
  Board* board = nullptr;
};

TEST(InjectorTest, FillsFieldsByTypeAndInitialisesOnlyWhenAsked) {
  Board board;
  Sounds sounds;
  Injector injector;
  // Binds the address, not a copy; the test keeps ownership, and the components end up pointing at
  // this board.
  injector.Bind(&board);
  injector.Bind(&sounds);

  SlotComponent component;
  injector.Inject(component, false);
  EXPECT_EQ(component.board, &board);
  EXPECT_EQ(component.sounds, &sounds);
  EXPECT_EQ(component.palette, nullptr) << "nothing bound for that type";
  EXPECT_EQ(component.initialized, 0);
  // Injects again and then calls Initialize, which takes the count from 0 to 1.
  injector.Inject(component, true);
  EXPECT_EQ(component.initialized, 1);

  PlainComponent plain;
  injector.Inject(plain, true);  // not initialisable: only injected
  EXPECT_EQ(plain.board, &board);
}

}  // namespace
}  // namespace hollin
