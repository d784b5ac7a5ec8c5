#include <gtest/gtest.h>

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

TEST_F(DrawListTest, WithoutARecorderNothingIsRebuilt) {
  FrameDrawList::AddSource([](std::vector<DrawCommand>& out) { out.push_back({}); });
  { DrawListRecorder recorder(engine()); }
  Step();
  EXPECT_TRUE(FrameDrawList::commands().empty());
}

}  // namespace
}  // namespace platform::render
