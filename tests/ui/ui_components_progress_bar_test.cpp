/*
 * Checks a bar that shows its progress twice, as a fill amount and as a row of segments copied
 * from a template. Set takes the value and the max; a new max rebuilds the segments, while the
 * same max touches only the fill. The tests count the container's children after a frame step,
 * because replaced segments leave only then.
 */
#include <string>
#include <vector>

#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/testing/engine_fixture.h"
#include "ui/components/segmented_progress_bar.h"

namespace hollin {
namespace {

class SegmentedProgressBarTest : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    platform::GameObject& root = platform::ui::CreateUiObject("Bar");
    container = &platform::ui::CreateUiObject("Segments", &root.transform()).transform();
    segment = &platform::ui::CreateUiObject("Segment", container);
    // The fill sits beside the container, not in it, so the container's child count covers
    // segments alone.
    platform::GameObject& fill = platform::ui::CreateUiObject("Fill", &root.transform());
    bar = &root.AddComponent<SegmentedProgressBar>();
    bar->segmentContainer = container;
    bar->segmentTemplate = segment;
    bar->fillImage = &fill.AddComponent<platform::ui::Image>();
  }

  // What the container shows once the frame's destroys have run.
  int ActiveSegments() {
    Step();
    int active = 0;
    for (int i = 0; i < container->childCount(); ++i)
      active += container->GetChild(i)->gameObject().activeSelf();
    return active;
  }

  platform::Transform* container = nullptr;
  platform::GameObject* segment = nullptr;
  SegmentedProgressBar* bar = nullptr;
};

TEST_F(SegmentedProgressBarTest, ANewMaxRebuildsTheSegmentsFromTheTemplate) {
  bar->Set(3, 5);
  EXPECT_EQ(ActiveSegments(), 5);
  EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 0.6f);

  bar->Set(2, 4);
  EXPECT_EQ(ActiveSegments(), 4);
  // Counting every child, active or not, proves that the old segments are gone and not merely
  // hidden.
  EXPECT_EQ(container->childCount(), 4);
  EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 0.5f);
  ASSERT_EQ(bar->segments.size(), 4u);
  // The template itself serves as the first segment, so a max of 4 needs only three copies.
  EXPECT_EQ(bar->segments[0].get(), segment);
  EXPECT_TRUE(loggedErrors().empty());
}

TEST_F(SegmentedProgressBarTest, TheSameMaxKeepsTheSegments) {
  bar->Set(1, 3);
  std::vector<platform::GameObject*> first;
  for (const auto& made : bar->segments) first.push_back(made.get());
  bar->Set(2, 3);
  std::vector<platform::GameObject*> second;
  for (const auto& made : bar->segments) second.push_back(made.get());
  // Comparing object pointers catches a rebuild that would end with the same number of segments.
  EXPECT_EQ(first, second);
  EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 2.0f / 3.0f);
}

TEST_F(SegmentedProgressBarTest, AMaxOfZeroHidesTheSegmentsEmptiesTheFillAndLogs) {
  bar->Set(3, 5);
  // A max of zero would mean dividing by zero, so the bar is expected to empty itself and log.
  bar->Set(1, 0);
  EXPECT_EQ(ActiveSegments(), 0);
  EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 0);
  EXPECT_EQ(loggedErrors(),
            std::vector<std::string>{"SegmentedProgressBar on Bar needs a max of 1 or more, got 0"});

  // The template has to survive the zero case, or no later max could build segments again.
  bar->Set(1, 2);
  EXPECT_EQ(ActiveSegments(), 2);
  EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 0.5f);
}

}  // namespace
}  // namespace hollin
