// The board's slot view modules, run by the manager over one slot of a real board with the real
// component templates: from the slot's state to the exact components it shows, in drawing order, with
// the state calls that matter and the automatic triggers registered for it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/ads/i_rewarded_video_availability_hook.h"
#include "economy/pricing/i_item_pricing_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/signals/signal_bus.h"
#include "frame/utils/type_name.h"
#include "merge_board/configs/skip_generator_cooldown_cost_configuration.h"
#include "merge_board/configs/slot_view_components_config.h"
#include "merge_board/grids/merge_grid.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/lookups/inventory_info.h"
#include "merge_board/properties/haunted_generator_visual_property.h"
#include "merge_board/properties/transformer_highlight_item_property.h"
#include "merge_board/scene/i_board_actions_hook.h"
#include "merge_board/slot_views/bubbles/bubble_price_component.h"
#include "merge_board/slot_views/bubbles/bubble_slot_view_component.h"
#include "merge_board/slot_views/components/background_component.h"
#include "merge_board/slot_views/components/label_component.h"
#include "merge_board/slot_views/components/progress_bar_component.h"
#include "merge_board/slot_views/components/sprite_item_component.h"
#include "merge_board/slot_views/i_grid_info.h"
#include "merge_board/slot_views/i_slot_view.h"
#include "merge_board/slot_views/markers/haunted_pumpkin_components.h"
#include "merge_board/slot_views/markers/transformer_highlight_component.h"
#include "merge_board/slot_views/modules/board_slot_view_modules.h"
#include "merge_board/slot_views/slot_view_components_collection.h"
#include "merge_board/slot_views/slot_view_components_factory.h"
#include "merge_board/slot_views/slot_view_components_manager.h"
#include "merge_board/slot_views/slot_view_vfx_triggers.h"
#include "merge_board/slot_views/timers/cooldown_progress_component.h"
#include "merge_board/slot_views/timers/countdown_label_component.h"
#include "merge_board/slot_views/vfx/time_skip_vfx_component.h"
#include "merge_engine/board/inventory.h"
#include "merge_engine/configs/bonus/bubble_item_config.h"
#include "merge_engine/configs/bonus/special_bubble_configuration.h"
#include "merge_engine/configs/merge_items_registry.h"
#include "merge_engine/configs/properties/consumable_charged_generator_property.h"
#include "merge_engine/cooldowns/action_cooldown.h"
#include "merge_engine/energy/energy_config.h"
#include "merge_engine/energy/energy_manager.h"
#include "merge_engine/items/components/auto_generator_component.h"
#include "merge_engine/items/components/blocked_component.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/components/consumable_charged_generator_component.h"
#include "merge_engine/items/components/generator_component.h"
#include "merge_engine/items/components/item_with_charges_component.h"
#include "merge_engine/items/components/locked_component.h"
#include "merge_engine/items/components/time_lock_component.h"
#include "merge_engine/items/components/transformer_component.h"
#include "merge_engine/queue/item_queue.h"
#include "missions/i_mission_state_module_hook.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "tests/merge_board/slot_view_components_fixture.h"
#include "tests/merge_engine/merge_engine_fixtures.h"
#include "tests/support/game_services_fixture.h"
#include "ui/animation/looping_animation.h"

namespace hollin {
namespace {

// The fixture sets the fake clock to this second and the timestamps below are offsets from it, so
// remaining times come out as exact whole seconds.
constexpr int64_t NOW = 1'700'000'000;

// One recorded registration, compared by value except for the board, which is compared by address.
// The template id is a copy, so a record stays readable after its item is gone. Seconds are
// compared exactly, which works because the expected delays are whole numbers.
struct RegisteredTrigger {
  std::string templateId;
  const MergeGrid* board;
  float seconds;
  friend bool operator==(const RegisteredTrigger&, const RegisteredTrigger&) = default;
};

// Appends each registration in call order and never clears itself. Show empties the list just
// before a refresh, so afterwards it holds only what that refresh registered.
class TriggerRecorder final : public IBoardActionsHook {
 public:
  void RegisterTrigger(MergeItem& item, MergeGrid& board, float seconds) override {
    registered.push_back({item.TemplateId(), &board, seconds});
  }
  std::vector<RegisteredTrigger> registered;
};

// Answers with the same price for any item. An empty `price` stands for an unknown one, and the
// bubble then falls back to its countdown.
class PricingDouble final : public IItemPricingService {
 public:
  std::optional<int> GetBubbleBreakHcPrice(const MergeItem& /*item*/) const override { return price; }
  std::optional<int> price;
};

class AdsDouble final : public IRewardedVideoAvailabilityHook {
 public:
  AdAvailability GetRewardedAvailability(const std::string& placement) const override {
    asked.push_back(placement);
    return availability;
  }
  // A price that offers a video listens for its availability.
  std::size_t AddAvailabilityListener(Listener /*listener*/) override { return 1; }
  AdAvailability availability = AdAvailability::NotAvailable;
  // Mutable because the query is const. Placements are kept in the order they were asked for, so
  // the front entry belongs to the first caller.
  mutable std::vector<std::string> asked;
};

class FixedEnergy final : public IEnergyConfig {
 public:
  int MaxEnergyCap() const override { return 100; }
  int CoolDownTime() const override { return 120; }
  int ChargesPerCoolDownTime() const override { return 1; }
};

// The real factory, with distinct background colours so the state a module left can be read back.
class ColouredFactory final : public ISlotViewComponentsFactory {
 public:
  explicit ColouredFactory(SlotViewComponentsFactory& factory) : factory_(&factory) {}
  // Changes the component after the real factory has made it, on each request. When the type has
  // no template the real factory returns null; dynamic_cast of null is null, so both branches are
  // skipped and the null is passed on.
  ASlotViewComponent* Create(const std::type_info& type) override {
    ASlotViewComponent* made = factory_->Create(type);
    if (auto* background = dynamic_cast<BackgroundComponent*>(made)) {
      background->defaultColor = platform::Color(1, 0, 0, 1);
      background->blockedColor = platform::Color(0, 1, 0, 1);
      background->lockedColor = platform::Color(0, 0, 1, 1);
      background->chargedColor = platform::Color(1, 1, 0, 1);
      background->passiveChargedColor = platform::Color(0, 1, 1, 1);
      background->completableColor = platform::Color(1, 0, 1, 1);
    }
    if (auto* sprite = dynamic_cast<SpriteItemComponent*>(made)) {
      // The names share a prefix that no item sprite here is expected to have. The blocked case
      // checks only that prefix, so it does not depend on which of the three is picked.
      sprite->blockedItemSprites = {{"blocked_a"}, {"blocked_b"}, {"blocked_c"}};
    }
    return made;
  }

