// What a merge drops besides its result, and opening bubbles for gems or by a rewarded video, on the
// booted board with doubles for the grid's bonus modules, the ads, item pricing and analytics.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "economy/pricing/i_item_pricing_service.h"
#include "frame/scenes/spinner_scene_controller.h"
#include "merge_board/commands/bonus_trigger_command.h"
#include "merge_board/commands/break_bubble_command.h"
#include "merge_board/slot_views/slot_view_vfx_triggers.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/modules/abstract_trigger_module.h"
#include "merge_engine/modules/module_utilities.h"
#include "merge_engine/results/bubble_bonus_trigger_result.h"
#include "merge_engine/results/merge_result.h"
#include "merge_engine/results/regular_bonus_trigger_result.h"
#include "platform/async/task_completion_source.h"
#include "save/player_info/player_info_service.h"
#include "save/remote_config/i_remote_config_source.h"
#include "tests/app/board_fixture.h"
#include "ui/input/input_service.h"

namespace hollin {
namespace {

// Stands in for the ads. Which placements have a video is set by name, and the calls that come in
// are kept for the checks.
struct AdsDouble final : IRewardedVideoAvailabilityHook {
  std::set<std::string> available;
  std::vector<std::string> shown;
  std::vector<RewardedVideoStatus> failPopups;
  // Stays pending until the test sets a result, so the test decides when and how a video ends. All
  // calls of ShowRewarded share this one source, which makes it good for one video per test.
  platform::async::TaskCompletionSource<AdShowResult> video;
  AdAvailability GetRewardedAvailability(const std::string& placement) const override {
    return available.contains(placement) ? AdAvailability::Available : AdAvailability::NotAvailable;
  }
  platform::async::Task<AdShowResult> ShowRewarded(const std::string& placement) override {
    shown.push_back(placement);
    return video.task();
  }
  // The close callback is dropped, so nothing that hangs on the popup being closed will run in
  // these tests.
  void ShowRewardedVideoFailPopup(RewardedVideoStatus result, std::function<void()> /*onClose*/) override {
    failPopups.push_back(result);
  }
};

// Gives the same price for every item; an empty optional means that the item has no price, which
// differs from a price of 0.
struct PricingDouble final : IItemPricingService {
  std::optional<int> price;
  std::optional<int> GetBubbleBreakHcPrice(const MergeItem& /*item*/) const override { return price; }
};

// Turns each bubble event into one line of text, name first and then the parameters in the order
// they arrive, such as "itembubble itemid=wood_1 action=spawn". The expected strings therefore
// also fix the order of the parameters.
struct BubbleTracking final : ITrackingHook {
  std::vector<std::string> events;
  void TrackEvent(std::string_view name, const Parameters& parameters) override {
    // The booted game tracks other events too; leaving them out lets the tests compare the whole
    // list.
    if (name != "itembubble") return;
    std::string line(name);
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
    events.push_back(line);
  }
};

// The remote values a fresh install fetches.
struct RemoteValues final : IRemoteConfigSource {
  Values values;
  platform::async::Task<Values> FetchAndActivate(platform::async::CancellationToken) override {
    // The task is already complete, so the boot does not wait for these values.
    return platform::async::Task<Values>::FromResult(values);
  }
};

// A grid module that records that it was asked and, when it yields, spawns into a fixed slot.
class ModuleDouble final : public AbstractTriggerModule {
 public:
  enum class Kind { Bonus, Bubble, SpecialBubble };
  ModuleDouble(Kind kind, std::string name, bool yields, std::vector<std::string>& asked, MergeEngine& engine,
               InventorySlotPtr slot)
      : kind_(kind),
        name_(std::move(name)),
        yields_(yields),
        asked_(&asked),
        engine_(&engine),
        slot_(std::move(slot)) {}
  // Records the question before answering it, so a module that refuses is in the list as well. The
  // list shows who was asked and in which order, not what was spawned.
  bool IsApplicable(const MergeItemPtr& /*item*/) override {
    asked_->push_back(name_);
    return yields_;
  }
  // Ignores yields_, so a result comes back whenever this is called; refusing is left to
  // IsApplicable.
  std::shared_ptr<TriggerResult> Process(const MergeItemPtr& item) override {
    const int64_t end = ModuleUtilities::NowUnixSeconds() + 60;
    switch (kind_) {
      case Kind::Bonus:
        // Two units on purpose: the first has a slot, the second has none and must end up in the
        // item queue.
        return std::make_shared<RegularBonusTriggerResult>(
            *engine_, item, std::vector<ItemIdSlotPair>{{"wood_0", slot_}, {"wood_0", nullptr}});
      case Kind::Bubble:
        // A regular bubble holds the merged item's own template, so a merge into wood_1 gives a
        // wood_1 bubble, while the special one below holds gem_1 whatever was merged. The tests
        // tell the two apart by that.
        return std::make_shared<BubbleBonusTriggerResult>(
            *engine_, item, slot_, BubbleBonusTriggerResult::Bubble{item->TemplateId(), end});
      case Kind::SpecialBubble:
        return std::make_shared<SpecialBubbleBonusTriggerResult>(
            *engine_, item, slot_, BubbleBonusTriggerResult::Bubble{"gem_1", end, true, true});
    }
    return nullptr;
  }

