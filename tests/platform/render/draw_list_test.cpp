/*
 * Exercises the list of draw commands that is rebuilt as frames are rendered. Sources are
 * callbacks registered in static state, and a DrawListRecorder bound to the engine must be alive
 * during Step for them to run. The tests register sources, step, then read the commands and, in
 * some cases, how often the callbacks ran.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "platform/render/frame_draw_list.h"
#include "platform/testing/engine_fixture.h"

namespace platform::render {
namespace {

DrawCommand Named(const char* name, DrawCommand::Kind kind = DrawCommand::Kind::Image) {
  DrawCommand command;
  command.kind = kind;
  command.name = name;
  return command;
}

class DrawListTest : public platform::testing::EngineFixture {
 protected:
  // The sources are static and some capture locals of the finished test by reference, so they must
  // be gone before another frame could call them.
  void TearDown() override {
    FrameDrawList::Reset();
    EngineFixture::TearDown();
  }
};

TEST_F(DrawListTest, EachRenderedFrameReplacesTheListFromTheSourcesInOrder) {
  DrawListRecorder recorder(engine());
  int frame = 0;
  FrameDrawList::AddSource([&](std::vector<DrawCommand>& out) {
    ++frame;
    // Frame 1 gives one "first" plus "second"; frame 2 gives two "first" once the second source is
    // removed. Both lists hold two commands, while a list that was not cleared would hold four.
    for (int i = 0; i < frame; ++i) out.push_back(Named("first"));
  });
  std::size_t second = FrameDrawList::AddSource(
      [](std::vector<DrawCommand>& out) { out.push_back(Named("second", DrawCommand::Kind::Text)); });

  Step();
  ASSERT_EQ(FrameDrawList::commands().size(), 2u);
  EXPECT_EQ(FrameDrawList::commands()[0].name, "first");
  EXPECT_EQ(FrameDrawList::commands()[1].name, "second");

  FrameDrawList::RemoveSource(second);
  Step();
  EXPECT_EQ(FrameDrawList::commands().size(), 2u) << "two of the first source, none of the removed one";
}

TEST_F(DrawListTest, AThrowingSourceIsLoggedAndTheOthersStillDraw) {
  DrawListRecorder recorder(engine());
  FrameDrawList::AddSource([](std::vector<DrawCommand>&) { throw std::runtime_error("broken source"); });
  FrameDrawList::AddSource([](std::vector<DrawCommand>& out) { out.push_back(Named("ok")); });
  Step();
  ASSERT_EQ(FrameDrawList::commands().size(), 1u);
  EXPECT_EQ(loggedErrors().size(), 1u);
}

TEST_F(DrawListTest, AVersionedSourceRunsAgainOnlyWhenItsVersionMoves) {
  DrawListRecorder recorder(engine());
  std::uint64_t version = 1;
  int runs = 0;
  bool fail = false;
  FrameDrawList::AddSource(
      [&](std::vector<DrawCommand>& out) {
        ++runs;
        if (fail) throw std::runtime_error("broken source");
        out.push_back(Named(version == 1 ? "before" : "after"));
      },
      [&] { return version; });
  int plainRuns = 0;
  std::size_t plain = FrameDrawList::AddSource([&](std::vector<DrawCommand>& out) {
    ++plainRuns;
    out.push_back(Named("plain"));
  });

  Step(3);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(plainRuns, 3) << "a source without a version runs every frame";
  ASSERT_EQ(FrameDrawList::commands().size(), 2u);
  EXPECT_EQ(FrameDrawList::commands()[0].name, "before") << "the kept commands stay in source order";

  version = 2;
  Step();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(FrameDrawList::commands()[0].name, "after");

  FrameDrawList::RemoveSource(plain);
  Step();
  EXPECT_EQ(runs, 2);
  ASSERT_EQ(FrameDrawList::commands().size(), 1u) << "a removed source leaves the list at once";

  version = 3;
  fail = true;
  // The failure does not settle version 3, so both frames call the source and runs goes from 2 to
  // 4. Once it succeeds, the first of the next two frames makes it 5 and the second reuses the
  // result.
  Step(2);
  EXPECT_EQ(runs, 4) << "a source that threw is asked again next frame";
  fail = false;
  Step(2);
  EXPECT_EQ(runs, 5);
  EXPECT_EQ(FrameDrawList::commands()[0].name, "after");
}

TEST_F(DrawListTest, WithoutARecorderNothingIsRebuilt) {
  FrameDrawList::AddSource([](std::vector<DrawCommand>& out) { out.push_back({}); });
  { DrawListRecorder recorder(engine()); }
  // The recorder was destroyed at the end of its block, so nothing calls the source in this frame.
  Step();
  EXPECT_TRUE(FrameDrawList::commands().empty());
}

}  // namespace
}  // namespace platform::render
