// Item values, conversions, sell prices and bubble prices from the item pricing config, its authoring
// read-outs, the service's hook for the board, and the game's own pricing content.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "economy/pricing/i_item_pricing_service.h"
#include "economy/pricing/item_pricing.h"
#include "economy/pricing/item_pricing_config.h"
#include "economy/pricing/item_pricing_service.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "merge_board/configs/skip_generator_cooldown_cost_configuration.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_engine/configs/bonus/bubble_item_config.h"
#include "merge_engine/configs/bonus/special_bubble_configuration.h"
#include "merge_engine/configs/merge_items_registry.h"
#include "merge_engine/items/components/bubble_component.h"
#include "merge_engine/items/merge_item.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/text/format.h"
#include "tests/merge_engine/merge_engine_fixtures.h"
#include "tests/support/game_services_fixture.h"
#include "tests/support/game_types.h"

namespace hollin {
namespace {

using testing::MakeConfig;

// Coins at 1 and gems at `ratio`, with the wood family's settings.
std::function<void(ItemPricingConfig&)> Gems(float ratio, float factor = 1, int multipleOf = 1) {
  // Everything is captured by value, because the returned function runs after the arguments of
  // Gems are gone.
  return [=](ItemPricingConfig& config) {
    config.currency = {CurrencyType::SoftCurrency, CurrencyType::HardCurrency};
    // The two lists belong together by index: the first ratio is that of coins, the second that of
    // gems.
    config.ratio = {1, ratio};
    config.prices = {{"wood", factor, multipleOf, ""}};
  };
}

// One rule of the pricing: config changes a default config, price asks the pricing built from it,
// and expected is the whole number it must return.
struct ValueCase {
  const char* name;
  std::function<void(ItemPricingConfig&)> config;
  std::function<int(const ItemPricing&)> price;
  int expected;
};

TEST(ItemPricingRules, ValuesConversionsAndSellPrices) {
  const auto sell = [](ItemPricingConfig& config) {
    // The family "chest" is listed twice on purpose, with 1 and then 5. A chest of tier 1 sells
    // for 1, so the first entry is used; with the second it would be 0.
    config.minSellableTier = 3;
    config.minSellableTierFamilyOverrides = {{"chest", 1}, {"chest", 5}};
  };
  const CurrencyType hc = CurrencyType::HardCurrency;
  // Values are ratio times factor times a growth per tier, then rounded. Wood at tier 3 is 70.95,
  // which gives 71, or 75 as a multiple of 5. Converting goes through the ratios: 7 coins at 0.1
  // are 0.7 and become 1 gem, and 10 gems divided by 0.1 are 100 coins. The clamp 2147483520 is
  // the largest float below 2^31, so the cast to int stays defined.
  const std::vector<ValueCase> cases = {
      {"gems at ratio 10, tier 0", Gems(10), [&](auto& p) { return p.GetItemValue("wood", 0, hc); }, 10},
      {"tier 3 rounds 70.95 up", Gems(10), [&](auto& p) { return p.GetItemValue("wood", 3, hc); }, 71},
      {"multipleOf 5 rounds up to 75", Gems(10, 1, 5), [&](auto& p) { return p.GetItemValue("wood", 3, hc); },
       75},
      {"a tiny value is 1, never 0", Gems(0.01f), [&](auto& p) { return p.GetItemValue("wood", 0, hc); }, 1},
      {"a family without settings has factor 1", Gems(10, 4),
       [&](auto& p) { return p.GetItemValue("axe", 0, hc); }, 10},
      {"the factor scales", Gems(10, 4), [&](auto& p) { return p.GetItemValue("wood", 0, hc); }, 40},
      {"an unlisted currency has ratio 1", Gems(10),
       [](auto& p) { return p.GetItemValue("wood", 2, CurrencyType::TokenCurrency); }, 4},
      {"a huge value is clamped, not undefined", Gems(10, 1, 5),
       [&](auto& p) { return p.GetItemValue("wood", 400, hc); }, 2147483520},
      {"7 coins are 1 gem at 0.1", Gems(0.1f),
       [&](auto& p) { return p.ConvertCurrency(7, CurrencyType::SoftCurrency, hc); }, 1},
      {"10 gems are 100 coins", Gems(0.1f),
       [&](auto& p) { return p.ConvertCurrency(10, hc, CurrencyType::SoftCurrency); }, 100},
      {"below the lowest sellable tier: 0", sell, [](auto& p) { return p.GetItemSellCoinsPrice(2, "wood"); },
       0},
      {"at the lowest sellable tier: 1", sell, [](auto& p) { return p.GetItemSellCoinsPrice(3, "wood"); }, 1},
      {"two tiers above: 4", sell, [](auto& p) { return p.GetItemSellCoinsPrice(5, "wood"); }, 4},
      {"the first override holds", sell, [](auto& p) { return p.GetItemSellCoinsPrice(1, "chest"); }, 1},
      {"below the override", sell, [](auto& p) { return p.GetItemSellCoinsPrice(0, "chest"); }, 0},
      {"a high tier does not overflow", sell, [](auto& p) { return p.GetItemSellCoinsPrice(90, "wood"); },
       INT_MAX},
  };
  for (const ValueCase& c : cases) {
    // Each case starts from a default config, so the settings of one cannot leak into the next.
    ItemPricingConfig config;
    c.config(config);
    const ItemPricing pricing(config);
    EXPECT_EQ(c.price(pricing), c.expected) << c.name;
  }
}

TEST(ItemPricingAuthoring, TheCurrencyListFollowsTheRatiosAndEachFamilyReadsOutItsTierZeroPrices) {
  ItemPricingConfig config;
  Gems(10, 1, 5)(config);
  config.prices.push_back({"axe", 4, 1, "stale"});
  // OnValidate writes the read-outs anew from the current prices, so the "stale" text of the axe
  // family must be gone afterwards.
  config.OnValidate();
  EXPECT_EQ(config.prices[0].PriceForT0, "sc: 5 | hc: 10") << "1 coin and 10 gems, up to a multiple of 5";
  // The factor 4 applies to both currencies: 4 * 1 coin and 4 * 10 gems, with no multiple to round
  // to.
  EXPECT_EQ(config.prices[1].PriceForT0, "sc: 4 | hc: 40");

  const CurrencyType sc = CurrencyType::SoftCurrency;
  const CurrencyType hc = CurrencyType::HardCurrency;
  // Three ratios against two currencies: the list grows to the same length and the new place is
  // filled with Invalid until a currency is chosen. The existing entries keep their places, so
  // their ratios still belong to them.
  config.ratio = {1, 0.1f, 3};
  config.CurrencyListChanged();
  EXPECT_EQ(config.currency, (std::vector<CurrencyType>{sc, hc, CurrencyType::Invalid}));
  config.ratio = {1};
  config.CurrencyListChanged();
  EXPECT_EQ(config.currency, std::vector<CurrencyType>{sc}) << "dropped from the end";
}

class ItemPricingLog : public platform::testing::EngineFixture {};

TEST_F(ItemPricingLog, ACurrencyWithoutARatioPricesAtOneAndLogsOnce) {
  ItemPricingConfig config;
  Gems(10)(config);
  // HardCurrency stays listed while its ratio is gone, so a lookup by index would read past the
  // end of the ratios. The pricing has to notice this and use 1.
  config.ratio.pop_back();
  const ItemPricing pricing(config);
  EXPECT_EQ(pricing.GetItemValue("wood", 0, CurrencyType::HardCurrency), 1);
  EXPECT_FLOAT_EQ(pricing.GetValueForCurrency(CurrencyType::HardCurrency), 1);
  // Two questions were asked above and one error is expected, so the report is not repeated with
  // each lookup.
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{"ItemPricingConfig has no ratio for HardCurrency"});
}

// The game's content, with the pricing config changed in place where a test sets its own values.
class ItemPricingServiceTest : public testing::GameServicesFixture {
 protected:
  // A switch for the tutorial state, off unless a test turns it on.
  struct Tutorial final : ITutorialHook {
    bool IsTutorialRunning() const override { return running; }
    bool running = false;
  };