 private:
  Kind kind_;
  std::string name_;
  bool yields_;
  // Points into the fixture, so the list has to outlive the module.
  std::vector<std::string>* asked_;
  MergeEngine* engine_;
  InventorySlotPtr slot_;
};

constexpr int MERGE_SLOT = 30;
constexpr int SPAWN_SLOT = 31;

class BubblesAfterMerges : public testing::BoardFixture {
 protected:
  void TearDown() override {
    // The hooks point at members of this fixture and must let go of them before those are
    // destroyed. One test has already reset two of the hooks by itself, so this also has to work
    // when a double is no longer set.
    Hook<ITrackingHook>::ResetIf(&tracking);
    Hook<IRewardedVideoAvailabilityHook>::ResetIf(&ads);
    Hook<IItemPricingService>::ResetIf(&pricing);
    BoardFixture::TearDown();
  }

  // The order matters. The remote source has to be in place before the boot fetches from it, while
  // the doubles go in after the boot, so that they are the ones in use when the test starts and
  // the boot's own events stay out of the tracking list.
  void BootWithSpecialKey(bool active) {
    auto remote = std::make_shared<RemoteValues>();
    remote->values = {{"activation_key_special_bubble", active ? "1" : "0"}};
    RemoteConfigService::SetSource(remote);
    BootToBoard();
    Hook<ITrackingHook>::Set(&tracking);
    Hook<IRewardedVideoAvailabilityHook>::Set(&ads);
    Hook<IItemPricingService>::Set(&pricing);
    Put(MERGE_SLOT, "");
    Put(SPAWN_SLOT, "");
  }

  // All three modules aim at the same spawn slot, so whichever spawns first takes it from the
  // others. The flags say which modules yield; the order in which they are asked is up to the
  // command under test.
  void InstallModules(bool bonus, bool regular, bool special) {
    MergeEngine& engine = Main().GetMergeEngine();
    using Kind = ModuleDouble::Kind;
    Main().SetBonusModules(
        std::make_unique<ModuleDouble>(Kind::Bonus, "bonus", bonus, asked, engine, SlotAt(SPAWN_SLOT)),
        std::make_unique<ModuleDouble>(Kind::Bubble, "regular", regular, asked, engine, SlotAt(SPAWN_SLOT)),
        std::make_unique<ModuleDouble>(Kind::SpecialBubble, "special", special, asked, engine,
                                       SlotAt(SPAWN_SLOT)));
  }

