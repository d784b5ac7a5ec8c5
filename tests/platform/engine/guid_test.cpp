/*
 * Checks that new ids have the standard text shape and that parsing accepts the usual spellings
 * but writes one canonical form. Random ids are checked character by character and parsed back;
 * fixed texts cover the accepted and refused forms.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "platform/engine/guid.h"

namespace {

using platform::Guid;

TEST(GuidText, NewIdsAreLowerCaseVersionFourInTheCanonicalShape) {
  std::set<std::string> seen;
  for (int i = 0; i < 64; ++i) {
    std::string text = Guid::NewGuid().ToString();
    ASSERT_EQ(text.size(), 36u) << text;
    for (std::size_t k = 0; k < text.size(); ++k) {
      // Groups of 8, 4, 4, 4 and 12 digits put the dashes at these indices.
      if (k == 8 || k == 13 || k == 18 || k == 23) {
        EXPECT_EQ(text[k], '-') << text;
      } else {
        EXPECT_TRUE((text[k] >= '0' && text[k] <= '9') || (text[k] >= 'a' && text[k] <= 'f')) << text;
      }
    }
    // Index 14 holds the version digit. Index 19 holds the variant, whose top two bits are 10,
    // which leaves only 8, 9, a or b.
    EXPECT_EQ(text[14], '4') << text;
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
    EXPECT_EQ(Guid::Parse(text).ToString(), text);
    seen.insert(text);
  }
  // The set drops duplicates, so 64 entries mean that no id came twice.
  EXPECT_EQ(seen.size(), 64u);
}

TEST(GuidText, ParsesTheUsualFormsAndRejectsOthers) {
  const std::string canonical = "0f8fad5b-d9cb-469f-a165-70867728950e";
  for (const char* form : {"0f8fad5b-d9cb-469f-a165-70867728950e", "0F8FAD5B-D9CB-469F-A165-70867728950E",
                           "{0f8fad5b-d9cb-469f-a165-70867728950e}", "(0f8fad5b-d9cb-469f-a165-70867728950e)",
                           "0f8fad5bd9cb469fa16570867728950e", " 0f8fad5b-d9cb-469f-a165-70867728950e "}) {
    auto guid = Guid::TryParse(form);
    ASSERT_TRUE(guid.has_value()) << form;
    EXPECT_EQ(guid->ToString(), canonical);
  }
  // In order: empty, one digit short, a wrong separator, a digit outside hex, and brackets that do
  // not match.
  for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165_70867728950e",
                          "0f8fad5b-d9cb-469f-a165-70867728950g", "{0f8fad5b-d9cb-469f-a165-70867728950e)"}) {
    EXPECT_FALSE(Guid::TryParse(bad).has_value()) << bad;
  }
  EXPECT_THROW(Guid::Parse("nope"), std::invalid_argument);
  EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
}

}  // namespace