  void SetUp() override {
    GameServicesFixture::SetUp();
    testing::RegisterAllGameTypes();
    platform::ContentRoot::SetPath(std::string(HOLLIN_SOURCE_DIR) + "/content");
    // The content is loaded before the config service starts, and that service before the pricing
    // service which relies on configs.
    platform::ConfigsCollection::Reload();
    configs_ = &StartService<ConfigService>();
    // A regular bubble costs half the gem value of its item in these tests.
    bubble_.bubbleCostMultiplier = 0.5f;
    // The last value, 8, is the price of popping a special bubble that holds this item, as the
    // bubble test expects.
    special_.bubbleLootTable.bubbleLootPairs = {{"gem_0", 1, true, 8}};
    MergeItemServiceContext context;
    context.registry = &registry_;
    context.skipCost = &skipCost_;
    context.bubbleItemConfig = &bubble_;
    context.specialBubbleConfiguration = &special_;
    // The item service is set up before any test makes an item. The context carries pointers to
    // fixture members, which therefore have to outlive the service.
    Services::Register<MergeItemService>().Init(std::move(context));
    service_ = &StartService<ItemPricingService>();
    Hook<ITutorialHook>::Set(&tutorial_);
  }
  void TearDown() override {
    Hook<ITutorialHook>::Reset();
    GameServicesFixture::TearDown();
    platform::ContentRoot::SetPath({});
    platform::ConfigsCollection::Reload();
  }

