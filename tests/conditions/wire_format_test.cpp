// The condition wire form: writing and reading sets of conditions, nested groups, the closed set of
// type names, and what a text that is not a set gives.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "conditions/always_active_matcher.h"
#include "conditions/days_of_week_matcher.h"
#include "conditions/group_matcher.h"
#include "conditions/group_so_matcher.h"
#include "conditions/group_so_matcher_data.h"
#include "conditions/matcher_serialization.h"
#include "conditions/within_date_range_matcher.h"
#include "platform/engine/json.h"
#include "platform/engine/type_registry.h"
#include "tests/conditions/conditions_fixture.h"

namespace hollin::testing {
namespace {

// Written by hand from the wire form's rules: an All group of a date range and a nested Any group of
// two weekday conditions.
constexpr const char* GOLDEN =
    R"({"EvaluationType":1,"Matchers":[{"MatcherType":"games.velmora.tarnwick.WithinDateRangeMatcher, Gamecode, )"
    R"(Version=0.0.0.0, Culture=neutral, PublicKeyToken=null","MatcherData":"{\"from\":\"03/01/2026 00:00:00\",)"
    R"(\"to\":\"03/31/2026 23:59:59\",\"utcTime\":true}"},{"MatcherType":"Velmora.Foundation.Matchers.GroupMatcher, )"
    R"(Velmora.Foundation.Matchers, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null","MatcherData":)"
    R"("{\"EvaluationType\":0,\"Matchers\":[{\"MatcherType\":\"games.velmora.tarnwick.DaysOfWeekMatcher, )"
    R"(Gamecode, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null\",\"MatcherData\":)"
    R"(\"{\\\"daysOfWeekSerialized\\\":65,\\\"utcTime\\\":true}\"},{\"MatcherType\":)"
    R"(\"games.velmora.tarnwick.DaysOfWeekMatcher, Gamecode, Version=0.0.0.0, Culture=neutral, )"
    R"(PublicKeyToken=null\",\"MatcherData\":\"{\\\"daysOfWeekSerialized\\\":8,\\\"utcTime\\\":false}\"}]}"}]})";

// The full form of the name, with its assembly part, which is also what a set writes. Reading
// accepts shorter forms too, such as the bare "WithinDateRangeMatcher" used further down.
constexpr const char* DAYS_TYPE =
    "games.velmora.tarnwick.DaysOfWeekMatcher, Gamecode, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null";

// Throws instead of giving null, so a member of the wrong type fails the test with its name and
// the result can be used at once. The reference is good only while the set holds the member.
template <class T>
T& As(const std::shared_ptr<IReactiveMatcher>& matcher) {
  auto* typed = dynamic_cast<T*>(matcher.get());
  if (typed == nullptr) throw std::runtime_error("unexpected member type " + MatcherTypeName(*matcher));
  return *typed;
}

// Has no condition base, so it can be registered by name and found, but never used as a member of
// a set.
struct NotAMatcher {};

class WireFormatTest : public ConditionsFixture {};

// The comparison covers the order of the fields, the full type names and the escaping. Each nested
// level is a string inside a string, so the quotes of the inner group carry one backslash and
// those of its members' settings three.
TEST_F(WireFormatTest, TheHandWrittenTextReadsAsItsSetAndWritesBackByteForByte) {
  GroupMatcher group;
  group.Deserialize(GOLDEN);
  ASSERT_EQ(group.matchers.size(), 2u);
  EXPECT_EQ(group.evaluationType, MatcherEvaluationType::All);
  const auto& range = As<WithinDateRangeMatcher>(group.matchers[0]);
  EXPECT_EQ(range.from, "03/01/2026 00:00:00");
  EXPECT_EQ(range.to, "03/31/2026 23:59:59");
  const auto& nested = As<GroupMatcher>(group.matchers[1]);
  EXPECT_EQ(nested.evaluationType, MatcherEvaluationType::Any);
  ASSERT_EQ(nested.matchers.size(), 2u);
  EXPECT_EQ(As<DaysOfWeekMatcher>(nested.matchers[0]).daysOfWeekSerialized, 65);
  EXPECT_FALSE(As<DaysOfWeekMatcher>(nested.matchers[1]).utcTime);
  EXPECT_EQ(group.Serialize(), GOLDEN);
}

