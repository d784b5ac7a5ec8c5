// The item service over a small set of configs: item descriptions and their fallbacks, family infos,
// cooldowns and skip costs, time locks, generator outputs and sources, and the high-value video flag.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/signals/signal_bus.h"
#include "liveops/gameplay_modifiers/gameplay_modifier_processed_signal.h"
#include "liveops/gameplay_modifiers/i_generator_modifiers_hook.h"
#include "merge_board/configs/skip_generator_cooldown_cost_configuration.h"
#include "merge_board/dynamic/dynamic_item_converter.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/merge_board_types.h"
#include "merge_board/properties/family_info_popup_options_custom_property.h"
#include "merge_engine/configs/bonus/special_bubble_configuration.h"
#include "merge_engine/configs/properties/reward_custom_property.h"
#include "merge_engine/cooldowns/action_cooldown.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "missions/i_mission_info_manager_hook.h"
#include "tests/merge_engine/merge_engine_fixtures.h"
#include "tests/support/game_services_fixture.h"
#include "ui/localization/i_localized_text_provider.h"
#include "ui/localization/loca_key_override_custom_property.h"

namespace hollin {
namespace {

using testing::MakeConfig;

// "[key]" for a plain text, "key(a,b)" for a format: the tests read which key and values were used.
class KeyEchoTexts final : public ILocalizedTextProvider {
 public:
  std::string GetLocalizedText(std::string_view key, const std::vector<std::string>& values) const override {
    if (values.empty()) return "[" + std::string(key) + "]";
    std::string text = std::string(key) + "(";
    // The parentheses make the conditional choose the separator first; the first value gets none.
    // Values may be echoes themselves, which gives nested texts such as
    // generic_merge_item([wood_1]).
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + values[i];
    return text + ")";
  }
};

class RunningTutorial final : public ITutorialHook {
 public:
  bool IsTutorialRunning() const override { return true; }
};

// Holds one listener under a fixed id. Removal with another id leaves it in place, so Listening()
// also checks that the service hands back the id it was given.
class ScriptedAds final : public IRewardedVideoAvailabilityHook {
 public:
  std::size_t AddAvailabilityListener(Listener listener) override {
    listener_ = std::move(listener);
    return 7;
  }
  void RemoveAvailabilityListener(std::size_t id) override {
    if (id == 7) listener_ = nullptr;
  }
  // Calls the listener directly, so one must be registered, which means the service has to be
  // initialized with this hook already set.
  void Report(bool available, double revenue) { listener_({available, revenue}); }
  bool Listening() const { return listener_ != nullptr; }

 private:
  Listener listener_;
};

// Tests edit the two lists directly. The edits reach the service when it asks the hook again,
// which lets a test tell cached answers from new ones.
class ScriptedModifiers final : public IGeneratorModifiersHook {
 public:
  std::vector<std::string> GeneratorSequenceModifierOverriddenGenerators() const override { return sequence; }
  std::vector<std::string> GeneratorBonusPropertyModifierOverriddenGenerators() const override {
    return bonus;
  }
  std::vector<std::string> sequence, bonus;
};

class ScriptedMissions final : public IMissionInfoManagerHook {
 public:
  const std::vector<const ItemMissionInfo*>& GetAllItemMissionInfos() const override {
    // Rebuilt on every call, since adding to `infos` may move its elements and leave older
    // pointers dangling.
    entries.clear();
    for (const ItemMissionInfo& info : infos) entries.push_back(&info);
    return entries;
  }
  std::vector<ItemMissionInfo> infos;
  // A member because the method returns a reference to it, and mutable because that method is
  // const.
  mutable std::vector<const ItemMissionInfo*> entries;
};

class MergeItemServiceTest : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    RegisterMergeBoardTypes();
    Hook<ILocalizedTextProvider>::Set(&texts_);
    // 12 gems per hour is one gem per 300 seconds; the skip costs expected below follow from this.
    skipCost_.baseCostPerHour = 12;
  }
  void TearDown() override {
    // Runs for tests that never called Init and for those that already disposed the service, so
    // Dispose has to accept both. It comes first, while the bus and the hooks are still set.
    service_.Dispose();
    Hook<ILocalizedTextProvider>::Reset();
    Hook<ITutorialHook>::Reset();
    Hook<IRewardedVideoAvailabilityHook>::Reset();
    Hook<IGeneratorModifiersHook>::Reset();
    Hook<IMissionInfoManagerHook>::Reset();
    GameServicesFixture::TearDown();
  }