  // Gems at ratio 1: a "three" item is worth 3 gems, a "five" item 5.
  void UseTestPrices() {
    // The service has already started at this point. The edit reaches it because both work on the
    // same loaded config object; changing a copy would have no effect on its prices.
    ItemPricingConfig& config = configs_->Load<ItemPricingConfig>();
    config.currency = {CurrencyType::HardCurrency};
    config.ratio = {1};
    config.prices = {{"three", 3, 1, ""}, {"five", 5, 1, ""}};
  }

  std::optional<int> BubblePrice(const std::string& family, bool special = false) {
    // Builds a tier 0 item whose id follows the family, so "gem" becomes "gem_0" and matches the
    // loot entry of the fixture.
    MergeItem item(MakeConfig(family + "_0", family, 0));
    item.AddComponent<BubbleComponent>().isSpecialBubble = special;
    // The question goes through the hook and not to service_, so the helper also works after the
    // service is disposed and then returns no value.
    return Hook<IItemPricingService>::Get().GetBubbleBreakHcPrice(item);
  }

  ConfigService* configs_ = nullptr;
  BubbleItemConfig bubble_;
  SpecialBubbleConfiguration special_;
  MergeItemsRegistry registry_;
  SkipGeneratorCooldownCostConfiguration skipCost_;
  Tutorial tutorial_;
  ItemPricingService* service_ = nullptr;
};

TEST_F(ItemPricingServiceTest, BubblesCostTheirScaledGemValueRoundedToEvenExceptInTutorialsAndSpecialOnes) {
  UseTestPrices();
  EXPECT_EQ(BubblePrice("three"), 2);  // 1.5
  // A half goes to the even neighbour: 1.5 and 2.5 both become 2. Rounding halves up would give 3
  // here.
  EXPECT_EQ(BubblePrice("five"), 2);   // 2.5
  // The price of a special bubble is taken from the loot table as it is; the multiplier is not
  // applied to it.
  EXPECT_EQ(BubblePrice("gem", true), 8);
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{});
  // A special bubble whose item is no loot costs what a regular one would.
  EXPECT_EQ(BubblePrice("five", true), 2);
  // The fallback price has to come with one logged error that names the item, so a gap in the loot
  // table is noticed. The list must not be empty, because its first entry is read next.
  ASSERT_EQ(loggedErrors().size(), 1u);
  EXPECT_NE(loggedErrors()[0].find("five_0"), std::string::npos) << loggedErrors()[0];
  tutorial_.running = true;
  // The same item cost 2 a moment ago, so the zero comes from the running tutorial alone.
  EXPECT_EQ(BubblePrice("five"), 0);
}

