/*
 * Checks that JSON text nested deeper than json::MAX_NESTING_DEPTH is refused at the bracket that
 * goes too deep, and that text at the limit still reads. Arrays and Objects build texts of a
 * chosen depth, and Column builds the message expected for them. The limit is tried on the two
 * text parsers, on a record read from text, and on a content file loaded by ConfigsCollection.
 */
#include <gtest/gtest.h>

#include <string>

#include "configs_test_types.h"
#include "content_test_support.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/json.h"

namespace platform {
namespace {

using namespace testing_support;

constexpr int LIMIT = json::MAX_NESTING_DEPTH;

// `depth` arrays, one inside the other, around `inner`.
std::string Arrays(int depth, const std::string& inner = "") {
  return std::string(static_cast<std::size_t>(depth), '[') + inner +
         std::string(static_cast<std::size_t>(depth), ']');
}

// Each level opens with the five characters {"a":, so the brace of level n stands at column 5 * (n
// - 1) + 1. The first one past the limit is therefore at 5 * LIMIT + 1.
std::string Objects(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"a":)";
  text += "1";
  for (int i = 0; i < depth; ++i) text += '}';
  return text;
}

std::string Column(int column) {
  return "nested deeper than " + std::to_string(LIMIT) + " levels at line 1, column " +
         std::to_string(column);
}

TEST(JsonNestingDepthTest, TextNestedDeeperThanTheLimitIsRefusedWhereItGoesTooDeep) {
  struct Case {
    const char* name;
    std::string text;
    std::string error;  // empty: the text reads
  };
  // Columns count from 1 on the line of the offending bracket. In the escaped backslash row, one
  // bracket and five characters come first, so the inner arrays start at column 7 and their last
  // opening bracket, at depth LIMIT + 1, is at LIMIT + 6. The last row is cut to opening brackets
  // only: the depth error must win over the missing ends.
  const Case cases[] = {
      {"arrays at the limit", Arrays(LIMIT, "1"), ""},
      {"objects at the limit", Objects(LIMIT), ""},
      {"arrays one deeper", Arrays(LIMIT + 1), "malformed JSON: " + Column(LIMIT + 1)},
      {"objects one deeper", Objects(LIMIT + 1), Column(5 * LIMIT + 1)},
      {"far deeper", Arrays(50'000), Column(LIMIT + 1)},
      {"deep on a later line", "[\n" + Arrays(LIMIT) + "]",
       "nested deeper than " + std::to_string(LIMIT) + " levels at line 2, column " + std::to_string(LIMIT)},
      {"brackets inside a string", Arrays(1, "\"" + std::string(2 * LIMIT, '[') + "\""), ""},
      {"brackets after an escaped quote", Arrays(1, R"("\")" + std::string(2 * LIMIT, '{') + "\""), ""},
      // The string ends at the quote after an escaped backslash: the brackets after it count.
      {"brackets after an escaped backslash", Arrays(1, R"("\\",)" + Arrays(LIMIT)), Column(LIMIT + 6)},
      {"deep and malformed", Arrays(LIMIT + 1).substr(0, LIMIT + 1), Column(LIMIT + 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.error.empty()) {
      const json::Value document = json::detail::ParseText(c.text);
      // What the save does with a document it read: copy it and write it back.
      const json::Value copy = document;
      // Value::parse gives the reference reading, so the depth check must not alter a text it lets
      // through.
      EXPECT_EQ(copy.dump(), json::Value::parse(c.text).dump());
      EXPECT_FALSE(json::detail::ParseTextOrDiscarded(c.text).is_discarded());
      continue;
    }
    try {
      json::detail::ParseText(c.text);
      ADD_FAILURE() << "read";
    } catch (const json::JsonError& error) {
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos)
          << "gave: " << error.what() << "\nwant: " << c.error;
    }
    // The variant that does not throw must refuse the same texts, reporting them as a discarded
    // value.
    EXPECT_TRUE(json::detail::ParseTextOrDiscarded(c.text).is_discarded());
  }
}

struct Holder {
  json::Value payload;
  PLATFORM_RECORD(Holder, payload)
};

TEST(JsonNestingDepthTest, RecordsReadFromTextObeyTheSameLimit) {
  // The enclosing object uses up one level, so LIMIT - 1 arrays inside it just fit and LIMIT do
  // not.
  EXPECT_EQ(json::FromJson<Holder>(R"({"payload":)" + Arrays(LIMIT - 1) + "}").payload,
            json::Value::parse(Arrays(LIMIT - 1)));
  EXPECT_THROW(json::FromJson<Holder>(R"({"payload":)" + Arrays(LIMIT) + "}"), json::JsonError);
}

TEST(JsonNestingDepthTest, AContentFileNestedTooDeepFailsNamingTheFileAndKeepsTheLoadedCollection) {
  RegisterFixtureConfigTypes();
  ContentRoot::SetPath(FixtureContent());
  ConfigsCollection::Reload();
  TempFolder content;
  content.Write("configs/collection.json",
                R"([{"type": "ColorValue", "name": "Accent", "file": "accent.json"}])");
  content.Write("configs/accent.json", R"({"value": )" + Arrays(50'000) + "}");
  ContentRoot::SetPath(content.path());
  try {
    ConfigsCollection::Reload();
    ADD_FAILURE() << "loaded";
  } catch (const json::JsonError& error) {
    EXPECT_NE(std::string(error.what()).find("accent.json: malformed JSON: nested deeper than"),
              std::string::npos)
        << error.what();
  }
  // The failed collection lists only "Accent", so finding "AccentColor" shows that the collection
  // from the first Reload is still in place.
  EXPECT_NE(ConfigsCollection::Get().FindByName("AccentColor"), nullptr);
  // The path is set through a static call, so without this it would still name this test's folder
  // after the test ends.
  ContentRoot::SetPath({});
}

}  // namespace
}  // namespace platform