  // The id is family and tier joined by an underscore. `configs_` owns the config and the registry
  // gets a raw pointer, so the returned reference stays usable as more are added. Tests also reach
  // configs by index, in the order of these calls.
  MergeItemConfig& Add(const std::string& family, int tier) {
    configs_.push_back(MakeConfig(family + "_" + std::to_string(tier), family, tier));
    registry_.items.push_back(configs_.back().get());
    return *configs_.back();
  }
  // May be called again on the same service, which is how a test brings in configs added later or
  // a new threshold.
  MergeItemService& Init(std::optional<float> highRevenueValue = std::nullopt,
                         std::shared_ptr<const DynamicItemDatabase> dynamicItems = nullptr) {
    MergeItemServiceContext context;
    context.dynamicItems = std::move(dynamicItems);
    context.registry = &registry_;
    context.skipCost = &skipCost_;
    context.signalBus = &bus_;
    // Ignores the key. Without a value it returns the fallback the service passes in, as if
    // nothing were set remotely. The value is captured by copy because the callback outlives this
    // call.
    context.remoteFloat = [highRevenueValue](std::string_view, float fallback) {
      return highRevenueValue.value_or(fallback);
    };
    service_.Init(std::move(context));
    return service_;
  }

  KeyEchoTexts texts_;
  SignalBus bus_;
  SkipGeneratorCooldownCostConfiguration skipCost_;
  std::vector<std::shared_ptr<MergeItemConfig>> configs_;
  MergeItemsRegistry registry_;
  MergeItemService service_;
};

// Expected texts are in the KeyEchoTexts form, so a case checks both the key chosen and the values
// filled in.
TEST_F(MergeItemServiceTest, DescribesEachKindOfItemWithItsFallbacks) {
  Add("wood", 0);
  Add("wood", 1);
  Add("wood", 2);
  Add("gap", 0);
  Add("gap", 2);  // tier 1 is missing: gap_0 has nothing to merge into
  Add("stone", 0).crossFamilyMergeId = "wood_0";
  // The item's own title key takes the place of the next tier's name: titled_0 reads
  // [fancy_title], not [titled_1].
  Add("titled", 0).AddCustomProperty<LocaKeyOverrideCustomProperty>().titleKeyOverride = "fancy_title";
  // Keeps titled_0 below the top tier, so it gets the merge text.
  Add("titled", 1);
  // A description override wins over the top-tier text that a lone tier would otherwise get.
  Add("described", 0).AddCustomProperty<LocaKeyOverrideCustomProperty>().descKeyOverride = "my_desc";
  for (int tier : {0, 1}) {
    auto& skip = Add("timeskip", tier);
    skip.boosterType = "timeskip";
    // Seconds held as text: 1800 shows as 30m and 3600 as 1h. Tier 1 is the highest, so it also
    // gets the max-rank key.
    skip.boosterValue = tier == 0 ? "1800" : "3600";
  }
  auto& energy = Add("energyboost", 0);
  energy.boosterType = "energyregenerationbooster";
  // The description shows the 600 seconds after the colon as 10m. With a single tier the booster
  // is at its max rank at once.
  energy.boosterValue = "2:600";
  auto& slot = Add("lockedslot", 0);
  // With isLockedInventorySlot left at its default, an item with requirements reads as a locked
  // slot; the transformer below clears the flag and gets its own text.
  slot.itemRequirements = {{"wood_2", 1}};
  auto& transformer = Add("transformer", 0);
  transformer.currencyRequirements = {{"SoftCurrency", 5}};
  transformer.isLockedInventorySlot = false;
  auto& infinite = Add("infinite", 0);
  infinite.consumableType = "InfiniteEnergy";
  // One hour and five seconds, shown as "1h 5s": the zero minutes are left out.
  infinite.consumableValue = 3605;
  for (int tier : {0, 1}) {
    auto& coin = Add("coin", tier);
    coin.consumableType = "SoftCurrency";
    coin.consumableValue = tier == 0 ? 1 : 3;
  }
  MergeItemService& service = Init();

  const std::vector<std::pair<std::string, std::string>> cases = {
      {"wood_0", "generic_merge_item([wood_1])"},
      {"wood_2", "[generic_merge_max_tier_reached]"},
      {"gap_0", "[generic_merge_max_tier_reached]"},
      {"stone_0", "generic_merge_item([wood_0])"},  // top tier with a cross-family id
      {"titled_0", "generic_merge_item([fancy_title])"},
      {"described_0", "[my_desc]"},
      {"timeskip_0", "booster_timeskip_description(30m,[timeskip_0])"},
      {"timeskip_1", "booster_timeskip_max_rank_description(1h,[timeskip_1])"},
      {"energyboost_0", "booster_energybooster_max_rank_description(10m,[energyboost_0])"},
      {"lockedslot_0", "[inventory_locked_slot_desc]"},
      {"transformer_0", "[transformer_generic_desc]"},
      {"infinite_0", "consumable_infinite_energy_description(1h 5s)"},
      {"coin_0", "generic_tap_collect_resources(1,[generic_softcurrency])"},
      {"coin_1", "generic_tap_collect_resources_max_tier_reached(3,[generic_softcurrency])"},
  };
  for (const auto& [id, expected] : cases) {
    EXPECT_EQ(service.GetItemDescription(*service.FindMergeItemConfigForTemplate(id)), expected) << id;
  }
}