 private:
  SlotViewComponentsFactory* factory_;
};

// Turns a background into one word plus an optional suffix, for example "both+shine" for the
// charged colour with stripes and shine on. It relies on ColouredFactory giving each state its own
// colour: with two equal colours the later comparison would win. The completable colour has no
// word of its own and reads as "other".
std::string BackgroundState(const BackgroundComponent& background) {
  // The target colour is known as soon as the module has run, while the current colour may still
  // be tweening towards it.
  const platform::Color color = background.MainTargetColor();
  std::string state = "other";
  if (color == background.defaultColor) state = "default";
  if (color == background.blockedColor) state = "blocked";
  if (color == background.lockedColor) state = "locked";
  if (color == background.chargedColor) state = background.StripesEnabled() ? "both" : "charged";
  if (color == background.passiveChargedColor) state = "passive";
  return state + (background.ShineEnabled() ? "+shine" : "");
}

// The bar's filler sits (progress - 1) x its width to the left.
float Progress(const ProgressBarComponent& bar) {
  // For a filler 100 wide at x = -75 this gives 1 - 0.75 = 0.25. The width must not be zero, which
  // is why MakeView gives the component roots a size.
  return 1 + bar.filler->anchoredPosition().x / bar.filler->rect().width;
}

// The board with this screen's selection.
class SelectingGridInfo final : public IGridInfo {
 public:
  explicit SelectingGridInfo(MergeGrid& board) : board_(&board) {}
  hollin::MergeEngine& GetMergeEngine() const override { return board_->GetMergeEngine(); }
  bool IsItemSelected(const MergeItem* item) const override {
    // Compares item objects, not templates, so a second item of the same template does not count
    // as selected. The check on `item` matters when the selected slot is empty: its null item
    // would otherwise equal a null argument.
    return item != nullptr && selected != nullptr && selected->Item().get() == item;
  }
  InventorySlot* GetSelectedSlot() const override { return selected; }
  MergeGrid* Grid() override { return board_; }

  // Null means nothing is selected. It points at a slot owned by the board's inventory, so the
  // selection stays with the slot when the item in it changes.
  InventorySlot* selected = nullptr;

 private:
  MergeGrid* board_;
};

// Wires real services, configs, a board and the board's modules around one slot view. A test
// places items with Put, sets their components, and calls Show, which runs the manager and returns
// the component names; Shown, BackgroundState and the recorder then reveal the details. The hooks
// are pointed at doubles owned by the fixture, so pricing, ads and triggers are under the test's
// control.
class SlotViewModules : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    clock_->SetUnixSeconds(NOW);
    // The hooks are set through static calls and receive pointers to members of this fixture.
    // TearDown has to reset them, or they would still point here after the fixture is gone.
    Hook<IBoardActionsHook>::Set(&triggers_);
    Hook<IItemPricingService>::Set(&pricing_);
    Hook<IRewardedVideoAvailabilityHook>::Set(&ads_);

