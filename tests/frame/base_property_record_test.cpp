/*
 * Writes a BaseProperty to JSON and reads it back, checking field order, both accepted forms of
 * the enum and the refusal of a vector that is too short.
 */
#include <gtest/gtest.h>

#include "frame/configs/base_property.h"
#include "platform/engine/json.h"

namespace hollin {
namespace {

TEST(BaseProperty, WritesItsFieldsInOrderAndReadsThemBack) {
  BaseProperty property;
  property.type = BasePropertyType::Vector;
  property.propertyID = "_Curvature";
  property.vectorValue = {1, 2, 3, 4};
  property.texture.name = "noise";
  property.keywordState = true;

  auto text = platform::json::ToJson(property);
  // Index 1 is right behind the opening brace, so type must come first, and the enum must be
  // written as its number.
  EXPECT_EQ(text.find("\"type\":2"), 1u) << text;
  EXPECT_LT(text.find("\"floatValue\""), text.find("\"keywordState\""));

  auto back = platform::json::FromJson<BaseProperty>(text);
  EXPECT_EQ(back.type, BasePropertyType::Vector);
  EXPECT_EQ(back.propertyID, "_Curvature");
  EXPECT_EQ(back.vectorValue.w, 4);
  EXPECT_EQ(back.texture.name, "noise");
  EXPECT_TRUE(back.keywordState);
}

TEST(BaseProperty, ReadsTheTypeByNameAndRejectsAShortVector) {
  auto parsed = platform::json::FromJson<BaseProperty>(R"({"type": "Keyword", "propertyID": "_FOG"})");
  EXPECT_EQ(parsed.type, BasePropertyType::Keyword);
  // A full vector has four components; two are refused with an error instead of being padded.
  EXPECT_THROW(platform::json::FromJson<BaseProperty>(R"({"vectorValue": [1, 2]})"),
               platform::json::JsonError);
}

}  // namespace
}  // namespace hollin