TEST_F(MergeItemServiceTest, RunTimeConfigsComeFirstAndWinOverListedOnes) {
  Add("wood", 0);
  Add("wood", 1);
  DynamicItemDatabaseModel model;
  auto database = std::make_shared<DynamicItemDatabase>(model);
  database->Initialize(std::make_shared<DynamicItemConverter>());
  // wood_2 exists only in the run-time database, so it alone raises the family's top tier from 1
  // to 2.
  database->AddConfig(MakeConfig("wood_2", "wood", 2));
  // Same id as a listed config but with a consumable type, so the lookup shows which of the two it
  // found.
  auto replacement = MakeConfig("wood_1", "wood", 1);
  replacement->consumableType = "XP";
  database->AddConfig(replacement);
  MergeItemService& service = Init(std::nullopt, database);

  std::vector<std::string> ids;
  for (const auto& config : service.AllConfigs()) ids.push_back(config->id);
  // The duplicate wood_1 stays in the full list; run-time entries come first, and a lookup by id
  // takes theirs.
  EXPECT_EQ(ids, (std::vector<std::string>{"wood_2", "wood_1", "wood_0", "wood_1"}));
  EXPECT_EQ(service.FindMergeItemConfigForTemplate("wood_1")->consumableType, "XP");
  EXPECT_EQ(service.GetFamilyInfo("wood").MaxTier, 2);
  EXPECT_EQ(service.Create("wood_2")->Tier(), 2);
  // An unknown id gives null, not an error.
  EXPECT_EQ(service.FindConfigForTemplate("stone_0"), nullptr);
}