TEST_F(ItemPricingServiceTest, TheBoardReachesTheServiceThroughItsHookUntilItIsDisposed) {
  EXPECT_TRUE(Hook<IItemPricingService>::Get().IsGeneratorDisposalException("grill"));
  EXPECT_FALSE(Hook<IItemPricingService>::Get().IsGeneratorDisposalException("axe"));
  EXPECT_EQ(Hook<IItemPricingService>::Get().GetItemSellCoinsPrice(3, "wood"), 2);
  EXPECT_EQ(Hook<IItemPricingService>::Get().ItemsNeverRequiringDisposeConfirm(),
            std::vector<std::string>{"wood_4"});
  service_->Dispose();
  // After disposal the hook can still be called and gives neutral answers: no exception, no price
  // and a sell price of 0. The board needs no check of its own for a service that has gone.
  EXPECT_FALSE(Hook<IItemPricingService>::Get().IsGeneratorDisposalException("grill"));
  // No value is different from the 0 of a tutorial, where the bubble can be broken for free.
  EXPECT_EQ(BubblePrice("five"), std::nullopt);
  EXPECT_EQ(Hook<IItemPricingService>::Get().GetItemSellCoinsPrice(3, "wood"), 0);
}

using ItemPricingContent = ItemPricingServiceTest;

TEST_F(ItemPricingContent, EveryCurrencyHasARatioAndEverySpecialBubbleItemIsAnItemWithAPrice) {
  const ItemPricingConfig& config = configs_->Load<ItemPricingConfig>();
  // Ratios are found by the index of their currency, so lists of different length would leave a
  // currency without its ratio.
  EXPECT_EQ(config.currency.size(), config.ratio.size());
  const ItemPricing pricing(config);
  EXPECT_EQ(pricing.GetItemValue("axe", 0, CurrencyType::SoftCurrency), 5);
  EXPECT_EQ(pricing.GetItemSellCoinsPrice(0, "chest"), 1);
  EXPECT_EQ(pricing.GetItemSellCoinsPrice(1, "wood"), 0);

  EXPECT_TRUE(service_->IsGeneratorDisposalException("grill"));
  const auto& registry = configs_->Load<MergeItemsRegistry>();
  // These are the special bubble configurations of the game's content, not the fixture's special_
  // member.
  for (const SpecialBubbleConfiguration* special : configs_->LoadAll<SpecialBubbleConfiguration>()) {
    for (const BubbleLootPair& loot : special->bubbleLootTable.bubbleLootPairs) {
      // Loot names its item by id, so a renamed or removed item would show up here as null.
      EXPECT_NE(registry.GetItem(loot.mergeItem), nullptr) << loot.mergeItem;
      EXPECT_GE(loot.popPrice, 1) << loot.mergeItem;
    }
  }
  // A clean log also means that no price above had to fall back to a ratio of 1.
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{});
}

TEST_F(ItemPricingContent, EveryPricedFamilyIsAnItemFamilyAndReadsOutItsTierZeroPrices) {
  ItemPricingConfig& config = configs_->Load<ItemPricingConfig>();
  // A copy is needed, since CurrencyListChanged alters the list in place and a reference would be
  // compared with itself.
  const std::vector<CurrencyType> currencies = config.currency;
  config.CurrencyListChanged();
  EXPECT_EQ(config.currency, currencies) << "every listed currency already has its ratio";
  // The read-outs are refreshed before they are compared, so the test checks how they are made and
  // not whether the saved text is up to date.
  config.OnValidate();

  std::set<std::string> families;
  for (const ItemConfigPtr& item : configs_->Load<MergeItemsRegistry>().GetItems())
    families.insert(item->Family());
  const ItemPricing pricing(config);
  // With an empty list the loop below would check nothing and the test would pass.
  ASSERT_FALSE(config.prices.empty());
  for (const ItemPriceConfig& price : config.prices) {
    SCOPED_TRACE(price.family);
    EXPECT_TRUE(families.contains(price.family)) << "prices a family no item has";
    // The expected text is built from prices asked of ItemPricing, so a change of ratios or
    // factors in the content does not break this comparison.
    EXPECT_EQ(price.PriceForT0,
              platform::Format("sc: {0} | hc: {1}",
                               pricing.GetItemValue(price.family, 0, CurrencyType::SoftCurrency),
                               pricing.GetItemValue(price.family, 0, CurrencyType::HardCurrency)));
  }
  // One family is also pinned to fixed numbers, because the loop would not notice if the read-out
  // and the pricing were wrong in the same way.
  EXPECT_EQ(pricing.GetItemPriceConfigForFamily("axe")->PriceForT0, "sc: 5 | hc: 5");
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hollin