    Add("wood_0");
    Add("wood_1");
    Add("wood_2");
    Add("scissors_0");
    Add("tap_0").sequenceDefinition = "wood_0:1";
    Config("tap_0").cooldownDefinition = "[1:600:0]";
    Add("energy_0").sequenceDefinition = "wood_0:1";
    Config("energy_0").cooldownDefinition = "[1:600:0]";
    Config("energy_0").costEnergy = true;
    Config("energy_0").autoGeneratorSequenceDefinition = "wood_0:1";
    // The automatic triggers are counted from the 3600 here: started 600 s ago it leaves 3000,
    // started 100 s ago it leaves 3500.
    Config("energy_0").autoGeneratorCooldownDefinition = "[1:3600:0]";
    Config("tap_0").autoGeneratorSequenceDefinition = "wood_0:1";
    Config("tap_0").autoGeneratorCooldownDefinition = "[1:3600:0]";
    Add("chest_0").timeLockDuration = 120;
    // The order matters: remaining requirements refer to these entries by position, so 0 is wood_1
    // and 1 is wood_2.
    Add("oven_0").itemRequirements = {{"wood_1", 2}, {"wood_2", 1}};
    Config("oven_0").showAmountLabelFor = "wood_1";
    Config("oven_0").AddCustomProperty(std::make_shared<TransformerHighlightItemProperty>());
    Add("churn_0");
    auto charged = std::make_shared<ConsumableChargedGeneratorProperty>();
    // Four units make one charge. An amount of 5 is therefore one charge plus a quarter of the
    // next, and 3 is three quarters of the first.
    charged->amountForRechargeCycle = 4;
    charged->rechargesPerCycle = 1;
    charged->isPassiveGenerator = true;
    Config("churn_0").AddCustomProperty(charged);
    auto haunted = std::make_shared<HauntedGeneratorVisualProperty>();
    haunted->applyToAutoGenerator = true;
    Config("churn_0").AddCustomProperty(haunted);
    // Must follow the last Add, as a config added later would not be in the registry. The registry
    // gets bare pointers, and `configs_` keeps the objects alive.
    for (const auto& config : configs_) registry_.items.push_back(config.get());

    special_.bubbleViewType = BubbleViewType::GoldenBubble;
    bubble_.maxHcPriceForRewardedVideo = 10;
    items_ = &Services::Register<MergeItemService>();
    MergeItemServiceContext context;
    context.registry = &registry_;
    context.skipCost = &skipCost_;
    context.specialBubbleConfiguration = &special_;
    context.bubbleItemConfig = &bubble_;
    items_->Init(context);

    board_ = MergeGrid::Make("main", std::make_unique<Inventory>(9, 3), std::make_unique<ItemQueue>(),
                             items_->ItemFactory(), energy_, bus_);
    grid_ = std::make_unique<SelectingGridInfo>(*board_);
    view_ = MakeView();

    for (const std::string& type : SlotViewComponentsFactory::ComponentTypes()) {
      // Pairs a component type with the template named after it, for example "LabelComponent" with
      // "SlotLabelComponent".
      componentsConfig_.templates.push_back({type, {"Slot" + type}});
    }
    poolsRoot_ = &platform::GameObject::Create("Pools").transform();
    realFactory_ = std::make_unique<SlotViewComponentsFactory>(componentsConfig_, *poolsRoot_);
    factory_ = std::make_unique<ColouredFactory>(*realFactory_);
    labels_.showPriceInsteadOfTimer = false;
    // The modules get pointers to `bubble_` and `labels_`, not copies of them, so a test can flip
    // showPriceInsteadOfTimer after this point and the next refresh follows it.
    modules_ =
        std::make_unique<BoardSlotViewModules>(*factory_, SlotViewModulesContext{items_, &bubble_, &labels_});
    manager_.Init(modules_->Modules());
  }
  void TearDown() override {
    // The view goes before the pools its components were lent from, and the board goes after both.
    // The hooks are reset before the base fixture takes its services down.
    view_.reset();
    realFactory_->Dispose();
    board_->Dispose();
    Hook<IBoardActionsHook>::Reset();
    Hook<IItemPricingService>::Reset();
    Hook<IRewardedVideoAvailabilityHook>::Reset();
    GameServicesFixture::TearDown();
  }

  // Splits the id at its last underscore, so "wood_1" becomes family "wood" and level 1. An id
  // that does not end in an underscore and a number makes std::stoi throw. The returned reference
  // survives later calls: the vector stores shared pointers, so growing it does not move the
  // configs.
  MergeItemConfig& Add(const std::string& id) {
    const std::size_t split = id.rfind('_');
    configs_.push_back(testing::MakeConfig(id, id.substr(0, split), std::stoi(id.substr(split + 1))));
    return *configs_.back();
  }
  MergeItemConfig& Config(const std::string& id) {
    for (const auto& config : configs_) {
      if (config->id == id) return *config;
    }
    // An unknown id ends the test here with the id as its message, instead of handing back
    // something unusable.
    throw std::logic_error(id);
  }

  // A new item of the template at the board's slot `index`.
  template <class... Components>
  MergeItemPtr Put(int index, const std::string& id) {
    // The listed component types are added in the order given, before the item goes into the slot.
    // With no types the fold does nothing and the item is placed bare; several cases do that and
    // add a component with its own values afterwards.
    MergeItemPtr item = items_->Create(id);
    (item->AddComponent<Components>(), ...);
    // Replaces whatever the slot held. The index is not checked, so it must lie within the board's
    // inventory.
    board_->GetInventory().Slots()[static_cast<std::size_t>(index)]->SetItem(item);
    return item;
  }

  // A wood_2 in a bubble ending `secondsLeft` from now, at slot 0.
  MergeItemPtr PutBubble(int64_t secondsLeft, bool special = false) {
    MergeItemPtr item = Put(0, "wood_2");
    auto& bubble = item->AddComponent<BubbleComponent>();
    // A negative `secondsLeft` makes a bubble that has already ended: -5 puts the end at NOW - 5,
    // and the trigger expected for it is 0, not -5.
    bubble.timerEndTimestamp = NOW + secondsLeft;
    bubble.isSpecialBubble = special;
    return item;
  }