TEST_F(MergeItemServiceTest, FamilyInfoKnowsTopTierGeneratorsAndCrossFamily) {
  Add("chest", 0);
  Add("wood", 0);
  // Tiers 0 and 3 leave a gap on purpose: the top tier is the highest tier present, 3, while the
  // family has just two configs.
  Add("wood", 3).crossFamilyMergeId = "chest_0";
  auto& box = Add("box", 0);
  box.sequenceDefinition = "wood_0:1";
  box.AddCustomProperty<RewardCustomProperty>();
  // The same sequence as the box but without the reward property, so only this family counts as
  // having generators.
  Add("axe", 0).sequenceDefinition = "wood_0:1";
  Add("skip", 0).boosterType = "timeskip";
  Add("broken", 0).crossFamilyMergeId = "nowhere_9";
  MergeItemService& service = Init();

  const ItemFamilyInfo& wood = service.GetFamilyInfo("wood");
  EXPECT_EQ(wood.MaxTier, 3);
  EXPECT_EQ(wood.ItemConfigs.size(), 2u);
  EXPECT_EQ(wood.CrossMergeIntoFamily, "chest");
  // Indices follow the Add calls: 2 is wood_3 and 1 is wood_0. A cross-family merge does not stop
  // wood_3 from being the top tier.
  EXPECT_TRUE(service.IsItemTopTier(*configs_[2]));
  EXPECT_FALSE(service.IsItemTopTier(*configs_[1]));

  // A reward box with a sequence is some kind of generator, but the family has no generators.
  EXPECT_TRUE(box.IsAnyGenerator());
  EXPECT_FALSE(box.IsGenerator());
  EXPECT_FALSE(service.GetFamilyInfo("box").HasGenerators);
  EXPECT_TRUE(service.GetFamilyInfo("axe").HasGenerators);
  EXPECT_TRUE(service.GetFamilyInfo("skip").HasBoosters);
  // An unknown family gives an empty info with tier 0, so callers get a usable reference.
  EXPECT_EQ(service.GetFamilyInfo("nothing").MaxTier, 0);

  // An unknown cross-family id is logged and counts as none, instead of failing every lookup.
  testing::LogRecorder log;
  // The recorder was created after Init, so the message has to come from a lookup and not from the
  // setup.
  EXPECT_EQ(service.GetFamilyInfo("broken").CrossMergeIntoFamily, std::nullopt);
  EXPECT_TRUE(log.Mentions("nowhere_9"));
}

TEST_F(MergeItemServiceTest, CooldownsTimeLocksAndSkipCosts) {
  // Freezes time before any cooldown starts; the exact remaining seconds below depend on it.
  testing::FakeClockScope clock;
  auto& plain = Add("plain", 0);
  plain.sequenceDefinition = "plain_0:1";
  auto& both = Add("both", 0);
  both.sequenceDefinition = "plain_0:1";
  both.cooldownDefinition = "[1:600:0]";
  both.autoGeneratorSequenceDefinition = "plain_0:1";
  both.autoGeneratorCooldownDefinition = "[1:3600:0]";
  auto& chest = Add("chest", 0);
  chest.timeLockDuration = 120;
  MergeItemService& service = Init();

  MergeItemPtr noCooldown = service.Create("plain_0");
  noCooldown->AddComponent<GeneratorComponent>();
  // A cooldown time is the seconds left, then the full length. With no cooldown defined the length
  // is -1 and nothing is left.
  EXPECT_EQ(service.GetGeneratorCooldownTime(*noCooldown), (CooldownTime{0, -1}));
  EXPECT_EQ(service.GetGenericCooldownTime(*noCooldown), (CooldownTime{0, -1}));

  ActionCooldown tap, automatic;
  tap.Initialize(both.cooldownDefinition);
  automatic.Initialize(both.autoGeneratorCooldownDefinition);
  const int64_t now = clock->GetTime().ToUnixTimeSeconds();
  MergeItemPtr generator = service.Create("both_0");
  auto& tapComponent = generator->AddComponent<GeneratorComponent>();
  // The automatic cooldown starts at `now` and lasts 3600 seconds, so after the 100-second step
  // 3500 remain.
  generator->AddComponent<AutoGeneratorComponent>().cooldownData =
      automatic.Activate(automatic.Begin(now), now);
  clock->AdvanceSeconds(100);
  // The tap side is ready, so the generic time is the automatic generator's.
  EXPECT_EQ(service.GetGenericCooldownTime(*generator), (CooldownTime{3500, 3600}));
  EXPECT_EQ(service.GetAutoGeneratorCooldownSkipCost(*generator), 12);  // 3500 s at 12 gems per hour
  // Started at the clock's present time, so all 600 seconds remain. The tap cooldown then becomes
  // the generic one although the automatic one still has 3500 to go.
  tapComponent.cooldownData = tap.Activate(tap.Begin(now + 100), now + 100);
  EXPECT_EQ(service.GetGenericCooldownTime(*generator), (CooldownTime{600, 600}));
  // 600 seconds at 12 gems per hour is exactly 2, with nothing to round.
  EXPECT_EQ(service.GetGeneratorCooldownSkipCost(*generator), 2);

  MergeItemPtr locked = service.Create("chest_0");
  // The config has a lock duration, but the item has no lock component yet, so it reports no lock
  // and length -1.
  EXPECT_EQ(service.GetTimeLockInfo(*locked), (TimeLockInfo{false, false, 0, -1}));
  // The start time is in milliseconds while the duration is in seconds. Twenty seconds later 100
  // of the 120 remain.
  locked->AddComponent<TimeLockComponent>().StartUnlocking(clock->GetTime().ToUnixTimeMilliseconds(), 120);
  clock->AdvanceSeconds(20);
  EXPECT_EQ(service.GetTimeLockInfo(*locked), (TimeLockInfo{true, true, 100, 120}));

  EXPECT_EQ(MergeItemService::GetPrice(*service.Create("chest_0")), 1);
  Add("chest", 5);
  // chest_5 was added after the first Init, so the service is set up again before it creates one.
  Init();
  // The price doubles per tier: tier 0 costs 1 and tier 5 costs 32.
  EXPECT_EQ(MergeItemService::GetPrice(*service.Create("chest_5")), 32);
}