TEST_F(WireFormatTest, AWrittenSetReadsBackWithItsStructureTypesAndSettings) {
  auto range = std::make_shared<WithinDateRangeMatcher>();
  range->from = "01/02/2027 03:04:05";
  range->utcTime = false;
  auto always = std::make_shared<AlwaysActiveMatcher>();
  always->cycleDurationInHours = 6;
  auto days = std::make_shared<DaysOfWeekMatcher>();
  days->SetDaysOfWeek(DateTimeHelper::DayOfWeekFlag::Friday);
  auto nested =
      std::make_shared<GroupMatcher>(MatcherEvaluationType::Any, BaseGroupMatcher::Members{days, always});
  GroupMatcher written(MatcherEvaluationType::All, {range, nested});

  GroupMatcher read;
  read.Deserialize(written.Serialize());
  // Equal texts alone are not enough: a setting lost in writing would be missing from both. The
  // members read back are therefore checked one by one as well.
  EXPECT_EQ(read.Serialize(), written.Serialize());
  ASSERT_EQ(read.matchers.size(), 2u);
  EXPECT_EQ(As<WithinDateRangeMatcher>(read.matchers[0]).from, "01/02/2027 03:04:05");
  EXPECT_FALSE(As<WithinDateRangeMatcher>(read.matchers[0]).utcTime);
  const auto& readNested = As<GroupMatcher>(read.matchers[1]);
  EXPECT_EQ(As<DaysOfWeekMatcher>(readNested.matchers[0]).DaysOfWeek(),
            DateTimeHelper::DayOfWeekFlag::Friday);
  EXPECT_EQ(As<AlwaysActiveMatcher>(readNested.matchers[1]).cycleDurationInHours, 6);
}

TEST_F(WireFormatTest, EdgeTextsGiveTheirDefinedSets) {
  GroupMatcher empty;
  empty.Deserialize(R"({"EvaluationType":1,"Matchers":[]})");
  EXPECT_EQ(empty.evaluationType, MatcherEvaluationType::All);
  EXPECT_TRUE(empty.matchers.empty());
  // An All group without members holds, as there is nothing in it that could fail.
  EXPECT_TRUE(empty.Matches());

  GroupMatcher bare;
  // Set to All first, so that Any afterwards can only come from reading the text and not from the
  // value a new group starts with.
  bare.evaluationType = MatcherEvaluationType::All;
  bare.Deserialize("{}");
  EXPECT_EQ(bare.evaluationType, MatcherEvaluationType::Any) << "no EvaluationType reads as Any";

  GroupMatcher defaults;
  // The first member has settings without fields and the second has no MatcherData at all. Both
  // are kept and get the same defaults: no days, on the UTC clock.
  defaults.Deserialize(
      WireGroup(0, WireMember(DAYS_TYPE, "{}") + R"(,{"MatcherType":")" + DAYS_TYPE + R"("})"));
  ASSERT_EQ(defaults.matchers.size(), 2u);
  for (const auto& member : defaults.matchers) {
    EXPECT_EQ(As<DaysOfWeekMatcher>(member).daysOfWeekSerialized, 0);
    EXPECT_TRUE(As<DaysOfWeekMatcher>(member).utcTime);
  }

  // An absent string comes back as "".
  GroupMatcher absent;
  absent.Deserialize(WireGroup(1, WireMember("WithinDateRangeMatcher", R"({"from": null})")));
  ASSERT_EQ(absent.matchers.size(), 1u);
  EXPECT_EQ(As<WithinDateRangeMatcher>(absent.matchers[0]).from, "");
  // The null that was read is written back as an empty string. The quotes are searched with one
  // backslash because the settings are a string inside the outer text.
  EXPECT_NE(absent.Serialize().find(R"(\"from\":\"\")"), std::string::npos) << absent.Serialize();
}

// An unknown type costs only its own member. Of the three, the weekday condition in the middle is
// kept, and each of the others is named in a warning.
TEST_F(WireFormatTest, UnknownTypesAreSkippedAndTheirNeighboursRead) {
  GroupMatcher group;
  group.Deserialize(WireGroup(1, WireMember("games.velmora.tarnwick.RetiredMatcher, Gamecode", "{}") + "," +
                                     WireMember(DAYS_TYPE, R"({"daysOfWeekSerialized":2})") + "," +
                                     WireMember("GroupSOMatcher", "{}")));
  ASSERT_EQ(group.matchers.size(), 1u);
  EXPECT_EQ(As<DaysOfWeekMatcher>(group.matchers[0]).daysOfWeekSerialized, 2);
  EXPECT_EQ(CountWarnings("Remote matcher config has type declaration games.velmora.tarnwick.RetiredMatcher, "
                          "Gamecode that was not found in the project. Skipping this matcher"),
            1);
  EXPECT_EQ(CountWarnings("type declaration GroupSOMatcher that was not found"), 1)
      << "a condition holding config references never comes from a remote value";
}

// The two kinds of failure differ in reach. A setting of the wrong type leaves its member in the
// set with default values, while a text that is not a set leaves the whole group as it was.
TEST_F(WireFormatTest, BadSettingsAndBadTextsAreLoggedAndKeepWhatWasThere) {
  GroupMatcher group;
  // This read succeeds apart from the one setting, so the group now has one member and is of type
  // Any. The loop below relies on both to show that a bad text changes nothing.
  group.Deserialize(WireGroup(0, WireMember(DAYS_TYPE, R"({"daysOfWeekSerialized":"Monday"})")));
  ASSERT_EQ(group.matchers.size(), 1u);
  EXPECT_EQ(As<DaysOfWeekMatcher>(group.matchers[0]).daysOfWeekSerialized, 0);
  EXPECT_EQ(CountWarnings("Matcher (DaysOfWeekMatcher) override parsing exception: "), 1);

  // In order: a text cut off, a type given as a word, a type number outside the range, members
  // that are no list, a type name that is a number, and a list in place of the group.
  for (const char* bad :
       {R"({"EvaluationType":1,"Matchers":[)", R"({"EvaluationType":"All"})", R"({"EvaluationType":7})",
        R"({"Matchers":{}})", R"({"Matchers":[{"MatcherType":3}]})", "[]"}) {
    // Cleared for each text, so that the expected count of one belongs to that text alone.
    ClearLogs();
    group.Deserialize(bad);
    EXPECT_EQ(group.matchers.size(), 1u) << bad;
    EXPECT_EQ(group.evaluationType, MatcherEvaluationType::Any) << bad;
    EXPECT_EQ(CountWarnings("Group matcher deserialization error: "), 1) << bad;
  }
}