  // A merge into wood_1 at the merge slot, as the drag leaves it.
  std::shared_ptr<MergeResult> Merged() {
    // The item is really on the board, and the result refers to that same item and slot. The
    // remaining pointers stay null.
    MergeItemPtr result = Put(MERGE_SLOT, "wood_1");
    return std::make_shared<MergeResult>(MergeResult::MergeState::Merged, nullptr, nullptr, result, nullptr,
                                         SlotAt(MERGE_SLOT));
  }

  // Tells the item service directly that a high value video exists. This is separate from
  // ads.available, so a test can have a golden placement with a video and still no high value one.
  void SetHighValueVideo(bool available) {
    MergeItemService::Get().OnRewardedVideoAvailabilityChanged({available, 1.0});
  }

  MergeItemPtr PutBubble(int index, const std::string& templateId, bool special) {
    MergeItemPtr item = Put(index, templateId);
    auto& bubble = item->AddComponent<BubbleComponent>();
    // With 45 seconds left, the tracked times add up to round lives: 15 + 45 = 60 for a regular
    // bubble and 75 + 45 = 120 for a special one.
    bubble.timerEndTimestamp = ModuleUtilities::NowUnixSeconds() + 45;
    bubble.isSpecialBubble = special;
    return item;
  }

  std::vector<std::string> asked;
  BubbleTracking tracking;
  AdsDouble ads;
  PricingDouble pricing;
};

// All modules would yield and the special key is on, so an empty list of questions shows that the
// command turns these results away before it asks any module.
TEST_F(BubblesAfterMerges, OnlyAPlainMergeDropsAnything) {
  BootWithSpecialKey(true);
  InstallModules(true, true, true);
  MergeItemPtr transformer = Put(MERGE_SLOT, "wood_1");
  // The first result is a default one that describes no merge. The second has the state Merged but
  // comes from a transformer, so looking at the state alone would not be enough to refuse it.
  const std::shared_ptr<MergeResult> refused[] = {
      std::make_shared<MergeResult>(),
      std::make_shared<TransformerMergeResult>(
          MergeResult::MergeState::Merged, TransformerMergeResult::TransformerMergeState::Transformed,
          Main().GetMergeEngine(), nullptr, transformer, nullptr, SlotAt(MERGE_SLOT), -1),
  };
  for (const auto& result : refused) BonusTriggerCommand(result, SlotAt(MERGE_SLOT)).Execute();
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(At(SPAWN_SLOT), "-");
}

// Bonus items go first and a bubble takes what is left. The regular module is still asked and
// yields, but its bubble is meant for the slot that the first wood_0 has just filled, so it is
// dropped and not tracked. The special module is not asked, as its key is off.
TEST_F(BubblesAfterMerges, BonusItemsFillTheirSlotsAndTheQueueBeforeAnyBubble) {
  BootWithSpecialKey(false);
  InstallModules(true, true, false);
  // Taken before the command, since the booted board may already have items waiting.
  const int queued = Main().GetItemQueue().Count();
  BonusTriggerCommand(Merged(), SlotAt(MERGE_SLOT)).Execute();
  EXPECT_EQ(asked, (std::vector<std::string>{"bonus", "regular"}));
  EXPECT_EQ(At(SPAWN_SLOT), "wood_0");
  EXPECT_EQ(Main().GetItemQueue().Count(), queued + 1) << "a unit without a slot goes to the queue";
  EXPECT_FALSE(SlotAt(SPAWN_SLOT)->Item()->HasComponent<BubbleComponent>())
      << "the bubble found its slot taken by the bonus item";
  EXPECT_TRUE(tracking.events.empty());
}

// One row of the decision table for bubbles after a merge: first the conditions, then what must
// follow. The list of asked modules leaves out "bonus", which the test puts in front for every
// case.
struct StepCase {
  const char* name;
  bool key;
  bool tutorial;
  bool highValueVideo;
  bool specialYields;
  bool regularYields;
  std::vector<std::string> asked;
  // "-" none, else the bubble's type as tracked.
  const char* spawned;
  // Whether the time of the last special bubble is renewed. It is true when the special bubble
  // comes first by way of the high value video, and false when it comes last as a fallback.
  bool storesTimestamp;
};

// With the key on and no tutorial, a high value video puts the special module first, with the
// regular one as fallback; without that video the order is reversed. In the last two cases the
// special module would yield but is never asked, because the key is off or a tutorial runs, so
// nothing spawns.
const StepCase STEP_CASES[] = {
    {"SpecialFirstWithAHighValueVideo", true, false, true, true, true, {"special"}, "special", true},
    {"RegularWhenTheSpecialGivesNone",
     true,
     false,
     true,
     false,
     true,
     {"special", "regular"},
     "default",
     false},
    {"RegularWithoutAHighValueVideo", true, false, false, true, true, {"regular"}, "default", false},
    {"GemPoppingLastWithoutTimestamp",
     true,
     false,
     false,
     true,
     false,
     {"regular", "special"},
     "special",
     false},
    {"KeyOffRegularOnly", false, false, true, true, false, {"regular"}, "-", false},
    {"TutorialRegularOnly", true, true, true, true, false, {"regular"}, "-", false},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* out) {
  *out << c.name;
}

// Adds the case parameter to the board fixture. WithParamInterface is used because the fixture
// already brings the test base class.
class BubbleSteps : public BubblesAfterMerges, public ::testing::WithParamInterface<StepCase> {};

TEST_P(BubbleSteps, AtMostOneBubbleInTheDesignedOrder) {
  const StepCase& c = GetParam();
  BootWithSpecialKey(c.key);
  InstallTutorial();
  tutorial.running = c.tutorial;
  SetHighValueVideo(c.highValueVideo);
  ads.available = {"OpenItemBubble"};
  pricing.price = 10;
  InstallModules(false, c.regularYields, c.specialYields);
  // A value that no current clock can give, so a time left alone (still 7) is told apart from one
  // that was rewritten.
  PlayerInfoService::Get().SetData(SPECIAL_BUBBLE_LAST_SPAWN_KEY, int64_t{7});
  // Drops the sounds made so far, so that the check at the end sees those of the spawn.
  TakeSounds();

  BonusTriggerCommand(Merged(), SlotAt(MERGE_SLOT)).Execute();
  // The bonus module does not yield here but is still asked first, as it comes before any bubble.
  std::vector<std::string> expectedAsked{"bonus"};
  expectedAsked.insert(expectedAsked.end(), c.asked.begin(), c.asked.end());
  EXPECT_EQ(asked, expectedAsked);
  EXPECT_EQ(PlayerInfoService::Get().GetLong(SPECIAL_BUBBLE_LAST_SPAWN_KEY),
            c.storesTimestamp ? ModuleUtilities::NowUnixSeconds() : 7);
  // Has to return here: the checks below read the item in the spawn slot, and there is none.
  if (std::string(c.spawned) == "-") {
    EXPECT_EQ(At(SPAWN_SLOT), "-");
    EXPECT_TRUE(tracking.events.empty());
    return;
  }
  const bool special = std::string(c.spawned) == "special";
  // An ASSERT, because the next lines follow the item pointer. gem_1 comes from the special module
  // and wood_1 from the regular one.
  ASSERT_EQ(At(SPAWN_SLOT), special ? "gem_1" : "wood_1");
  EXPECT_EQ(SlotAt(SPAWN_SLOT)->Item()->GetComponent<BubbleComponent>()->IsSpecialBubble(), special);
  EXPECT_TRUE(ViewAt(SPAWN_SLOT).AnimateComponentsTransitions());
  // The regular limit is 10 gems, so the price fits; only the regular placement has a video.
  const std::string expected =
      special ? "itembubble itemid=gem_1 action=spawn adavailprice=True adavailsdk=False bubbletype=special"
              : "itembubble itemid=wood_1 action=spawn adavailprice=True adavailsdk=True bubbletype=default";
  EXPECT_EQ(tracking.events, (std::vector<std::string>{expected}));
  Step(2);
  const std::vector<std::string> sounds = TakeSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "tile_bubble_spawn"), sounds.end());
}