TEST_F(MergeItemServiceTest, SkipCostRoundsUpNeverBelowOneAndIsFreeInATutorial) {
  // One gem covers 300 seconds and a started block counts in full: 301 seconds cost 2 and 3601
  // cost 13. Zero seconds still cost 1.
  const std::vector<std::pair<int64_t, int>> cases = {{0, 1},   {1, 1},     {300, 1},
                                                      {301, 2}, {3600, 12}, {3601, 13}};
  for (const auto& [seconds, gems] : cases)
    EXPECT_EQ(skipCost_.GetGeneratorSkipCost(seconds), gems) << seconds;
  RunningTutorial tutorial;
  Hook<ITutorialHook>::Set(&tutorial);
  // The same 3600 seconds cost 12 above. A tutorial overrides the minimum of one as well.
  EXPECT_EQ(skipCost_.GetGeneratorSkipCost(3600), 0);
}

TEST_F(MergeItemServiceTest, GeneratorOutputsAndTheSourcesOfAFamily) {
  Add("wood", 0);
  Add("wood", 1);
  Add("coin", 0);
  Add("axe", 0).sequenceDefinition = "(wood_0:2,ghost_0:1,wood_1:1):1";
  // An automatic sequence makes an item a source just as a tapped one does.
  Add("tree", 0).autoGeneratorSequenceDefinition = "wood_1:1";
  Add("hidden", 0).sequenceDefinition = "wood_0:1";
  configs_.back()->AddCustomProperty<FamilyInfoPopupOptionsCustomProperty>().dontDisplayAsItemSource = true;
  // Yields wood, yet is not listed as a source: the reward property keeps its family from having
  // generators.
  auto& box = Add("box", 0);
  box.sequenceDefinition = "wood_0:1";
  box.AddCustomProperty<RewardCustomProperty>();
  Add("mint", 0).sequenceDefinition = "coin_0:1";
  ScriptedModifiers modifiers;
  // Set before Init, since the first override check below expects it without any signal.
  modifiers.bonus = {"mint_0"};
  Hook<IGeneratorModifiersHook>::Set(&modifiers);
  ScriptedMissions missions;
  Hook<IMissionInfoManagerHook>::Set(&missions);
  MergeItemService& service = Init();

  MergeItemPtr axe = service.Create("axe_0");
  axe->AddComponent<GeneratorComponent>();
  std::vector<std::string> outputs;
  for (const auto& config : service.GetGeneratorSequenceInfos(*axe)) outputs.push_back(config->id);
  EXPECT_EQ(outputs, (std::vector<std::string>{"wood_0", "wood_1"}));  // ghost_0 names no config

  std::vector<std::string> sources;
  for (const auto& config : service.GetSourcesForFamily("wood")) sources.push_back(config->id);
  // Sources come in the order the configs were added. The hidden item, the reward box and the
  // coin-only mint are left out.
  EXPECT_EQ(sources, (std::vector<std::string>{"axe_0", "tree_0"}));
  EXPECT_TRUE(service.GetSourcesForFamily("gem").empty());

  EXPECT_TRUE(service.IsGeneratorOverridden("mint_0"));
  EXPECT_FALSE(service.IsGeneratorOverridden("axe_0"));
  // Changing the lists has no effect by itself; the service keeps its old answer until the right
  // signal arrives.
  modifiers.bonus.clear();
  modifiers.sequence = {"axe_0"};
  // A signal for another modifier type must not refresh the overrides, so mint_0 still counts.
  bus_.Fire(GameplayModifierProcessedSignal{"SomeOtherModifier"});
  EXPECT_TRUE(service.IsGeneratorOverridden("mint_0"));
  bus_.Fire(GameplayModifierProcessedSignal{GENERATOR_SEQUENCE_MODIFIER_TYPE});
  EXPECT_FALSE(service.IsGeneratorOverridden("mint_0"));
  EXPECT_TRUE(service.IsGeneratorOverridden("axe_0"));
  // The modifier changed the sequence in place: the cached outputs are read again.
  configs_[3]->sequenceDefinition = "coin_0:1";
  // No signal follows the edit, so this call alone has to show the new sequence: one output where
  // there were two. The assert guards the front() below.
  ASSERT_EQ(service.GetGeneratorSequenceInfos(*axe).size(), 1u);
  EXPECT_EQ(service.GetGeneratorSequenceInfos(*axe).front()->id, "coin_0");

  EXPECT_FALSE(service.IsGeneratorUsedForAnyActiveMission(*axe));
  ItemMissionInfo wantsCoins;
  // A non-owning handle, as `configs_` already owns coin_0. The axe yields coins since the edit,
  // so it now serves this mission.
  wantsCoins.ItemConfig = NonOwningConfig(configs_[2].get());
  missions.infos.push_back(wantsCoins);
  EXPECT_TRUE(service.IsGeneratorUsedForAnyActiveMission(*axe));
  // The mission wants coin_0 itself, but a wanted item that generates nothing is not a useful
  // generator.
  EXPECT_FALSE(service.IsGeneratorUsedForAnyActiveMission(*service.Create("coin_0")));
}

