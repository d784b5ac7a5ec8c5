/*
 * Feeds malformed or wrongly typed JSON to json::FromJson<Offer> and checks that the JsonError
 * message names the path to the bad field and what was found there. Offer gathers fields of
 * different kinds, and Tier supplies the nested and listed records that make paths such as
 * tiers[2].cost. One table pairs each text with a message fragment and one loop runs them, so a
 * new case is one new row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/json.h"

namespace platform {
namespace {

// Rarity can be read from a number or a member name; Plain, an ordinary enum, takes integers only,
// so "Second" is refused for it.
PLATFORM_ENUM(Rarity, int, Common = 0, Rare = 5)
enum class Plain { First, Second };

struct Tier {
  int cost = 0;
  std::string id;
  PLATFORM_RECORD(Tier, cost, id)
};

struct Offer {
  int level = 0;
  unsigned char slot = 0;
  bool active = false;
  Rarity rarity = Rarity::Common;
  Plain plain = Plain::First;
  std::vector<Tier> tiers;
  Tier main;
  Color tint;
  Vector3 offset;
  PLATFORM_RECORD(Offer, level, slot, active, rarity, plain, tiers, main, tint, offset)
};

TEST(JsonErrorTest, MalformedTextAndWrongTypesNameTheFieldPath) {
  // The second string only has to occur somewhere in the message. Column 13 in the first row is
  // just past the 12 characters of the cut-off text; 3000000000 is a valid number but above the
  // int maximum of 2147483647.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"level": 1,)", "malformed JSON: parse error at line 1, column 13"},
      {R"({} trailing)", "malformed JSON"},
      {R"({"level": 1e999})", "malformed JSON"},
      {R"([1])", "top level: expected object, got array"},
      {R"({"tiers": [{"cost": 1}, {}, {"cost": "ten"}]})",
       "field 'tiers[2].cost': expected integer, got string \"ten\""},
      {R"({"main": {"id": 5}})", "field 'main.id': expected string, got number 5"},
      {R"({"tiers": {}})", "field 'tiers': expected array, got object"},
      {R"({"level": 3.5})", "field 'level': expected integer in range, got number 3.5"},
      {R"({"level": 3000000000})", "field 'level': expected integer in range, got number 3000000000"},
      {R"({"slot": -1})", "field 'slot': expected integer in range, got number -1"},
      {R"({"active": 1})", "field 'active': expected boolean, got number 1"},
      {R"({"rarity": "Legendary"})", "field 'rarity': expected Rarity member name, got string \"Legendary\""},
      {R"({"rarity": true})", "field 'rarity': expected number or member name, got boolean true"},
      {R"({"plain": "Second"})", "field 'plain': expected integer, got string \"Second\""},
      {R"({"tint": "red"})", "field 'tint': expected colour"},
      {R"({"tint": {"g": "x"}})", "field 'tint.g': expected number, got string \"x\""},
      {R"({"offset": [1, 2]})", "field 'offset': expected [x, y, z], got array"},
      {R"({"offset": [1, 2, null]})", "field 'offset[2]': expected number, got null"},
  };
  for (const auto& [text, expected] : cases) {
    try {
      json::FromJson<Offer>(text);
      // Reached only when the read did not throw. The failure is non-fatal, so the remaining rows
      // still run.
      ADD_FAILURE() << "no error for " << text;
    } catch (const json::JsonError& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos)
          << text << "\n  gave: " << error.what() << "\n  want: " << expected;
    }
  }
}

}  // namespace
}  // namespace platform