  // Refreshes the slot showing `item` (null: an empty slot) and lists its components in drawing order.
  std::vector<std::string> Show(const MergeItemPtr& item) {
    // Items may have been placed, removed or given components since the last refresh, so the
    // lookup is rebuilt before the modules run. The transformer cases depend on what lies in other
    // slots.
    board_->GetInventoryInfo().RefreshLookup();
    triggers_.registered.clear();
    // The view is given a bare pointer on the next line. This shared one keeps the item alive
    // until the next Show, even if its slot is emptied in between.
    shown_ = item;
    view_->item = item.get();
    manager_.UpdateComponents(*grid_, *view_);
    std::vector<std::string> names;
    for (ASlotViewComponent* component : view_->ComponentsCollection().Components()) {
      // The typeid of the dereferenced pointer is that of the concrete class, so the list names
      // the derived component and not ASlotViewComponent.
      names.push_back(PlainTypeName(typeid(*component)));
    }
    return names;
  }
  template <class T>
  T& Shown() const {
    T* component = view_->ComponentsCollection().GetComponent<T>();
    // Throwing lets callers use the reference without a null check. A component that is missing
    // fails the test with its type name in the message.
    if (component == nullptr) throw std::logic_error("not shown: " + PlainTypeName(typeid(T)));
    return *component;
  }
  // The bar as the slot shows it after the refresh that set it.
  float SettledProgress() { return Progress(Shown<ProgressBarComponent>()); }
  // A slot view of a slot's size, so that bars have a width.
  static std::unique_ptr<slot_view_test::FixtureSlotView> MakeView() {
    auto view = std::make_unique<slot_view_test::FixtureSlotView>();
    for (platform::ui::RectTransform* root : {view->ItemUiComponentsRoot(), view->SlotUiComponentsRoot()}) {
      root->set_sizeDelta({100, 100});
    }
    return view;
  }
  // The phase delay of the shown haunted face's first animation.
  float FaceDelay() const {
    const auto& animations = Shown<HauntedPumpkinFaceComponent>().loopingAnimations;
    if (animations.empty() || !animations.front()) throw std::logic_error("a face without animations");
    return animations.front()->animationDelay;
  }
  void Select(int index) {
    // Takes effect at the next Show. It selects the slot, whether or not an item is in it.
    grid_->selected = board_->GetInventory().Slots()[static_cast<std::size_t>(index)].get();
  }
  std::vector<RegisteredTrigger> Triggered(const std::string& id, float seconds) const {
    // A list of exactly one registration on this fixture's board, so comparing with it also rules
    // out a second trigger.
    return {{id, board_.get(), seconds}};
  }

  // Starts the item's cooldowns `ago` seconds ago: the tap one when `tap`, the automatic one when
  // `automatic`.
  void StartCooldowns(MergeItem& item, int64_t ago, bool tap, bool automatic) {
    // Callers must pass an item that already has the component of each side they start, because
    // the lookups below are used unchecked.
    const auto* config = dynamic_cast<const MergeItemConfig*>(item.ItemConfig());
    ActionCooldown cooldown;
    const int64_t start = NOW - ago;
    if (tap) {
      cooldown.Initialize(config->cooldownDefinition);
      // Begun and activated at the same moment in the past, so the elapsed time is exactly `ago`.
      // The one ActionCooldown is initialised again for the automatic side, which is why each
      // result is stored on its component before that.
      item.GetComponent<GeneratorComponent>()->cooldownData = cooldown.Activate(cooldown.Begin(start), start);
    }
    if (automatic) {
      cooldown.Initialize(config->autoGeneratorCooldownDefinition);
      item.GetComponent<AutoGeneratorComponent>()->cooldownData =
          cooldown.Activate(cooldown.Begin(start), start);
    }
  }

  testing::FakeClockScope clock_;
  TriggerRecorder triggers_;
  PricingDouble pricing_;
  AdsDouble ads_;
  // Owns the configs. The registry holds bare pointers to them, and Config searches this list by
  // id.
  std::vector<std::shared_ptr<MergeItemConfig>> configs_;
  MergeItemsRegistry registry_;
  SkipGeneratorCooldownCostConfiguration skipCost_;
  SpecialBubbleConfiguration special_;
  BubbleItemConfig bubble_;
  BubbleItemLabelConfig labels_;
  MergeItemService* items_ = nullptr;
  SignalBus bus_;
  FixedEnergy energyConfig_;
  // Takes `energyConfig_`, which therefore has to be declared, and so constructed, before it.
  EnergyManager energy_{energyConfig_, std::nullopt};
  std::shared_ptr<MergeGrid> board_;
  std::unique_ptr<SelectingGridInfo> grid_;
  SlotViewComponentsConfig componentsConfig_;
  platform::Transform* poolsRoot_ = nullptr;
  std::unique_ptr<SlotViewComponentsFactory> realFactory_;
  // Keeps a bare pointer to `realFactory_`. The modules are built on this wrapper and the manager
  // on the modules, so the declarations follow that chain and destruction runs back along it.
  std::unique_ptr<ColouredFactory> factory_;
  std::unique_ptr<BoardSlotViewModules> modules_;
  SlotViewComponentsManager manager_;
  std::unique_ptr<slot_view_test::FixtureSlotView> view_;
  MergeItemPtr shown_;
};

using Names = std::vector<std::string>;
const std::string BG = "BackgroundComponent";
const std::string SPRITE = "SpriteItemComponent";

