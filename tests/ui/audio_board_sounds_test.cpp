/*
 * Checks which sound groups the audio service starts for spawns, merges, moves and mission
 * counters. Each test starts the service through the fixture, makes calls as the board would, and
 * collects the groups with TakePlaying, usually after each call so that their order is kept. The
 * service remembers the last source and the last counts, so the order of the calls is part of what
 * is tested. The choice of a merge sound is tested apart, as a static function.
 */
#include <memory>
#include <string>
#include <vector>

#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/items/merge_item.h"
#include "merge_engine/results/merge_result.h"
#include "platform/engine/game_object.h"
#include "tests/ui/audio_service_fixture.h"

namespace hollin {
namespace {

using AudioBoardSoundsTest = testing::AudioServiceFixture;
using Sounds = std::vector<std::string>;

// An item of the wood family with just the members the sounds depend on. Without an accent the
// config's accent sound is empty.
std::shared_ptr<MergeItem> MakeItem(int tier, std::string accent = "") {
  auto config = std::make_shared<MergeItemConfig>();
  config->id = "wood_" + std::to_string(tier);
  config->family = "wood";
  config->tier = tier;
  config->spawnAccentSound = std::move(accent);
  return std::make_shared<MergeItem>(config);
}

// Spawn number n plays step n up to 25, and the 26th and 27th repeat step 25. The check of the
// size shows that each spawn started exactly one sound.
TEST_F(AudioBoardSoundsTest, SpawnsFromOneSourceClimbTheChainUpToTheLastStep) {
  AudioService& audio = StartAudio();
  const platform::Object* generator = &platform::GameObject::Create("Generator");
  Sounds heard;
  for (int spawn = 0; spawn < 27; ++spawn) {
    audio.PlayItemSpawnSound(generator, nullptr);
    for (const std::string& group : TakePlaying()) heard.push_back(group);
  }
  ASSERT_EQ(heard.size(), 27u);
  EXPECT_EQ(heard[0], "tile_spawn_t01");
  EXPECT_EQ(heard[1], "tile_spawn_t02");
  EXPECT_EQ(heard[2], "tile_spawn_t03");
  EXPECT_EQ(heard[24], "tile_spawn_t25");
  EXPECT_EQ(heard[25], "tile_spawn_t25");
  EXPECT_EQ(heard[26], "tile_spawn_t25");
}

// The spawns before each break reach step 2, so a chain that had not ended would be heard as step
// 3 instead of step 1.
TEST_F(AudioBoardSoundsTest, AnotherSourceAMergeOrAMoveStartsANewChain) {
  AudioService& audio = StartAudio();
  const platform::Object* first = &platform::GameObject::Create("First");
  const platform::Object* second = &platform::GameObject::Create("Second");
  auto result = std::make_shared<MergeResult>(MergeResult::MergeState::None, nullptr, nullptr, MakeItem(1),
                                              nullptr, nullptr);
  Sounds heard;
  auto spawn = [&](const platform::Object* source) {
    audio.PlayItemSpawnSound(source, nullptr);
    for (const std::string& group : TakePlaying()) heard.push_back(group);
  };
  spawn(first);
  spawn(first);
  spawn(second);
  spawn(second);
  audio.PlayItemMergeSound(result.get());  // not merged: silent, but the chain still ends
  spawn(second);
  spawn(second);
  audio.PlayItemMoveSound();
  EXPECT_EQ(TakePlaying(), Sounds{"tile_move"});
  spawn(second);
  EXPECT_EQ(heard, (Sounds{"tile_spawn_t01", "tile_spawn_t02", "tile_spawn_t01", "tile_spawn_t02",
                           "tile_spawn_t01", "tile_spawn_t02", "tile_spawn_t01"}));
}

TEST_F(AudioBoardSoundsTest, TheItemQueueAddsTheWhooshAndTheItemItsAccent) {
  AudioService& audio = StartAudio();
  const platform::Object* queue = &platform::GameObject::Create("ItemQueue");
  // The item made here lives until the end of the call, which is as long as the raw pointer is
  // needed. The last argument is what marks the spawn as one from the queue.
  audio.PlayItemSpawnSound(queue, MakeItem(0, "accent_sc").get(), true);
  EXPECT_EQ(TakePlaying(), (Sounds{"tile_spawn_t01", "tile_spawn_whoosh", "accent_sc"}));
}

TEST_F(AudioBoardSoundsTest, AMergeWithoutTheItemServicePlaysTheTopMergeSoundAndTheAccent) {
  AudioService& audio = StartAudio();
  MergeResult merged(MergeResult::MergeState::Merged, nullptr, nullptr, MakeItem(2, "accent_xp_spawn"),
                     nullptr, nullptr);
  audio.PlayItemMergeSound(&merged);
  // The item is only tier 2, yet the top sound plays, as it does in the table below for a family
  // of size 0.
  EXPECT_EQ(TakePlaying(), (Sounds{"tile_merge_t21", "accent_xp_spawn"}));
  audio.PlayItemMergeSound(nullptr);
  MergeResult empty;
  audio.PlayItemMergeSound(&empty);
  // Covers both calls above: neither a null result nor a default one may start a sound.
  EXPECT_TRUE(TakePlaying().empty());
}

struct MergeCase {
  int tier;
  std::size_t familySize;
  Sound sound;
};

class AudioMergeSoundTable : public ::testing::TestWithParam<MergeCase> {};

// The expected values fit (tier + 1) / size * 21, rounded up and kept within 1 to 21. Tier 4 of 10
// gives 10.5 and so t11, tier 0 of 3 gives t07, and tier -3 of 10 is raised to t01. A family of
// size 0 gets t21 without a division.
TEST_P(AudioMergeSoundTable, TheMergeSoundFollowsTheTiersShareOfItsFamily) {
  EXPECT_EQ(AudioService::MergeSound(GetParam().tier, GetParam().familySize), GetParam().sound);
}

INSTANTIATE_TEST_SUITE_P(
    Tiers, AudioMergeSoundTable,
    ::testing::Values(MergeCase{4, 10, Sound::tile_merge_t11}, MergeCase{9, 10, Sound::tile_merge_t21},
                      MergeCase{0, 10, Sound::tile_merge_t03}, MergeCase{0, 3, Sound::tile_merge_t07},
                      MergeCase{0, 1, Sound::tile_merge_t21}, MergeCase{12, 10, Sound::tile_merge_t21},
                      MergeCase{-3, 10, Sound::tile_merge_t01}, MergeCase{0, 0, Sound::tile_merge_t21},
                      MergeCase{5, 0, Sound::tile_merge_t21}));

struct CounterCase {
  // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
  std::string name;
  std::vector<std::pair<int, int>> updates;  // consumables, completables
  Sounds heard;
};

// Needs both bases: the fixture to start the service and the interface for the parameter. The
// merge table calls a static function and does without the fixture.
class AudioMissionCounterTable : public testing::AudioServiceFixture,
                                 public ::testing::WithParamInterface<CounterCase> {};

TEST_P(AudioMissionCounterTable, RisingCountsPlayTheirRewardSounds) {
  AudioService& audio = StartAudio();
  Sounds heard;
  for (auto [consumables, completables] : GetParam().updates) {
    audio.UpdateConsumables(consumables, completables);
    for (const std::string& group : TakePlaying()) heard.push_back(group);
  }
  EXPECT_EQ(heard, GetParam().heard);
}

// The step follows the new count, not the rise, and stops at the third: from 2 to 7 plays t03
// once. A fall is silent but recorded, so 3, 1, 2 ends with t02.
INSTANTIATE_TEST_SUITE_P(
    Counters, AudioMissionCounterTable,
    ::testing::Values(
        CounterCase{"TheFirstUpdateOnlyRecords", {{5, 5}}, {}},
        CounterCase{"ZeroToOne", {{0, 0}, {1, 0}}, {"mus_reward_mission_t01"}},
        CounterCase{"TwoToThree", {{2, 0}, {3, 0}}, {"mus_reward_mission_t03"}},
        CounterCase{"ManyStayAtTheThird", {{2, 0}, {7, 0}}, {"mus_reward_mission_t03"}},
        CounterCase{"CompletablesComeFirst", {{0, 0}, {1, 1}}, {"mus_reward_mission_collectable"}},
        CounterCase{"FallingCountsAreSilent", {{3, 2}, {1, 1}, {2, 1}}, {"mus_reward_mission_t02"}}),
    [](const auto& info) { return info.param.name; });

// The counts 3 and 3 would be a rise from 1 and 0, but the reset makes them a first update. The
// next rise, to 4, is heard again.
TEST_F(AudioBoardSoundsTest, AfterAResetTheNextCounterUpdateOnlyRecords) {
  AudioService& audio = StartAudio();
  audio.UpdateConsumables(1, 0);
  audio.ResetConsumablesCounts();
  audio.UpdateConsumables(3, 3);
  EXPECT_TRUE(TakePlaying().empty());
  audio.UpdateConsumables(4, 3);
  EXPECT_EQ(TakePlaying(), Sounds{"mus_reward_mission_t03"});
}

}  // namespace
}  // namespace hollin