TEST_F(WireFormatTest, GroupsNestAtMostSixteenLevels) {
  const auto nest = [](int levels) {
    // The innermost group has no members and counts as the first level, so the loop wraps it one
    // time fewer than the levels asked for. Every wrap escapes the text again, so the backslashes
    // grow quickly with the depth.
    std::string text = WireGroup(1, "");
    for (int level = 1; level < levels; ++level) {
      text = WireGroup(1, WireMember("Velmora.Foundation.Matchers.GroupMatcher", text));
    }
    return text;
  };
  const auto depth = [](GroupMatcher& group) {
    int levels = 1;
    // Follows the first member down until a group has none, counting the groups passed. It suits
    // only chains like those built above, since As throws on a member that is not a group.
    for (GroupMatcher* at = &group; !at->matchers.empty(); ++levels) at = &As<GroupMatcher>(at->matchers[0]);
    return levels;
  };
  GroupMatcher sixteen;
  sixteen.Deserialize(nest(16));
  EXPECT_EQ(depth(sixteen), 16);
  EXPECT_TRUE(Warnings().empty());

  GroupMatcher deeper;
  // Levels 1 to 16 are read in full. The seventeenth exists as a member of the sixteenth, but its
  // own text is skipped, so the eighteenth never appears and the depth is 17.
  deeper.Deserialize(nest(18));
  EXPECT_EQ(depth(deeper), 17) << "the seventeenth level reads as a group without members";
  EXPECT_EQ(CountWarnings("Group matcher nesting deeper than 16 levels; skipping"), 1);
}

// Unlike an unknown name, which is logged and skipped, a name that leads to a type that is no
// condition ends the whole read with an exception.
TEST_F(WireFormatTest, ARegisteredTypeThatIsNoConditionFailsTheReadToTheCaller) {
  platform::TypeRegistry::Register<NotAMatcher>("Tests.NotAMatcher", "Tests");
  auto kept = std::make_shared<DaysOfWeekMatcher>();
  GroupMatcher group(MatcherEvaluationType::All, {kept});
  EXPECT_THROW(
      group.Deserialize(WireGroup(
          0, WireMember("Tests.NotAMatcher, Tests, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
                        "{}"))),
      MatcherTypeError);
  ASSERT_EQ(group.matchers.size(), 1u);
  // The same object is still there, not an equal copy, and the type is still All although the text
  // asked for Any. The exception must leave the group unchanged.
  EXPECT_EQ(group.matchers[0], kept) << "the set is not replaced";
  EXPECT_EQ(group.evaluationType, MatcherEvaluationType::All);
  // FromJson gives null for a text it cannot read, but this error passes through it to the caller,
  // so callers have to expect both.
  EXPECT_THROW(GroupSOMatcherData::FromJson(WireGroup(0, WireMember("Tests.NotAMatcher", "{}"))),
               MatcherTypeError);
}

TEST_F(WireFormatTest, ConditionSetAssetsReadFromTextAndGroupsOfAssetsDoNotTravel) {
  auto data =
      GroupSOMatcherData::FromJson(WireGroup(1, WireMember(DAYS_TYPE, R"({"daysOfWeekSerialized":127})")));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->evaluationType, MatcherEvaluationType::All);
  ASSERT_EQ(data->matchers.size(), 1u);
  EXPECT_EQ(GroupSOMatcherData::FromJson("not json"), nullptr);
  EXPECT_TRUE(Warnings().empty()) << "FromJson reports a bad text only by giving no set";

  // The group can be written in principle; it is the member's own refusal that comes up through
  // its Serialize.
  GroupMatcher holding(MatcherEvaluationType::Any, {std::make_shared<GroupSOMatcher>()});
  // The exception is caught by hand because its message is compared too. ADD_FAILURE covers the
  // case in which nothing is thrown, which would otherwise pass unnoticed.
  try {
    holding.Serialize();
    ADD_FAILURE() << "a set holding a GroupSOMatcher cannot be written";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "GroupSOMatcher can not be serialized");
  }
  try {
    GroupSOMatcher().Deserialize("{}");
    ADD_FAILURE();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "GroupSOMatcher can not be deserialized");
  }
}

}  // namespace
}  // namespace hollin::testing