// The case name becomes the end of the test name, so names must be unique and hold letters and
// digits alone.
INSTANTIATE_TEST_SUITE_P(Steps, BubbleSteps, ::testing::ValuesIn(STEP_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// One attempt to open a bubble, by gems or by a video. The fields down to videoEnds set the scene;
// opens, events and popups are what must come of it. Exact lists are compared, so an empty one
// means that nothing may be tracked or shown.
struct OpenCase {
  const char* name;
  bool special;
  bool useCurrency;
  std::optional<int> price;
  std::set<std::string> available;
  bool highValueVideo;
  // None: no video may be shown.
  std::optional<RewardedVideoStatus> videoEnds;
  bool opens;
  std::vector<std::string> events;
  std::vector<RewardedVideoStatus> popups;
};

constexpr int BUBBLE_SLOT = 30;
// These strings and sets have to stay above OPEN_CASES, which copies them: globals that are set up
// at run time are initialised from top to bottom within a file.
const std::set<std::string> REGULAR_VIDEO{"OpenItemBubble"};
const std::set<std::string> GOLDEN_VIDEO{"OpenItemGoldenBubble"};
// Ends right before the amount, so a case adds its price: GEMS + "7 itemgained=..." gives
// "amountspent=7 itemgained=...".
const std::string GEMS = "itembubble itemid=wood_1 action=hcpaid timesecs=15 amountspent=";

// For gems, the price decides adavailprice: 7 and 0 are within the limit of 10 and give True, 12
// gives False but still opens the bubble. adavailsdk follows the placements that have a video. In
// NoVideoDoesNothing a video exists, but for the golden placement, which a regular bubble must not
// use.
const OpenCase OPEN_CASES[] = {
    {"GemsOpenAtOnce",
     false,
     true,
     7,
     {},
     false,
     std::nullopt,
     true,
     {GEMS + "7 itemgained=wood_1 adavailprice=True adavailsdk=False bubbletype=default"},
     {}},
    {"GemsAboveTheVideoLimit",
     false,
     true,
     12,
     REGULAR_VIDEO,
     false,
     std::nullopt,
     true,
     {GEMS + "12 itemgained=wood_1 adavailprice=False adavailsdk=True bubbletype=default"},
     {}},
    {"GemsInATutorialCostNothing",
     false,
     true,
     0,
     {},
     false,
     std::nullopt,
     true,
     {GEMS + "0 itemgained=wood_1 adavailprice=True adavailsdk=False bubbletype=default"},
     {}},
    {"GemsWithoutAPriceKeepItClosed", false, true, std::nullopt, {}, false, std::nullopt, false, {}, {}},
    {"NoVideoDoesNothing", false, false, 7, GOLDEN_VIDEO, true, std::nullopt, false, {}, {}},
    {"TheGoldenVideoNeedsAHighValueOne", true, false, 7, GOLDEN_VIDEO, false, std::nullopt, false, {}, {}},
    {"AFailedVideo",
     false,
     false,
     7,
     REGULAR_VIDEO,
     false,
     RewardedVideoStatus::Failed,
     false,
     {},
     {RewardedVideoStatus::Failed}},
    {"ASkippedVideo",
     false,
     false,
     7,
     REGULAR_VIDEO,
     false,
     RewardedVideoStatus::Skipped,
     false,
     {},
     {RewardedVideoStatus::Skipped}},
    {"ACompletedVideo",
     false,
     false,
     12,
     REGULAR_VIDEO,
     false,
     RewardedVideoStatus::Completed,
     true,
     {"itembubble itemid=wood_1 action=adshown timesecs=15 amountspent=0 itemgained=wood_1 adavailprice=True "
      "adavailsdk=True bubbletype=default"},
     {}},
    {"ACompletedGoldenVideo",
     true,
     false,
     12,
     GOLDEN_VIDEO,
     true,
     RewardedVideoStatus::Completed,
     true,
     {"itembubble itemid=gem_1 action=adshown timesecs=75 amountspent=0 itemgained=gem_1 adavailprice=True "
      "adavailsdk=True bubbletype=special"},
     {}},
};

void PrintTo(const OpenCase& c, std::ostream* out) {
  *out << c.name;
}

class OpeningBubbles : public BubblesAfterMerges, public ::testing::WithParamInterface<OpenCase> {};

// The checks before Step look at what Execute does at once, and those after it at the outcome.
TEST_P(OpeningBubbles, ByGemsOrByAVideo) {
  const OpenCase& c = GetParam();
  BootWithSpecialKey(true);
  SetHighValueVideo(c.highValueVideo);
  ads.available = c.available;
  pricing.price = c.price;
  MergeItemPtr item = PutBubble(BUBBLE_SLOT, c.special ? "gem_1" : "wood_1", c.special);
  TakeSounds();

  auto command = std::make_shared<BreakBubbleCommand>(SlotAt(BUBBLE_SLOT), c.useCurrency);
  // Runs up to its first wait before it returns. With a video that is the pending result, so the
  // test can look at the state in between.
  platform::async::Task<> run = command->Execute({});
  if (c.useCurrency && c.opens) {
    // The burst must be on the slot's view before any frame has passed.
    EXPECT_TRUE(ViewAt(BUBBLE_SLOT).GetSlotViewVfxTriggersManager().Has<BubbleBurstVfxTrigger>());
  }
  if (c.videoEnds) {
    // An ASSERT, as the lines below read the first entry.
    ASSERT_EQ(ads.shown.size(), 1u);
    EXPECT_EQ(ads.shown[0], c.special ? "OpenItemGoldenBubble" : "OpenItemBubble");
    // The mark and the spinner both belong to the time the video is open. The spinner has to go as
    // soon as the result arrives, with no frame in between.
    EXPECT_TRUE(item->GetComponent<BubbleComponent>()->IsManuallyOpening());
    EXPECT_EQ(SpinnerSceneController::Get()->Count(), 1);
    ads.video.TrySetResult({ads.shown[0], *c.videoEnds});
    EXPECT_EQ(SpinnerSceneController::Get()->Count(), 0);
  } else {
    EXPECT_TRUE(ads.shown.empty());
  }
  // A completed video opens after a second; board sounds last about that long.
  Step(c.videoEnds ? 66 : 2);
  EXPECT_TRUE(run.IsCompleted());
  EXPECT_EQ(item->HasComponent<BubbleComponent>(), !c.opens);
  // The mark keeps a bubble from expiring, so an attempt that fails must take it off again.
  if (!c.opens) {
    EXPECT_FALSE(item->GetComponent<BubbleComponent>()->IsManuallyOpening());
  }
  EXPECT_EQ(At(BUBBLE_SLOT), c.special ? "gem_1" : "wood_1") << "the item stays in its slot";
  EXPECT_EQ(tracking.events, c.events);
  EXPECT_EQ(ads.failPopups, c.popups);
  const std::vector<std::string> sounds = TakeSounds();
  // Compares two truth values: the pop has to sound when the bubble opens and must not when it
  // stays closed.
  EXPECT_EQ(std::find(sounds.begin(), sounds.end(), "tile_bubble_use_pop") != sounds.end(), c.opens);
}

INSTANTIATE_TEST_SUITE_P(Openings, OpeningBubbles, ::testing::ValuesIn(OPEN_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The command has to hold on to the item and not to the slot. Looking the slot up again after the
// wait would open the newcomer, for which no video was watched.
TEST_F(BubblesAfterMerges, AfterAVideoTheSameItemOpensOneSecondLaterWhereverItIs) {
  BootWithSpecialKey(true);
  ads.available = REGULAR_VIDEO;
  pricing.price = 5;
  MergeItemPtr watched = PutBubble(BUBBLE_SLOT, "wood_1", false);
  auto command = std::make_shared<BreakBubbleCommand>(SlotAt(BUBBLE_SLOT), false);
  platform::async::Task<> run = command->Execute({});
  ads.video.TrySetResult({"OpenItemBubble", RewardedVideoStatus::Completed});

  // Moved away during the wait, and another bubble took its old slot.
  Put(SPAWN_SLOT, "");
  // Emptied first, so the item is not in two slots at once.
  SlotAt(BUBBLE_SLOT)->SetItem(nullptr);
  SlotAt(SPAWN_SLOT)->SetItem(watched);
  MergeItemPtr newcomer = PutBubble(BUBBLE_SLOT, "wood_2", false);
  // 54 steps fall short of the one-second wait and the 64 reached below are past it, so the two
  // blocks of checks bracket the moment of opening.
  Step(54);
  EXPECT_TRUE(watched->HasComponent<BubbleComponent>());
  EXPECT_TRUE(watched->GetComponent<BubbleComponent>()->IsManuallyOpening()) << "it cannot expire meanwhile";
  // Input is held back during the wait and must be free again once the command is done.
  EXPECT_TRUE(InputService::Get().IsInputLocked());
  Step(10);
  EXPECT_TRUE(run.IsCompleted());
  EXPECT_FALSE(InputService::Get().IsInputLocked());
  EXPECT_FALSE(watched->HasComponent<BubbleComponent>());
  EXPECT_TRUE(newcomer->HasComponent<BubbleComponent>());
  // The bubble in the old slot must not pick up the mark from the command that started there.
  EXPECT_FALSE(newcomer->GetComponent<BubbleComponent>()->IsManuallyOpening());
}

// Cancelling has to undo what the wait set up: the input lock and the opening mark. The bubble
// itself stays closed although the video was watched to its end.
TEST_F(BubblesAfterMerges, ACancelledWaitClearsTheOpeningMark) {
  BootWithSpecialKey(true);
  ads.available = REGULAR_VIDEO;
  MergeItemPtr item = PutBubble(BUBBLE_SLOT, "wood_1", false);
  platform::async::CancellationTokenSource queue;
  auto command = std::make_shared<BreakBubbleCommand>(SlotAt(BUBBLE_SLOT), false);
  platform::async::Task<> run = command->Execute(queue.Token());
  ads.video.TrySetResult({"OpenItemBubble", RewardedVideoStatus::Completed});
  // About half of the wait, so the cancel arrives while the command is still pending. The lock
  // confirms that it is.
  Step(30);
  EXPECT_TRUE(InputService::Get().IsInputLocked());
  queue.Cancel();
  Step(2);
  EXPECT_TRUE(run.IsCompleted());
  EXPECT_FALSE(InputService::Get().IsInputLocked());
  // An ASSERT, because the component is read in the next line.
  ASSERT_TRUE(item->HasComponent<BubbleComponent>());
  EXPECT_FALSE(item->GetComponent<BubbleComponent>()->IsManuallyOpening());
}

// With neither hook set, both ways of opening must end quietly: the command completes, the bubble
// stays and nothing is tracked.
TEST_F(BubblesAfterMerges, UntilAdsAndPricingExistNoBubbleOpens) {
  BootWithSpecialKey(true);
  Hook<IRewardedVideoAvailabilityHook>::Reset();
  Hook<IItemPricingService>::Reset();
  SetHighValueVideo(true);
  MergeItemPtr item = PutBubble(BUBBLE_SLOT, "wood_1", false);
  // Both attempts use the same bubble, which works because neither may open it.
  for (bool useCurrency : {false, true}) {
    auto command = std::make_shared<BreakBubbleCommand>(SlotAt(BUBBLE_SLOT), useCurrency);
    platform::async::Task<> run = command->Execute({});
    // Longer than the one-second wait after a video, so a late opening would show up as well.
    Step(66);
    EXPECT_TRUE(run.IsCompleted());
  }
  EXPECT_TRUE(item->HasComponent<BubbleComponent>());
  EXPECT_TRUE(tracking.events.empty());
}

}  // namespace
}  // namespace hollin
