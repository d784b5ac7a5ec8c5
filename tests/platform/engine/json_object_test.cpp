#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/json.h"

namespace platform {
namespace {

using json::Value;

std::vector<std::string> Keys(const Value& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// Small objects are scanned, large ones indexed: every change must keep lookups and order right
// across the size where the index starts.
TEST(JsonObjectTest, LookupsAndOrderHoldAcrossTheIndexedSize) {
  for (int count : {3, 15, 16, 17, 40, 300}) {
    SCOPED_TRACE(count);
    Value object = Value::object();
    std::vector<std::string> expected;
    // Reverse order: insertion order, not key order, is what must stay.
    for (int i = count; i > 0; --i) {
      object["k" + std::to_string(i)] = i;
      expected.push_back("k" + std::to_string(i));
    }
    EXPECT_EQ(Keys(object), expected);
    for (int i = 1; i <= count; ++i) ASSERT_EQ(object.at("k" + std::to_string(i)), i);
    EXPECT_FALSE(object.contains("k0"));
    // Assigning an existing key keeps its place.
    object["k1"] = "again";
    EXPECT_EQ(Keys(object), expected);
    EXPECT_EQ(object.size(), static_cast<std::size_t>(count));

    // Erasing from the front, the middle and the end, then adding again at the end.
    for (const std::string& gone : {expected.front(), expected[expected.size() / 2], expected.back()}) {
      if (object.erase(gone) == 0) continue;
      std::erase(expected, gone);
    }
    EXPECT_EQ(Keys(object), expected);
    for (const std::string& key : expected) ASSERT_TRUE(object.contains(key)) << key;
    object["new"] = 1;
    expected.push_back("new");
    EXPECT_EQ(Keys(object), expected);
    EXPECT_EQ(object.find("new").value(), 1);

    // A copy looks up on its own; changing it leaves the original alone.
    Value copy = object;
    copy.erase("new");
    EXPECT_TRUE(object.contains("new"));
    EXPECT_FALSE(copy.contains("new"));
    for (const std::string& key : expected) {
      if (key != "new") {
        ASSERT_TRUE(copy.contains(key)) << key;
      }
    }
  }
}

// A repeated key in parsed text keeps its first place and its last value, as before.
TEST(JsonObjectTest, RepeatedKeysInTextKeepTheFirstPlaceAndTheLastValue) {
  std::string text = "{\"a\":1,\"b\":2";
  for (int i = 0; i < 30; ++i) text += ",\"x" + std::to_string(i) + "\":" + std::to_string(i);
  text += ",\"a\":3}";
  const Value object = json::detail::ParseText(text);
  EXPECT_EQ(object.size(), 32u);
  EXPECT_EQ(object.begin().key(), "a");
  EXPECT_EQ(object.at("a"), 3);
}

// Growing or erasing an object moves its members instead of copying them with their subtrees: the
// text of a long string member stays where it was.
TEST(JsonObjectTest, GrowingAndErasingMoveTheMembers) {
  Value object = Value::object();
  object["long"] = std::string(1000, 'x');
  const char* text = object["long"].get_ref<const std::string&>().data();
  for (int i = 0; i < 1000; ++i) object["m" + std::to_string(i)] = i;
  EXPECT_EQ(object["long"].get_ref<const std::string&>().data(), text);
  object.erase("m0");
  Value front = Value::object();
  front["first"] = 0;
  front["long"] = std::move(object["long"]);
  const char* moved = front["long"].get_ref<const std::string&>().data();
  front.erase("first");
  EXPECT_EQ(front["long"].get_ref<const std::string&>().data(), moved);
}

}  // namespace
}  // namespace platform
