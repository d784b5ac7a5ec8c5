// Mutated wire texts from a fixed seed through both readers: nothing crashes or hangs, nothing but a
// read error of the closed type set escapes, and a text that is not a set is always named in a warning.

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <random>
#include <string>
#include <vector>

#include "conditions/group_matcher.h"
#include "conditions/group_so_matcher_data.h"
#include "conditions/matcher_serialization.h"
#include "platform/engine/json.h"
#include "tests/conditions/conditions_fixture.h"

namespace hollin::testing {
namespace {

// Damages well-formed group texts with a few random edits and gives each result to
// GroupMatcher::Deserialize and GroupSOMatcherData::FromJson. Seeds supplies the starting texts
// and Mutate edits a copy, drawing from the one generator that the first test owns. Logs are
// cleared before each round, so the warning check speaks for that round's text alone. The second
// test leaves chance out and reads one valid text nested beyond the depth limit.
constexpr const char* DAYS =
    "games.velmora.tarnwick.DaysOfWeekMatcher, Gamecode, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null";
constexpr const char* RANGE = "games.velmora.tarnwick.WithinDateRangeMatcher";
constexpr const char* GROUP = "Velmora.Foundation.Matchers.GroupMatcher";
constexpr const char* ALWAYS = "Velmora.Foundation.Matchers.AlwaysActiveMatcher";

std::vector<std::string> Seeds() {
  const std::string range =
      WireMember(RANGE, R"({"from":"03/01/2026 00:00:00","to":"03/31/2026 23:59:59","utcTime":true})");
  const std::string days = WireMember(DAYS, R"({"daysOfWeekSerialized":65,"utcTime":false})");
  const std::string always = WireMember(ALWAYS, R"({"cycleDurationInHours":24,"isUtc":true})");
  std::string nested = WireGroup(0, days + "," + always);
  // Each pass puts the previous text into a string member of a new group, so its quotes are
  // escaped once more. A random edit can therefore land inside an escape at any of several depths.
  for (int level = 0; level < 4; ++level)
    nested = WireGroup(level % 2, range + "," + WireMember(GROUP, nested));
  return {WireGroup(1, range + "," + WireMember(GROUP, WireGroup(0, days + "," + days))), nested,
          WireGroup(0, always), "{}", WireGroup(1, "")};
}

// Takes the text by value, so the seed it came from stays intact for later rounds.
std::string Mutate(std::string text, std::mt19937& random) {
  // Besides broken escapes and stray tokens, the numbers sit just outside integer ranges: 2^64,
  // one below the smallest int64 and one above the largest int32, while 1e999 overflows a double.
  // The keyed pieces give known fields a wrong type or an extreme value.
  static const std::vector<std::string> pieces = {"\\x",
                                                  "\\u12",
                                                  "\\ud800",
                                                  "\"",
                                                  "\\",
                                                  "{",
                                                  "}",
                                                  "[",
                                                  "]",
                                                  ",",
                                                  ":",
                                                  "null",
                                                  "true",
                                                  "1e999",
                                                  "-1e999",
                                                  "18446744073709551616",
                                                  "-9223372036854775809",
                                                  "2147483648",
                                                  "\"Matchers\":5",
                                                  "\"EvaluationType\":\"All\"",
                                                  "\"MatcherData\":{}",
                                                  "\"MatcherType\":[]",
                                                  "games.velmora.tarnwick.NoSuchMatcher",
                                                  "GroupSOMatcher",
                                                  "\"daysOfWeekSerialized\":\"x\"",
                                                  "\"from\":12",
                                                  "\"cycleDurationInHours\":-5",
                                                  "\"cycleDurationInHours\":2147483647"};
  const int steps = 1 + static_cast<int>(random() % 4);
  // Truncation at 0 can empty the text, which ends the edits early.
  for (int step = 0; step < steps && !text.empty(); ++step) {
    // The range includes the end: a text of 2 characters gives 0, 1 or 2. Insertion and truncation
    // accept the end, but replacing or erasing needs a character there, hence their checks.
    const std::size_t at = random() % (text.size() + 1);
    switch (random() % 5) {
      case 0:
        text.resize(at);  // truncated
        break;
      case 1:
        text.insert(at, pieces[random() % pieces.size()]);
        break;
      case 2:
        if (at < text.size()) text[at] = static_cast<char>(random() % 256);
        break;
      case 3:
        if (at < text.size()) text.erase(at, 1 + random() % 8);
        break;
      default:
        // The two counts are drawn separately, 0 to 699 each, so the brackets seldom balance.
        text = std::string(random() % 700, '[') + text + std::string(random() % 700, ']');  // deeply nested
        break;
    }
  }
  return text;
}

class WireTextFuzzTest : public ConditionsFixture {};

TEST_F(WireTextFuzzTest, MutatedTextsNeverCrashAndEveryUnreadableTextIsLogged) {
  // The same seed gives the same sequence, so a failing round can be repeated. One more or one
  // fewer draw in Mutate changes the rounds that follow.
  std::mt19937 random(20261227);
  const std::vector<std::string> seeds = Seeds();
  int unreadable = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::string text = Mutate(seeds[round % seeds.size()], random);
    ClearLogs();
    GroupMatcher group;
    try {
      group.Deserialize(text);
      // Reached only if Deserialize returned. The results are ignored: the calls check that a
      // group read from damaged text can still be used without an unexpected exception.
      group.Matches();
      group.ToString();
      group.Serialize();
    } catch (const MatcherTypeError&) {
    } catch (const std::exception& error) {
      ADD_FAILURE() << "escaped: " << error.what() << "\nfrom: " << text;
    }
    bool read = false;
    try {
      read = GroupSOMatcherData::FromJson(text) != nullptr;
    } catch (const MatcherTypeError&) {
      // A type error counts as read, because the exception itself reports the problem and no
      // warning is asked for.
      read = true;
    } catch (const std::exception& error) {
      ADD_FAILURE() << "escaped from FromJson: " << error.what() << "\nfrom: " << text;
    }
    if (!read) {
      ++unreadable;
      // At least one rather than exactly one, since both readers have run on this text since
      // ClearLogs.
      EXPECT_GE(CountWarnings("Group matcher deserialization error: "), 1) << text;
    }
  }
  // Guards the test itself: if the edits left nearly all texts readable, the warning check above
  // would hardly run.
  EXPECT_GT(unreadable, 500) << "the corpus reaches the failure paths";
}

TEST_F(WireTextFuzzTest, GroupsNestedFarDeeperThanTheLimitReadInBoundedTime) {
  // Each level is a string inside its parent's string: build the text from the inside out.
  std::string text = WireGroup(1, "");
  // 19 wraps around the innermost group make 20 levels, past the limit of 16. A quote grows to 2,
  // 4, then 8 characters as it is escaped level by level, so the text gets long quickly.
  for (int level = 0; level < 19; ++level) text = WireGroup(0, WireMember(GROUP, text));
  GroupMatcher group;
  group.Deserialize(text);
  EXPECT_TRUE(group.Matches());
  // Exactly one warning: the reader must stop at the first level that is too deep instead of
  // warning again for those below it.
  EXPECT_EQ(CountWarnings("Group matcher nesting deeper than 16 levels; skipping"), 1);
}

}  // namespace
}  // namespace hollin::testing
