// The game's conditions in the wire form and in config files: every kind, with settings other than
// its defaults, reads back as it was written, under its assembly-qualified name.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "conditions/can_level_up_matcher.h"
#include "conditions/can_merge_items_matcher.h"
#include "conditions/currency_matcher.h"
#include "conditions/days_of_week_matcher.h"
#include "conditions/discord_reward_matcher.h"
#include "conditions/event_matcher.h"
#include "conditions/feature_matcher.h"
#include "conditions/game_object_link_matcher.h"
#include "conditions/group_matcher.h"
#include "conditions/has_empty_slots_matcher.h"
#include "conditions/has_support_message_matcher.h"
#include "conditions/item_queue_data_matcher.h"
#include "conditions/locale_matcher.h"
#include "conditions/merge_item_data_matcher.h"
#include "conditions/milestone_activity_matcher.h"
#include "conditions/mission_matcher.h"
#include "conditions/mission_ui_matcher.h"
#include "conditions/missions_amount_matcher.h"
#include "conditions/offer_availability_matcher.h"
#include "conditions/party_carousel_matcher.h"
#include "conditions/perk_matcher.h"
#include "conditions/piggy_bank_discounted_matcher.h"
#include "conditions/piggy_bank_open_matcher.h"
#include "conditions/player_age_matcher.h"
#include "conditions/player_energy_amount_matcher.h"
#include "conditions/player_experience_level_matcher.h"
#include "conditions/remote_config_matcher.h"
#include "conditions/shop_initialized_state_matcher.h"
#include "conditions/temporary_data_matcher.h"
#include "conditions/tutorial_matcher.h"
#include "conditions/ui_state_matcher.h"
#include "platform/engine/json.h"
#include "tests/conditions/conditions_fixture.h"