TEST_F(MergeItemServiceTest, HighValueVideoFlagFollowsAvailabilityAndRevenue) {
  Add("coin", 0);
  struct Case {
    std::optional<float> threshold;
    bool available;
    double revenue;
    bool expected;
  };
  // With a threshold of 0.05, revenue of 0.04 falls short and 0.06 passes. An unavailable video
  // gives false however high its revenue.
  const std::vector<Case> cases = {
      {std::nullopt, true, 0.0, true},  // no remote value: any available video counts
      {std::nullopt, false, 9.0, false}, {0.05f, true, 0.04, false},
      {0.05f, true, 0.06, true},         {0.05f, false, 1.0, false},
  };
  for (const Case& c : cases) {
    // Created and hooked before Init so the service registers with this object; Dispose below lets
    // go of it before the case ends.
    ScriptedAds ads;
    Hook<IRewardedVideoAvailabilityHook>::Set(&ads);
    MergeItemService& service = Init(c.threshold);
    ads.Report(c.available, c.revenue);
    EXPECT_EQ(service.HighValueRewardedAdAvailable(), c.expected) << c.available << " " << c.revenue;
    // The special bubble reads the same answer.
    EXPECT_EQ(SpecialBubbleConfiguration{}.HighRevenueRvAvailable(), c.expected);
    service.Dispose();
    EXPECT_FALSE(ads.Listening());
    // Checked in every case, so the bubble's answer must fall back to false even where it was true
    // before Dispose.
    EXPECT_FALSE(SpecialBubbleConfiguration{}.HighRevenueRvAvailable());
  }
}

}  // namespace
}  // namespace hollin
