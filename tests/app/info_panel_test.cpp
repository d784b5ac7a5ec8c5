// The board's bottom info panel in the booted game with the real content: what it shows for each kind
// of selection, when it refreshes, the item titles and the glow of the item-info button.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "liveops/i_milestone_info_panel_hook.h"
#include "merge_board/info_panel/action_button.h"
#include "merge_board/info_panel/action_tool_view.h"
#include "merge_board/info_panel/consumable_charged_generator_info_panel_view.h"
#include "merge_board/info_panel/refresh_merge_item_info_command.h"
#include "merge_board/tiers/merge_item_tier_service.h"
#include "merge_engine/configs/merge_items_registry.h"
#include "merge_engine/items/components/blocked_component.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/items/components/transformer_component.h"
#include "missions/i_items_and_missions_changes_hook.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/game_object.h"
#include "tests/app/board_fixture.h"
#include "tests/merge_engine/merge_engine_fixtures.h"
#include "ui/localization/loca_key_override_custom_property.h"
#include "ui/localization/localization_service.h"

#ifdef HOLLIN_HAS_DESKTOP
#include "platform/desktop/desktop_window.h"
#endif

namespace hollin {
namespace {

// Declares chosen items to be milestone items and counts how often their panel is set up. While
// such an item is selected, each refresh adds one, which makes the count a refresh counter.
struct MilestoneDouble final : IMilestoneInfoPanelHook {
  std::set<std::string> milestoneIds;
  int configured = 0;
  bool IsMilestoneItem(const IItemConfig& config) const override {
    // Looked up on each call, so a test can change the ids in the middle and the next choice of
    // panel follows.
    return milestoneIds.contains(config.TemplateId());
  }
  void Configure(platform::GameObject& /*panel*/, const MergeItemPtr& /*item*/) override { ++configured; }
};

// Keeps the listener it is given, so a test can report a change of availability by calling it. It
// has room for one listener: a later one replaces the first, and removal ignores the id.
struct AdsDouble final : IRewardedVideoAvailabilityHook {
  Listener listener;
  std::size_t AddAvailabilityListener(Listener added) override {
    listener = std::move(added);
    return 1;
  }
  void RemoveAvailabilityListener(std::size_t /*id*/) override { listener = nullptr; }
};

// The HUD hands availability changes to the board's queued refresh.
struct ForwardingHud final : IBoardHudHook {
  void RefreshMergeItemInfo() override { QueueMergeItemInfoRefresh(); }
};

// Not a slot: Select turns it into a null selection, and it must not reach SlotAt or ViewAt.
constexpr int NOTHING = -1;
// Slots of the booted board. Tests name them by what the content lays there; EMPTY is free until a
// test puts something in.
constexpr int GRILL = 2;
constexpr int LOCKED_SLOT = 5;
constexpr int TIME_LOCKED_CHEST = 6;
constexpr int WOOD_2 = 11;
constexpr int WOOD_3 = 27;
constexpr int BUBBLED_WOOD = 25;
constexpr int EMPTY = 30;
constexpr int BLOCKED_WOOD = 41;

// Boots the board with the milestone and video doubles in place. Tests either select directly
// through Select or tap, signal and step to go through the game's own paths.
class InfoPanel : public testing::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    Hook<IMilestoneInfoPanelHook>::Set(&milestones);
    // Hooked before booting, so that the board finds this double when it registers its
    // availability listener.
    Hook<IRewardedVideoAvailabilityHook>::Set(&ads);
    BootToBoard();
    Main().GetMergeEngine().SeedRandom(1);
  }
  void TearDown() override {
    // Both doubles are members of this fixture, so the hooks let go of them before they are
    // destroyed.
    Hook<IMilestoneInfoPanelHook>::Reset();
    Hook<IRewardedVideoAvailabilityHook>::Reset();
    BoardFixture::TearDown();
  }

  ActionToolView& Panel() const { return *Board().View()->actionToolView; }
  bool InfoButtonShown() const { return Board().View()->infoButtonContainer->activeSelf(); }
  // Refreshes at once, so panel state can be read without stepping. NOTHING clears the selection.
  void Select(int index) {
    Board().SetSelectedMergeSlotView(index == NOTHING ? nullptr : &ViewAt(index));
    RefreshMergeItemInfoCommand().Execute();
  }