// A table of slot states. For each one the loop resets the slot, runs `setUp`, refreshes once, and
// compares the component list, the background word and the registered triggers before the optional
// extra check.
TEST_F(SlotViewModules, EachSlotStateShowsExactlyItsComponents) {
  struct Case {
    std::string name;
    // Puts the slot's item (or none) on the board and returns it.
    std::function<MergeItemPtr()> setUp;
    // The order is part of the expectation: it is the drawing order, with the item's sprite before
    // the background.
    Names components;
    std::string background;
    // An empty list is a check too: the refresh must then register nothing.
    std::vector<RegisteredTrigger> triggers;
    // Further checks on what is shown.
    std::function<void()> check;
  };
  const std::vector<Case> cases = {
      {"empty", [] { return nullptr; }, {BG}, "default", {}, {}},
      {"blocked",
       [&] { return Put<BlockedComponent>(0, "wood_1"); },
       {SPRITE, BG},
       "blocked",
       {},
       [&] { EXPECT_EQ(Shown<SpriteItemComponent>().Sprite().rfind("blocked_", 0), 0u); }},
      {"locked with the overlay",
       [&] { return Put<LockedComponent>(0, "wood_1"); },
       {SPRITE, BG, "LockedItemComponent"},
       "locked",
       {},
       {}},
      {"locked on the stash",
       [&] {
         // With both switches off, the locked item has neither its overlay nor the locked colour,
         // and it shows its own sprite. The loop turns them on again for the next case.
         board_->SetShowLockedSlotOverlay(false);
         board_->SetShowGeneratorSlotAdditionalVisuals(false);
         return Put<LockedComponent>(0, "wood_1");
       },
       {SPRITE, BG},
       "default",
       {},
       [&] { EXPECT_EQ(Shown<SpriteItemComponent>().Sprite(), Config("wood_1").ItemSprite().name); }},
      {"a ready generator without energy, its automatic side cooling down",
       [&] {
         // The tap side is never started, so it is ready, and tap_0 costs no energy: it gets the
         // reward highlight where a ready energy_0 gets RequiresEnergyComponent. Only the
         // automatic side runs, with 3600 - 600 = 3000 s left.
         MergeItemPtr item = Put<GeneratorComponent, AutoGeneratorComponent>(0, "tap_0");
         StartCooldowns(*item, 600, false, true);
         return item;
       },
       {"RewardHighlightComponent", SPRITE, BG, "CooldownProgressSecondaryComponent"},
       "default",
       Triggered("tap_0", 3000),
       [&] { EXPECT_FALSE(Shown<SpriteItemComponent>().IsGrayscale()); }},
      {"an energy generator with both cooldowns running",
       [&] {
         MergeItemPtr item = Put<GeneratorComponent, AutoGeneratorComponent>(0, "energy_0");
         // Both sides started 100 s ago. The expected trigger of 3500 s is the automatic side's
         // remainder; the running tap cooldown registers none of its own.
         StartCooldowns(*item, 100, true, true);
         return item;
       },
       {SPRITE, BG, "CooldownProgressComponent", "CooldownProgressSecondaryComponent"},
       "default",
       Triggered("energy_0", 3500),
       [&] { EXPECT_TRUE(Shown<SpriteItemComponent>().IsGrayscale()); }},
      {"an energy generator with both sides ready",
       [&] { return Put<GeneratorComponent, AutoGeneratorComponent>(0, "energy_0"); },
       {SPRITE, BG, "RequiresEnergyComponent"},
       "both+shine",
       Triggered("energy_0", 0),
       {}},
      {"a time lock not unlocking yet",
       [&] { return Put<TimeLockComponent>(0, "chest_0"); },
       {SPRITE, BG, "CooldownProgressComponent"},
       "default",
       Triggered("chest_0", 0),
       [&] { EXPECT_FLOAT_EQ(Shown<CooldownProgressComponent>().Fill(), 0); }},
      {"a time lock unlocking with 30 s left",
       [&] {
         MergeItemPtr item = Put(0, "chest_0");
         // The start is in milliseconds and the duration in seconds. With 90 of 120 s gone the
         // fill is 0.75 and the label shows 30.
         item->AddComponent<TimeLockComponent>().StartUnlocking((NOW - 90) * 1000, 120);
         return item;
       },
       {SPRITE, BG, "CooldownProgressComponent", "CountdownLabelComponent"},
       "default",
       Triggered("chest_0", 30),
       [&] {
         EXPECT_FLOAT_EQ(Shown<CooldownProgressComponent>().Fill(), 0.75f);
         EXPECT_EQ(Shown<CountdownLabelComponent>().CountdownValue(), 30);
       }},
      {"a time lock unlocking with 0 s left",
       [&] {
         MergeItemPtr item = Put(0, "chest_0");
         // The full 120 s are over: the progress component stays with a fill of 1, while the
         // countdown label is dropped instead of showing 0.
         item->AddComponent<TimeLockComponent>().StartUnlocking((NOW - 120) * 1000, 120);
         return item;
       },
       {SPRITE, BG, "CooldownProgressComponent"},
       "default",
       Triggered("chest_0", 0),
       [&] { EXPECT_FLOAT_EQ(Shown<CooldownProgressComponent>().Fill(), 1); }},
      {"a bubble counting down",
       [&] { return PutBubble(45); },
       {SPRITE, BG, "BubbleSlotViewComponent", "CountdownLabelComponent"},
       "default",
       Triggered("wood_2", 45),
       {}},
      {"a special bubble bursting",
       [&] {
         // Opened while shown: the burst plays on the view already there.
         MergeItemPtr item = PutBubble(45, true);
         Show(item);
         // Queued after the Show above, so the loop's own Show is the refresh that meets it.
         view_->GetSlotViewVfxTriggersManager().Add<BubbleBurstVfxTrigger>();
         return item;
       },
       {SPRITE, BG, "BubbleSpecialSlotViewComponent", "CountdownLabelComponent"},
       "default",
       Triggered("wood_2", 45),
       [&] {
         // The burst fades the bubble out.
         Step(60);
         EXPECT_FLOAT_EQ(Shown<BubbleSpecialSlotViewComponent>().Alpha(), 0);
       }},
      {"an ended bubble",
       [&] { return PutBubble(-5); },
       {SPRITE, BG, "BubbleSlotViewComponent"},
       "default",
       Triggered("wood_2", 0),
       {}},
      {"a bubble with its price instead of the timer",
       [&] {
         labels_.showPriceInsteadOfTimer = true;
         // A price together with the flag replaces the countdown label. The timer still runs
         // underneath, so the 45 s trigger is expected all the same.
         pricing_.price = 7;
         return PutBubble(45);
       },
       {SPRITE, BG, "BubbleSlotViewComponent", "BubblePriceComponent"},
       "default",
       Triggered("wood_2", 45),
       {}},
      {"a bubble without a known price keeps its timer",
       [&] {
         // The flag alone is not enough: the loop has cleared the price, so the bubble keeps its
         // countdown.
         labels_.showPriceInsteadOfTimer = true;
         return PutBubble(45);
       },
       {SPRITE, BG, "BubbleSlotViewComponent", "CountdownLabelComponent"},
       "default",
       Triggered("wood_2", 45),
       {}},
      {"charges and a transformer amount: the transformer's text",
       [&] {
         MergeItemPtr item = Put<ItemWithChargesComponent>(0, "oven_0");
         item->GetComponent<ItemWithChargesComponent>()->chargesLeft = 3;
         // Each entry is a requirement's position and the amount still missing: one wood_2 and two
         // wood_1. The label is configured for wood_1, so it reads "2". Listing wood_2 first shows
         // that the entry is found by position number, and the 3 charges would read "3" if they
         // won.
         item->AddComponent<TransformerComponent>().remainingRequiredItems = {{1, 1}, {0, 2}};
         return item;
       },
       {SPRITE, BG, "LabelComponent"},
       "default",
       {},
       [&] { EXPECT_EQ(Shown<LabelComponent>().label->text(), "2"); }},
      {"a selected transformer with an ingredient on the board gets the arrow",
       [&] {
         MergeItemPtr item = Put(0, "oven_0");
         item->AddComponent<TransformerComponent>().remainingRequiredItems = {{0, 2}};
         // The arrow needs something to point out: this is the ingredient the oven still waits
         // for, in another slot.
         Put(1, "wood_1");
         Select(0);
         return item;
       },
       {SPRITE, BG, "LabelComponent", "TransformerHighlightArrowComponent", "TransformerHighlightComponent",
        "CursorComponent"},
       "default",
       {},
       [&] { EXPECT_TRUE(Shown<SpriteItemComponent>().IsHighlightOverridden()); }},
      {"a selected ingredient a transformer waits for gets the overlay",
       [&] {
         // The mirror image of the case before: the transformer waits in slot 0 while the shown
         // and selected slot holds the ingredient. The overlay therefore appears without the arrow
         // or the amount label.
         Put(0, "oven_0")->AddComponent<TransformerComponent>().remainingRequiredItems = {{0, 2}};
         MergeItemPtr item = Put(1, "wood_1");
         Select(1);
         return item;
       },
       {SPRITE, BG, "TransformerHighlightOverlayComponent", "TransformerHighlightComponent",
        "CursorComponent"},
       "default",
       {},
       {}},
      {"a charged passive generator with a charge ready",
       [&] {
         MergeItemPtr item = Put(0, "churn_0");
         // 5 units are one charge of 4 plus 1 towards the next, so the bar stands at 1/4 while the
         // item is already usable. The haunted face and shadow appear only in this charged state,
         // not in the next case.
         item->AddComponent<ConsumableChargedGeneratorComponent>().consumableAmount = 5;
         return item;
       },
       {SPRITE, BG, "ProgressBarComponent", "HauntedPumpkinFaceComponent", "HauntedPumpkinShadowComponent"},
       "charged+shine",
       Triggered("churn_0", 0),
       [&] {
         EXPECT_FALSE(Shown<SpriteItemComponent>().IsGrayscale());
         EXPECT_FLOAT_EQ(SettledProgress(), 0.25f);
       }},
      {"a charged generator gathering its first charge",
       [&] {
         MergeItemPtr item = Put(0, "churn_0");
         // 3 of 4 units: no charge yet, hence the grey sprite, no haunted parts and no trigger,
         // with the bar at 3/4.
         item->AddComponent<ConsumableChargedGeneratorComponent>().consumableAmount = 3;
         return item;
       },
       {SPRITE, BG, "ProgressBarComponent"},
       "default",
       {},
       [&] {
         EXPECT_TRUE(Shown<SpriteItemComponent>().IsGrayscale());
         EXPECT_FLOAT_EQ(SettledProgress(), 0.75f);
       }},
      {"the selected item",
       [&] {
         MergeItemPtr item = Put(0, "wood_0");
         Select(0);
         return item;
       },
       {SPRITE, BG, "CursorComponent"},
       "default",
       {},
       {}},
      {"a time skip over an empty slot",
       [&] {
         // The effect needs no item, only a trigger queued on the view before the refresh. Its 0.5
         // s must arrive as the component's start delay.
         view_->GetSlotViewVfxTriggersManager().Add(std::make_unique<TimeSkipVfxTrigger>(0.5f));
         return nullptr;
       },
       {BG, "TimeSkipVfxComponent"},
       "default",
       {},
       [&] { EXPECT_FLOAT_EQ(Shown<TimeSkipVfxComponent>().startDelay, 0.5f); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // A fresh slot and board for every case.
    view_->ComponentsCollection().ClearComponentsImmediately();
    // A new view also drops triggers and selection visuals left from the case before. The old one
    // is cleared first, while its collection still exists.
    view_ = MakeView();
    // All slots are emptied, not just slot 0: a wood_1 left in slot 1 could serve as an ingredient
    // in a later transformer case.
    for (const InventorySlotPtr& slot : board_->GetInventory().Slots()) slot->SetItem(nullptr);
    // These settings are changed by individual cases, so they are restored before `setUp` and not
    // after the checks.
    board_->SetShowLockedSlotOverlay(true);
    board_->SetShowGeneratorSlotAdditionalVisuals(true);
    grid_->selected = nullptr;
    labels_.showPriceInsteadOfTimer = false;
    pricing_.price.reset();

    MergeItemPtr item = each.setUp();
    EXPECT_EQ(Show(item), each.components);
    auto* background = view_->ComponentsCollection().GetComponent<BackgroundComponent>();
    // A missing background has already failed the list comparison above. The guard only keeps that
    // failure from turning into a null dereference.
    if (background != nullptr) {
      EXPECT_EQ(BackgroundState(*background), each.background);
    }
    EXPECT_EQ(triggers_.registered, each.triggers);
    // Calling an empty std::function would throw, and many rows have no further check.
    if (each.check) each.check();
  }
}

// The stash shows no locked overlay; a locked item moved there still sets its slot's background, so a
// background that showed a blocked or charged item before does not keep that colour.
TEST_F(SlotViewModules, ALockedItemOnTheStashSetsTheDefaultBackgroundOfAReusedSlot) {
  // Three ways to leave a colour other than the default on the background. Each round reuses the
  // view of the one before, without clearing it.
  const std::vector<std::pair<std::string, std::function<MergeItemPtr()>>> before = {
      {"blocked", [&] { return Put<BlockedComponent>(0, "wood_1"); }},
      {"charged", [&] { return Put<GeneratorComponent, AutoGeneratorComponent>(0, "energy_0"); }},
      {"locked", [&] { return Put<LockedComponent>(0, "wood_1"); }},
  };
  for (const auto& [state, setUp] : before) {
    SCOPED_TRACE(state);
    board_->SetShowLockedSlotOverlay(true);
    board_->SetShowGeneratorSlotAdditionalVisuals(true);
    Show(setUp());
    const BackgroundComponent& reused = Shown<BackgroundComponent>();
    // Without a different state to start from, the default background at the end would prove
    // nothing.
    ASSERT_NE(BackgroundState(reused), "default");

    board_->SetShowLockedSlotOverlay(false);
    board_->SetShowGeneratorSlotAdditionalVisuals(false);
    EXPECT_EQ(Show(Put<LockedComponent>(0, "wood_2")), (Names{SPRITE, BG}));
    EXPECT_EQ(&Shown<BackgroundComponent>(), &reused) << "the same background, reused";
    // The target is right at once. The visible colour, shine and stripes are checked only after
    // the steps below have let the tween finish.
    EXPECT_EQ(BackgroundState(reused), "default");
    Step(60);
    EXPECT_EQ(reused.CurrentColor(), reused.defaultColor) << "tweened there";
    EXPECT_FALSE(reused.IsShineShown());
    EXPECT_FALSE(reused.AreStripesShown());
  }
}

TEST_F(SlotViewModules, ARegularBubbleAfterAGoldenOneInTheSameSlotShowsOnlyTheRegularView) {
  EXPECT_EQ(Show(PutBubble(45, true)),
            (Names{SPRITE, BG, "BubbleSpecialSlotViewComponent", "CountdownLabelComponent"}));
  // The view is not cleared in between, so the golden component has to be taken out by this
  // refresh while its neighbours in the list stay the same.
  EXPECT_EQ(Show(PutBubble(45)), (Names{SPRITE, BG, "BubbleSlotViewComponent", "CountdownLabelComponent"}));
}

TEST_F(SlotViewModules, TheBubblePriceOffersAVideoOnlyWithinItsLimit) {
  labels_.showPriceInsteadOfTimer = true;
  ads_.availability = AdAvailability::Available;
  // The limit is inclusive: 10 still offers a video and 11 does not. The last row is well within
  // it at 3, so there it is the flag alone that withholds the video. An empty placement means the
  // ads questions are not checked for that row.
  struct Case {
    bool special;
    bool canBeBrokenWithVideo;
    int price;
    bool video;
    std::string placement;
  };
  // The limit is the bubble config's 10 gems.
  const std::vector<Case> cases = {
      {false, true, 10, true, "OpenItemBubble"},
      {false, true, 11, false, ""},
      {true, true, 3, true, "OpenItemGoldenBubble"},
      {false, false, 3, false, ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.price);
    pricing_.price = each.price;
    // Cleared for each row, so the front entry is the first question of this row's refresh.
    ads_.asked.clear();
    view_->ComponentsCollection().ClearComponentsImmediately();
    MergeItemPtr item = PutBubble(45, each.special);
    item->GetComponent<BubbleComponent>()->canBeBrokenWithRV = each.canBeBrokenWithVideo;
    Show(item);
    const BubblePriceComponent& price = Shown<BubblePriceComponent>();
    ASSERT_NE(price.currencyLabel, nullptr);
    const std::string cost = std::to_string(each.price);
    // Only the end is compared, as the label may carry other text in front of the number.
    EXPECT_TRUE(price.currencyLabel->text().ends_with(cost)) << price.currencyLabel->text();
    // The price component subscribes to availability changes only when it offers a video, so the
    // subscription shows which offer was made.
    EXPECT_EQ(price.IsSubscribed(), each.video);
    // The module asks before the price component does.
    if (!each.placement.empty()) {
      ASSERT_FALSE(ads_.asked.empty());
      EXPECT_EQ(ads_.asked.front(), each.placement);
    }
  }
}

TEST_F(SlotViewModules, StaggeredDelaysFollowTheIdentityHash) {
  EXPECT_FLOAT_EQ(StaggeredAnimationDelay(0), 0);
  // The hash is divided by 1000, squared and divided by 1000 again: 12.345 squared is about 152.4,
  // so the delay is about 0.152.
  EXPECT_FLOAT_EQ(StaggeredAnimationDelay(12'345), 12.345f * 12.345f / 1000);
  // Whole hundreds of thousands wrap to 0.
  EXPECT_NEAR(StaggeredAnimationDelay(300'000 + 50'000), 2.5f, 1e-3f);

  // One item object keeps its face's delay across refreshes.
  MergeItemPtr first = Put(0, "churn_0");
  first->AddComponent<ConsumableChargedGeneratorComponent>().consumableAmount = 5;
  Show(first);
  const float delay = FaceDelay();
  // The delay comes from the item object's identity hash, so the second refresh of the same object
  // has to arrive at the same value.
  EXPECT_FLOAT_EQ(delay, StaggeredAnimationDelay(first->GetHashCode()));
  Show(first);
  EXPECT_FLOAT_EQ(FaceDelay(), delay);
}

TEST_F(SlotViewModules, ATypeWithoutATemplateIsSkippedAndTheRestShown) {
  testing::LogRecorder log;
  // The factory was already built in SetUp, but no sprite component has been requested yet.
  // Removing the entry now still counts, so the template is looked up when a type is asked for and
  // not at construction.
  componentsConfig_.templates.erase(
      std::remove_if(componentsConfig_.templates.begin(), componentsConfig_.templates.end(),
                     [](const auto& entry) { return entry.componentType == "SpriteItemComponent"; }),
      componentsConfig_.templates.end());
  MergeItemPtr item = Put<GeneratorComponent, AutoGeneratorComponent>(0, "energy_0");
  StartCooldowns(*item, 100, true, true);
  // The remaining components keep their relative order; the missing one leaves no gap or null
  // entry in the list.
  EXPECT_EQ(Show(item), (Names{BG, "CooldownProgressComponent", "CooldownProgressSecondaryComponent"}));
  EXPECT_FALSE(log.errors.empty());
}

TEST_F(SlotViewModules, TheOwnersModulesTakeTheirPlacesWhenInstalled) {
  // Each owner's module adds one marker of its own type.
  struct Marker final : ASlotViewComponentsModule {
    using ASlotViewComponentsModule::ASlotViewComponentsModule;
    void CreateComponents(MergeItem* /*item*/) override {}
  };
  struct Missions final : IMissionStateModuleHook {
    std::unique_ptr<ASlotViewComponentsModule> CreateModule(ISlotViewComponentsFactory& factory) override {
      return std::make_unique<Marker>(factory);
    }
  } missions;
  // `modules_` was built in SetUp, before the hook below is set, so this is the count without an
  // owner's module.
  EXPECT_EQ(modules_->Modules().size(), 11u);
  Hook<IMissionStateModuleHook>::Set(&missions);
  // The hook is consulted during construction, so it needs to be set only for this line. The empty
  // context is enough because these modules are never run.
  BoardSlotViewModules withMissions(*factory_, {});
  // Reset before the assertions: a failing ASSERT returns at once and would otherwise leave the
  // hook pointing at the local `missions`.
  Hook<IMissionStateModuleHook>::Reset();
  const auto modules = withMissions.Modules();
  ASSERT_EQ(modules.size(), 12u);
  // The installed module is inserted between these two neighbours, not appended, so the ones after
  // it move back by one place.
  EXPECT_NE(dynamic_cast<SelectedSlotModule*>(modules[8]), nullptr);
  EXPECT_NE(dynamic_cast<Marker*>(modules[9]), nullptr);
  EXPECT_NE(dynamic_cast<ConsumableChargedGeneratorProgressModule*>(modules[10]), nullptr);
}

}  // namespace
}  // namespace hollin
