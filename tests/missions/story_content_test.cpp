// The stories of the real content: the welcome story playing by itself with two of the mayor's bubbles
// half a second apart, the orchard's story waiting for a tap with its card, and the typing settings of
// the mayor's bubble.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "missions/story/story_node.h"
#include "missions/story/story_steps.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/prefab.h"
#include "tests/missions/real_content_fixture.h"
#include "ui/components/type_writer_config.h"

namespace hollin {
namespace {

// Finds stories by id in the loaded mission graph and compares their steps, flags and card with
// fixed values. Both helpers throw when a story or step is absent or of another type, so a test
// fails with a message and not on a null pointer. The typing settings are looked up by name in the
// configs collection instead.
class StoryContent : public testing::RealContentFixture {
 protected:
  // Nodes of other types fail the cast and are passed over. The reference points into the node, so
  // it is good only as long as the graph is.
  const StoryMissionConfig& Story(const std::string& id) {
    for (AMissionNode* node : Graph().GetMissionNodes()) {
      if (auto* story = dynamic_cast<StoryNode*>(node); story != nullptr && story->storyConfig.Id() == id)
        return story->storyConfig;
    }
    throw std::runtime_error("no story " + id);
  }
  template <class T>
  static const T& StepAs(const StoryMissionConfig& story, std::size_t index) {
    // An index past the end throws from at(), while a step of another type gives null and throws
    // below with its index.
    const auto* step = dynamic_cast<const T*>(story.Steps().at(index).get());
    if (step == nullptr) throw std::runtime_error("step " + std::to_string(index) + " is of another kind");
    return *step;
  }
};

TEST_F(StoryContent, TheWelcomeStoryIsTwoBubblesOfTheMayorHalfASecondApart) {
  const StoryMissionConfig& welcome = Story("story_welcome");
  EXPECT_TRUE(welcome.AutoPlay());
  ASSERT_EQ(welcome.Steps().size(), 3u);
  const auto& first = StepAs<StoryDialog>(welcome, 0);
  const auto& pause = StepAs<StoryDelay>(welcome, 1);
  const auto& second = StepAs<StoryDialog>(welcome, 2);
  EXPECT_EQ(first.storyLoca, "story_welcome_01");
  EXPECT_EQ(second.storyLoca, "story_welcome_02");
  EXPECT_FLOAT_EQ(pause.duration, 0.5f);
  for (const StoryDialog* dialog : {&first, &second}) {
    EXPECT_EQ(dialog->viewTemplate.name, "StoryBubbleMayor");
    // The template is checked by name, so a misspelt one would show up here.
    EXPECT_NE(platform::Prefab::Find(dialog->viewTemplate.name), nullptr);
    EXPECT_EQ(dialog->audioVoiceType, AudioVoiceType::Female);
    EXPECT_FLOAT_EQ(dialog->audioPitch, 1.5f);
    // Marked concurrent, the second bubble would start together with the pause and the half second
    // would be lost.
    EXPECT_FALSE(dialog->StartConcurrentlyWithPreviousStep());
  }
}

TEST_F(StoryContent, TheOrchardStoryWaitsForATapWithItsCard) {
  const StoryMissionConfig& orchard = Story("story_orchard");
  EXPECT_FALSE(orchard.AutoPlay());
  EXPECT_EQ(orchard.CardConfig().LocaKey(), "story_orchard_card");
  EXPECT_EQ(orchard.CardConfig().Icon().name, "icon_story");
  ASSERT_EQ(orchard.Steps().size(), 1u);
  EXPECT_EQ(StepAs<StoryDialog>(orchard, 0).storyLoca, "story_orchard_01");
}

TEST_F(StoryContent, TheMayorTypesThirtyLettersASecondAndPausesAfterStopsAndCommas) {
  const auto* config = dynamic_cast<const TypeWriterConfig*>(
      platform::ConfigsCollection::Get().FindByName("StoryTypeWriterConfig"));
  // Null means either that no config has this name or that it is of another type.
  ASSERT_NE(config, nullptr);
  // At 30 letters a second one letter takes about 33 ms, so a stop's 0.3 s lasts as long as nine
  // letters and a comma's 0.15 s as long as four and a half.
  EXPECT_FLOAT_EQ(config->typingSpeed, 30);
  EXPECT_FLOAT_EQ(config->GetSpeedForChar(u'.').pauseTime, 0.3f);
  EXPECT_FLOAT_EQ(config->GetSpeedForChar(u',').pauseTime, 0.15f);
  EXPECT_FLOAT_EQ(config->GetSpeedForChar(u'a').pauseTime, 0);
}

}  // namespace
}  // namespace hollin