namespace hollin::testing {
namespace {

using Members = BaseGroupMatcher::Members;

// T has to be named at each call: the callers pass lambdas with an auto parameter, from which it
// cannot be deduced. The matcher is built with its defaults first, so a setting the lambda leaves
// out keeps its default.
template <class T>
std::shared_ptr<T> Make(const std::function<void(T&)>& set) {
  auto matcher = std::make_shared<T>();
  set(*matcher);
  return matcher;
}

// Wraps the short name that MatcherTypeName gives in the namespace and assembly parts that the
// wire form carries, so CurrencyMatcher becomes games.velmora.tarnwick.CurrencyMatcher followed by
// the assembly text.
std::string QualifiedName(const std::string& name) {
  return "games.velmora.tarnwick." + name +
         ", Gamecode, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}

// One of every serialisable game condition, none at its defaults.
Members EveryKind() {
  using Type = NumberComparisonType;
  // Values away from the defaults are what give the round trip its force: a setting that was
  // dropped on the way would come back as its default and change the text. The currency matcher
  // has to stay first, since the test below checks the exact text of members[0].
  return {
      Make<CurrencyMatcher>([](auto& m) {
        m.currencyID = "SoftCurrency";
        m.value = 500;
        m.comparisonType = Type::Bigger;
      }),
      Make<PlayerEnergyAmountMatcher>([](auto& m) {
        m.requiredEnergy = 40;
        m.comparisonType = Type::Smaller;
      }),
      Make<PlayerExperienceLevelMatcher>([](auto& m) {
        m.requiredLevel = 5;
        m.comparisonType = Type::Equal;
      }),
      std::make_shared<CanLevelUpMatcher>(),
      Make<PlayerAgeMatcher>([](auto& m) {
        // A float holds 2.5 exactly, so no rounding can make the text read back differ from the
        // text written.
        m.requiredAgeInDays = 2.5f;
        m.comparisonType = Type::SmallerOrEqual;
      }),
      Make<PiggyBankOpenMatcher>([](auto& m) {
        m.canOpen = false;
        m.minRewardRequired = 3;
      }),
      Make<PiggyBankDiscountedMatcher>([](auto& m) { m.shouldBeDiscounted = true; }),
      Make<MissionMatcher>([](auto& m) {
        m.missionId = "orchard_02";
        m.missionMatcherType = MissionMatcherType::ActiveMissionPhaseCompletable;
      }),
      Make<MissionsAmountMatcher>([](auto& m) {
        m.matcherType = MissionMatcherType::Active;
        m.amount = 3;
        m.comparisonType = Type::Smaller;
      }),
      Make<MissionUIMatcher>([](auto& m) { m.shouldBeOpen = true; }),
      Make<DiscordRewardMatcher>([](auto& m) { m.expectsReward = true; }),
      Make<HasEmptySlotsMatcher>([](auto& m) {
        m.gridName = "extra_inventory";
        m.emptySlotsRequired = 4;
        m.comparisonType = Type::Equal;
      }),
      Make<CanMergeItemsMatcher>([](auto& m) {
        m.gridName = "extra_inventory";
        m.checkForNoMergeable = true;
      }),
      Make<ItemQueueDataMatcher>([](auto& m) {
        m.item = "coin_1";
        m.gridName = "extra_inventory";
        m.useAny = true;
      }),
      Make<MergeItemDataMatcher>([](auto& m) {
        m.canIncludeAny = true;
        m.gridName = "extra_inventory";
        MergeItemInfo rule;
        rule.ItemId = "wood_3";
        rule.IgnoreLockedRule = true;
        rule.InBubble = true;
        // The same rule twice, so a reader that merged equal entries or kept only one would be
        // noticed.
        m.items = {rule, rule};
      }),
      Make<GameObjectLinkMatcher>([](auto& m) {
        // These settings sit in a nested link object, while count and comparisonType belong to the
        // matcher itself.
        m.link.LinkName = "Hud.Shop";
        m.link.IsDynamicSlot = true;
        m.link.GridName = "extra_inventory";
        m.count = 2;
        m.comparisonType = Type::Smaller;
      }),
      Make<TutorialMatcher>([](auto& m) {
        m.tutorialId = "tut_merge";
        m.includeActive = true;
      }),
      Make<UIStateMatcher>([](auto& m) {
        m.checkCurrentState = true;
        m.uiState = UIState::Merge;
        // A list of enum values beside the single uiState, so both shapes have to survive the
        // reading.
        m.optionalUIStates = {UIState::MergeEvent, UIState::ExtraInventory};
      }),
      Make<PartyCarouselMatcher>([](auto& m) { m.eventCode = "festival"; }),
      Make<FeatureMatcher>([](auto& m) { m.featureName = "AllowDailyMissions"; }),
      Make<RemoteConfigMatcher>([](auto& m) {
        // The outer spaces are part of the value; a reader that trimmed them would not give back
        // the same text.
        m.parameterName = " high_end_device ";
        m.expectedValue = "1";
      }),
      Make<LocaleMatcher>([](auto& m) {
        m.validLocales = {"German", "English"};
      }),
      Make<OfferAvailabilityMatcher>([](auto& m) {
        m.vendorIds = {"vendor_gems"};
        m.vendorContext = VendorContext::OfferPopup;
      }),
      std::make_shared<ShopInitializedStateMatcher>(),
      std::make_shared<HasSupportMessageMatcher>(),
      Make<EventMatcher>([](auto& m) {
        m.eventIsActive = false;
        m.anyEvent = true;
        m.includeEventEndConfirmationTime = true;
        m.eventName = "festival";
        m.cycleDurationInHours = 6;
      }),
      Make<MilestoneActivityMatcher>([](auto& m) { m.milestoneActivityId = "harvest"; }),
      Make<PerkMatcher>([](auto& m) {
        m.perkId = "PiggyBankPerk";
        m.isUnlocked = false;
        m.level = 2;
        m.levelComparisonType = Type::Equal;
      }),
      Make<TemporaryDataMatcher>([](auto& m) { m.temporaryDataId = "welcome_offer"; }),
  };
}

class GameMatchersWire : public ConditionsFixture {};

TEST_F(GameMatchersWire, AnAllGroupOfEveryKindReadsBackEqual) {
  auto monday = std::make_shared<DaysOfWeekMatcher>();
  monday->SetDaysOfWeek(DateTimeHelper::DayOfWeekFlag::Monday);
  auto sunday = std::make_shared<DaysOfWeekMatcher>();
  sunday->SetDaysOfWeek(DateTimeHelper::DayOfWeekFlag::Sunday);
  Members members = EveryKind();
  // Counted before the nested group is added, so the name check at the end covers only the
  // matchers from EveryKind.
  const std::size_t kinds = members.size();
  // A group inside the group makes the reader go down a level, and its Any type differs from the
  // All of the outer group, so mixing up the two would show.
  members.push_back(std::make_shared<GroupMatcher>(MatcherEvaluationType::Any, Members{monday, sunday}));
  GroupMatcher written(MatcherEvaluationType::All, members);
  const std::string text = written.Serialize();

  // Starts as a default group, so its type and members have to come from the text.
  GroupMatcher read;
  read.Deserialize(text);
  // The loop indexes both lists with the same i, so a shorter result must stop the test here.
  ASSERT_EQ(read.matchers.size(), members.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    SCOPED_TRACE(MatcherTypeName(*members[i]));
    // Compares the actual classes behind the interface pointers. Text alone may not tell two kinds
    // apart when neither has settings to write.
    EXPECT_EQ(typeid(*read.matchers[i]), typeid(*members[i]));
    EXPECT_EQ(read.matchers[i]->Serialize(), members[i]->Serialize());
  }
  // Covers what the loop over the members leaves out: the outer evaluation type and the type name
  // written beside each member.
  EXPECT_EQ(read.Serialize(), text);
  for (std::size_t i = 0; i < kinds; ++i) {
    const std::string name = MatcherTypeName(*members[i]);
    EXPECT_NE(text.find("\"" + QualifiedName(name) + "\""), std::string::npos) << name;
  }

  // The settings the model member writes, under their own names.
  EXPECT_EQ(members[0]->Serialize(), R"({"value":500,"currencyID":"SoftCurrency","comparisonType":2})");
}

TEST_F(GameMatchersWire, ConfigFilesNameTheKindsByTypeAndKeepTheDefaultsOfMissingSettings) {
  // Config files use the short type name and put the settings straight into the object, unlike the
  // wire form with its qualified name and its data held as text.
  const auto value = platform::json::detail::ParseText(
      R"({"$type": "GroupMatcher", "evaluationType": 1, "matchers": [)"
      R"({"$type": "PlayerExperienceLevelMatcher", "requiredLevel": 3},)"
      R"({"$type": "CurrencyMatcher", "currencyID": "HardCurrency", "value": 7}]})");
  // Read through the interface type, so $type alone decides which class is made.
  auto matcher = platform::json::FromValue<std::shared_ptr<IReactiveMatcher>>(value);
  // A cast to a reference throws std::bad_cast on the wrong class, which fails the test instead of
  // leaving a null pointer to check.
  auto& group = dynamic_cast<GroupMatcher&>(*matcher);
  ASSERT_EQ(group.matchers.size(), 2u);
  const auto& level = dynamic_cast<PlayerExperienceLevelMatcher&>(*group.matchers[0]);
  EXPECT_EQ(level.requiredLevel, 3);
  // The text has no comparisonType for this matcher, so BiggerOrEqual is what a newly made one
  // starts with.
  EXPECT_EQ(level.comparisonType, NumberComparisonType::BiggerOrEqual);
  EXPECT_EQ(dynamic_cast<CurrencyMatcher&>(*group.matchers[1]).value, 7);
}

TEST_F(GameMatchersWire, SettingsThatDoNotReadKeepTheirValuesWithAWarning) {
  CurrencyMatcher matcher;
  matcher.currencyID = "SoftCurrency";
  matcher.value = 10;
  // The text is valid JSON, but value holds a string where a number belongs. The currency is not
  // named at all, so the test covers both an unreadable setting and a missing one.
  matcher.Deserialize(R"({"value": "many"})");
  // Still the 10 set above, so a failed read leaves the number as it was.
  EXPECT_EQ(matcher.value, 10);
  EXPECT_EQ(matcher.currencyID, "SoftCurrency");
  EXPECT_EQ(CountWarnings("Matcher (CurrencyMatcher) override parsing exception"), 1);
}

}  // namespace
}  // namespace hollin::testing