  MilestoneDouble milestones;
  AdsDouble ads;
};

// Checks each kind of selection twice: the state the panel ends up in, and the branch ChoosePanel
// returns for the item. Several branches share the RegularItem state, so the state alone would not
// tell a bubble from a time lock.
TEST_F(InfoPanel, TheSelectionPicksThePanel) {
  using State = ActionToolView::State;
  // wood_3 becomes a milestone item for the table, while wood_2 stays a plain one for the last
  // case.
  milestones.milestoneIds = {"wood_3"};
  // The content's own bubble there ran out and burst at the first draw.
  PutInBubble(BUBBLED_WOOD, "wood_2", 60);
  // The board reveals the content's blocked wood when it opens; blocked again for this case.
  SlotAt(BLOCKED_WOOD)->Item()->AddComponent<BlockedComponent>();

  struct Case {
    const char* name;
    int slot;
    State state;
    // Empty where the panel shows its empty state. That covers a blocked item too, which is on the
    // board but treated like an empty slot.
    std::optional<MergeItemInfoPanel> branch;
  };
  const std::vector<Case> cases = {
      {"nothing selected", NOTHING, State::EmptySlot, {}},
      {"an empty slot", EMPTY, State::EmptySlot, {}},
      {"a blocked item", BLOCKED_WOOD, State::EmptySlot, {}},
      {"a milestone item", WOOD_3, State::MilestoneActivityGenerator,
       MergeItemInfoPanel::MilestoneActivityGenerator},
      {"the grill", GRILL, State::ConsumableChargedGenerator, MergeItemInfoPanel::ConsumableChargedGenerator},
      {"a bubble", BUBBLED_WOOD, State::RegularItem, MergeItemInfoPanel::ItemInBubble},
      {"a time-locked chest", TIME_LOCKED_CHEST, State::RegularItem, MergeItemInfoPanel::TimeLockedItem},
      {"lockedslot_0", LOCKED_SLOT, State::RegularItem, MergeItemInfoPanel::Transformer},
      {"a plain wood item", WOOD_2, State::RegularItem, MergeItemInfoPanel::RegularItem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Select(c.slot);
    EXPECT_EQ(Panel().CurrentState(), c.state);
    // The info button goes with the branch: it is shown for every case that has one and hidden for
    // the rest.
    EXPECT_EQ(InfoButtonShown(), c.branch.has_value());
    // Without this test the cases with no selection or an empty slot would dereference an item
    // that is not there.
    if (c.branch) {
      EXPECT_EQ(RefreshMergeItemInfoCommand::ChoosePanel(*SlotAt(c.slot)->Item()), *c.branch);
    }
  }

  // Milestone first, then the grill's property, both before the bubble, time-lock and transformer
  // tests, and a bubble before a time lock.
  milestones.milestoneIds = {"grill_0", "chest_0"};
  // The same grill gave ConsumableChargedGenerator in the table; now that its id is listed, the
  // milestone wins.
  EXPECT_EQ(RefreshMergeItemInfoCommand::ChoosePanel(*SlotAt(GRILL)->Item()),
            MergeItemInfoPanel::MilestoneActivityGenerator);
  // Built by hand with the id chest_1, which is not among the milestone ids, so the milestone rule
  // cannot decide the result.
  MergeItem bubbledChest(testing::MakeConfig("chest_1", "chest", 1));
  // The lock is added before the bubble, so the bubble cannot win by merely being the first
  // component.
  bubbledChest.AddComponent<TimeLockComponent>();
  bubbledChest.AddComponent<BubbleComponent>();
  EXPECT_EQ(RefreshMergeItemInfoCommand::ChoosePanel(bubbledChest), MergeItemInfoPanel::ItemInBubble);
  bubbledChest.AddComponent<TransformerComponent>();
  EXPECT_EQ(RefreshMergeItemInfoCommand::ChoosePanel(bubbledChest), MergeItemInfoPanel::ItemInBubble);
}

// Uses taps and frames instead of Select, so the way from a touch to the refreshed panel is
// covered as well.
TEST_F(InfoPanel, SelectedItemsShowTheirTitleAndDescriptionOrTheGrillsProgress) {
  Tap(WOOD_2);
  Step(3);
  const MergeItemInfoLabels labels = RefreshMergeItemInfoCommand::GetItemInfoLabels(*SlotAt(WOOD_2)->Item());
  // Tiers count from 0 and levels from 1, so wood_2 reads Lv. 3.
  EXPECT_EQ(Panel().TitleText(), "Branch <nobr><size=90%>(Lv. 3)</size></nobr>");
  EXPECT_EQ(Panel().DescriptionText(), labels.description);
  // Without this the comparison above would also hold for two empty descriptions.
  EXPECT_FALSE(labels.description.empty());
  EXPECT_NE(Panel().label->text().find("Branch"), std::string::npos);

  Tap(GRILL);
  Step(3);
  EXPECT_EQ(Panel().CurrentState(), ActionToolView::State::ConsumableChargedGenerator);
  // The grill fills its own view, with a progress bar and a name, in place of the title and
  // description.
  EXPECT_EQ(Panel().consumableChargedGeneratorView->progressBarLabel->text(), "0/2");
  EXPECT_EQ(Panel().consumableChargedGeneratorView->nameLabel->text(), "Grill");
}

// Makes the selected wood a milestone item, so that the count of Configure calls shows how often
// the panel was refreshed.
TEST_F(InfoPanel, RefreshesOncePerFrameAfterBoardChangesAndOncePerAvailabilityChange) {
  milestones.milestoneIds = {"wood_2"};
  Select(WOOD_2);
  // Select has refreshed once already; the count starts over from here.
  milestones.configured = 0;

  // Two board changes in one frame refresh the panel once.
  SignalBus& bus = SignalBusService::Get().SignalBus();
  bus.Fire(MergeGridUpdatedCumulativeSignal{InventoryService::Get().GetMainMergeGrid()});
  bus.Fire(MergeGridUpdatedCumulativeSignal{InventoryService::Get().GetMainMergeGrid()});
  // Checked before any step: the first signal refreshes at once, and the second in the same frame
  // adds nothing.
  EXPECT_EQ(milestones.configured, 1);
  // A new frame lets the next signal refresh again, taking the count from 1 to 2.
  Step();
  bus.Fire(MergeGridUpdatedCumulativeSignal{InventoryService::Get().GetMainMergeGrid()});
  EXPECT_EQ(milestones.configured, 2);

  // Without the missions' handler the board still refreshes its panel after its changes.
  IItemsAndMissionsChangesHook* missions = &Hook<IItemsAndMissionsChangesHook>::Get();
  Hook<IItemsAndMissionsChangesHook>::Reset();
  // Steps on first, since a signal in the frame already refreshed would not count.
  Step();
  bus.Fire(MergeGridUpdatedCumulativeSignal{InventoryService::Get().GetMainMergeGrid()});
  // Put back before the check and the steps below, so that the rest runs with the handler again.
  Hook<IItemsAndMissionsChangesHook>::Set(missions);
  EXPECT_EQ(milestones.configured, 3);

  ForwardingHud forwarding;
  Hook<IBoardHudHook>::Set(&forwarding);
  ASSERT_TRUE(ads.listener) << "the board listens for availability changes";
  // The change is queued through the HUD hook and not carried out at once, so the count is read
  // after a step.
  ads.listener(RewardedVideoAvailability{true, 0.5});
  Step();
  EXPECT_EQ(milestones.configured, 4);
  // Losing the video refreshes as well, because an offered video has to disappear from the panel.
  ads.listener(RewardedVideoAvailability{false, 0});
  Step();
  EXPECT_EQ(milestones.configured, 5);
  // The forwarding HUD is a local object, so the fixture's own goes back in before it leaves
  // scope.
  Hook<IBoardHudHook>::Set(&hud);
}

// Titles are asked for directly, without selecting, with the item and its config passed in
// separately.
TEST_F(InfoPanel, TitlesFollowOverridesConsumablesTransformersAndTiers) {
  using Command = RefreshMergeItemInfoCommand;
  MergeItemService& items = MergeItemService::Get();
  // Takes the config from the registry by the item's template id, as the board's items come from
  // the content.
  const auto titleOf = [&](const MergeItemPtr& item) {
    return Command::GetItemTitle(*item, *items.FindMergeItemConfigForTemplate(item->TemplateId()));
  };
  auto overridden = testing::MakeConfig("wood_2", "wood", 2);
  auto overrides = std::make_shared<LocaKeyOverrideCustomProperty>();
  // Borrows the name of chili_1 while the config stays wood at tier 2, so the title changes but
  // the level does not.
  overrides->titleKeyOverride = "chili_1";
  overridden->customItemProperties.push_back(overrides);
  MergeItem overriddenItem(overridden);

  // The name comes from the override and Lv. 3 from the wood's own tier 2.
  EXPECT_EQ(Command::GetItemTitle(overriddenItem, *overridden),
            "Bunch of Chilies <nobr><size=90%>(Lv. 3)</size></nobr>");
  EXPECT_EQ(titleOf(SlotAt(3)->Item()), "Chili <nobr><size=90%>(Lv. 1)</size></nobr>") << "a consumable";
  EXPECT_EQ(titleOf(SlotAt(21)->Item()), "Coins <nobr><size=90%>(Lv. 1)</size></nobr>")
      << "the consumable type in lower case";
  EXPECT_EQ(titleOf(SlotAt(LOCKED_SLOT)->Item()), "Locked Slot") << "a transformer has no tier note";
  EXPECT_EQ(titleOf(SlotAt(WOOD_3)->Item()), "Log <nobr><size=90%>(Lv. 4)</size></nobr>");
}

// What of the label's laid-out text lies outside its rectangle, or its buttons; empty when nothing does.
std::string Overflow(const ActionToolView& panel) {
  const platform::ui::Text& label = *panel.label;
  const platform::ui::RectTransform& rect = platform::ui::RectOf(label);
  const platform::ui::TextInfo& info = label.textInfo();
  // Problems are added up rather than stopping at the first, so one failure message tells all that
  // is wrong with an item.
  std::string out;
  if (info.width > rect.rect().width) out += " wider than the label";
  if (info.height > rect.rect().height) out += " taller than the label";
  // A word too long for the line may be broken and then fit by width and height, so the break is
  // tested by itself.
  if (info.splitWord) out += " a word broken inside";
  for (const platform::ui::TextLine& line : info.lines) {
    // A glyph rising above its line's height is cut at the top, even if the whole text is no
    // taller than the label.
    if (line.ascent > line.height) out += " a line's top cut";
  }
  std::array<platform::Vector3, 4> labelCorners;
  std::array<platform::Vector3, 4> buttonCorners;
  // World corners put the label and the buttons, which have different parents, into one space.
  rect.GetWorldCorners(labelCorners);
  const platform::ui::RectTransform& buttons = *panel.buttonsContainer;
  for (int i = 0; i < buttons.childCount(); ++i) {
    const auto* button = platform::ui::AsRectTransform(buttons.GetChild(i));
    // Inactive children take no part in what the player sees and are passed over.
    if (button == nullptr || !button->gameObject().activeSelf()) continue;
    button->GetWorldCorners(buttonCorners);
    // Corner 2 is at the top right and corner 0 at the bottom left, so this compares the label's
    // right edge with the button's left one.
    if (labelCorners[2].x > buttonCorners[0].x) out += " over a button";
    // The button's own texts ("Wegwerfen", "Überspringen") fit it whole.
    if (const auto* action = button->gameObject().GetComponent<ActionButton>()) {
      for (const platform::ui::Text* text : {action->buttonLabel.get(), action->buttonTitle.get()}) {
        // A button may lack one of the two texts.
        if (text == nullptr) continue;
        const platform::ui::TextInfo& shown = text->textInfo();
        if (shown.splitWord || shown.height > platform::ui::RectOf(*text).rect().height)
          out += " the button's \"" + text->text() + "\" does not fit";
      }
    }
  }
  return out;
}

// Every item of the content, in every language the game ships, selected on the board: its title, level
// note and description stay inside the label and left of the buttons, whose texts fit them whole. Where the
// machine can open an offscreen window the texts are measured in its fonts at the window's scale, as a player
// sees them.
TEST_F(InfoPanel, EveryItemTitleInEveryLanguageStaysInsideTheLabel) {
  std::string metrics = "the fixed metric";
#ifdef HOLLIN_HAS_DESKTOP
  // Declared outside the try block, so that the window and its fonts last through all the
  // measuring below.
  std::unique_ptr<platform::desktop::DesktopWindow> window;
  try {
    window = std::make_unique<platform::desktop::DesktopWindow>(
        platform::desktop::WindowOptions{.scale = platform::desktop::DEFAULT_SCALE, .offscreen = true});
    metrics = "the window's fonts";
  } catch (const std::runtime_error& error) {
    // Without a window the test is not skipped; it goes on with the fixed metric, and the line
    // printed below tells which one was used.
    std::cout << "No offscreen window here (" << error.what() << ")\n";
  }
#endif
  std::cout << "Titles measured in " << metrics << "\n";
  const auto* registry = platform::ConfigsCollection::Get().GetConfig<MergeItemsRegistry>();
  ASSERT_NE(registry, nullptr);
  // Items that show another panel are collected and compared at the end, so none can escape the
  // measuring unnoticed.
  std::set<std::string> progressPanels;
  for (const Languages language : {Languages::English, Languages::German}) {
    SCOPED_TRACE(platform::EnumName(language));
    // Set before the items are selected, because the refresh builds the texts in the current
    // language.
    LocalizationService::Get().SetLanguage(language);
    for (const ItemConfigPtr& config : registry->GetItems()) {
      SCOPED_TRACE(config->TemplateId());
      // Each item takes the place of the one before in the same slot, so all are measured in the
      // same panel.
      Put(EMPTY, config->TemplateId());
      Select(EMPTY);
      if (Panel().CurrentState() != ActionToolView::State::RegularItem) {
        progressPanels.insert(config->TemplateId());
        continue;
      }
      // An EXPECT, so one run reports all titles that do not fit, with the label's text in the
      // message.
      EXPECT_EQ(Overflow(Panel()), "") << Panel().label->text();
    }
  }
  // The grills show their progress instead of a title.
  EXPECT_EQ(progressPanels, (std::set<std::string>{"grill_0", "grill_1"}));
}

// Walks the wood family from waiting discovery rewards, through all of them collected, to a due
// and then paid completion reward. The steps build on each other, so their order matters.
TEST_F(InfoPanel, InfoButtonGlowsWhileTheFamilyHasRewardsToPay) {
  MergeItemTierService& tiers = MergeItemTierService::Get();
  MergeItemService& items = MergeItemService::Get();
  const MergeItemPtr wood = SlotAt(WOOD_2)->Item();
  // Asks again at each call, so the same question follows the changing tier state.
  const auto glows = [&] { return RefreshMergeItemInfoCommand::IsDiscoveryRewardsAvailable(*wood); };

  EXPECT_TRUE(glows()) << "discovery rewards of the board's wood tiers are waiting";
  EXPECT_FALSE(RefreshMergeItemInfoCommand::IsDiscoveryRewardsAvailable(*SlotAt(LOCKED_SLOT)->Item()))
      << "a transformer never glows";
  // The family name is empty, so there is no chain whose rewards could be waiting.
  MergeItem noFamily(testing::MakeConfig("odd_0", "", 0));
  EXPECT_FALSE(RefreshMergeItemInfoCommand::IsDiscoveryRewardsAvailable(noFamily)) << "not a valid family";

  // Marks everything found so far as collected, which rules out discovery rewards as a reason to
  // glow.
  tiers.SetLastCollectedDiscoveryRewardTier("wood", tiers.GetHighestDiscoveredTier("wood"));
  EXPECT_FALSE(glows()) << "all discoveries collected, the top tier still unknown";
  // A precondition: with this cell known already, discovering wood_7 is the one thing that still
  // completes the chain.
  ASSERT_TRUE(tiers.IsDiscovered(*items.FindMergeItemConfigForTemplate("chest_0")))
      << "the chain's last cell lies on the board from the start";

  tiers.Discover(*items.Create("wood_7"));
  // Collects the discovery reward of tier 7 as well. Otherwise the button would glow for that
  // reward, and the check would prove nothing about completion.
  tiers.SetLastCollectedDiscoveryRewardTier("wood", 7);
  EXPECT_TRUE(glows()) << "the top tier and the chain's last cell are discovered: completion is due";
  // With both kinds of reward paid, nothing is left to glow for.
  tiers.SetCompletionRewardCollected("wood");
  EXPECT_FALSE(glows());
}

}  // namespace
}  // namespace hollin
