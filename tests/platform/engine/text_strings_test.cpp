/*
 * Checks the text helpers: case mapping, ordinal comparison, trimming, splitting, joining,
 * replacing and conversion between UTF-8 and UTF-16. Every check compares one call with a literal,
 * so the tests share no state and can run in any order. Malformed input is treated differently by
 * group: case mapping passes bad bytes through, while the conversions put U+FFFD in their place.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/text/strings.h"

namespace {

using platform::SplitOptions;

TEST(InvariantCase, MapsLettersOfTheEuropeanAlphabets) {
  struct Case {
    const char* mixed;
    const char* lower;
    const char* upper;
  } cases[] = {
      {"Hello World 42!", "hello world 42!", "HELLO WORLD 42!"},
      {"ÄÖÜ äöü ß", "äöü äöü ß", "ÄÖÜ ÄÖÜ ß"},
      {"Łódź Ñandú Ÿ", "łódź ñandú ÿ", "ŁÓDŹ ÑANDÚ Ÿ"},
      {"Ελληνικά", "ελληνικά", "ΕΛΛΗΝΙΚΆ"},
      {"Привет Ёж", "привет ёж", "ПРИВЕТ ЁЖ"},
      {"日本語 ✓", "日本語 ✓", "日本語 ✓"},
      {"bad\xFFutf8", "bad\xFFutf8", "BAD\xFFUTF8"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::ToLowerInvariant(c.mixed), c.lower) << c.mixed;
    EXPECT_EQ(platform::ToUpperInvariant(c.mixed), c.upper) << c.mixed;
  }
}

TEST(OrdinalCompare, ExactAndIgnoringCase) {
  EXPECT_LT(platform::CompareOrdinal("Apple", "apple"), 0);  // capitals first
  EXPECT_LT(platform::CompareOrdinal("a", "ab"), 0);
  EXPECT_EQ(platform::CompareOrdinal("same", "same"), 0);
  // The first byte of é is 0xC3, above 0x7A for z; comparing bytes as signed chars would turn the
  // order round.
  EXPECT_GT(platform::CompareOrdinal("é", "z"), 0);
  EXPECT_TRUE(platform::EqualsOrdinalIgnoreCase("MergeGrid", "mergegrid"));
  EXPECT_TRUE(platform::EqualsOrdinalIgnoreCase("ÄRGER", "ärger"));
  EXPECT_FALSE(platform::EqualsOrdinalIgnoreCase("merge", "merged"));
  EXPECT_EQ(platform::CompareOrdinalIgnoreCase("abc", "ABD"), -1);
  EXPECT_EQ(platform::CompareOrdinalIgnoreCase("abcd", "ABC"), 1);
  EXPECT_TRUE(platform::StartsWithIgnoreCase("Activation_Key_x", "activation_key_"));
  EXPECT_FALSE(platform::StartsWithIgnoreCase("act", "activation"));
  EXPECT_TRUE(platform::StartsWith("perk_override_a", "perk_override_"));
  EXPECT_TRUE(platform::EndsWith("file.json", ".json"));
  EXPECT_TRUE(platform::Contains("a;b", ";"));
}

TEST(TextPieces, TrimSplitJoinReplace) {
  // The no-break space and U+3000 take several bytes in UTF-8, so trimming has to work on
  // characters, not on single bytes.
  EXPECT_EQ(platform::Trim(" \t\u00A0name\u3000\n"), "name");
  EXPECT_EQ(platform::TrimStart("  a b  "), "a b  ");
  EXPECT_EQ(platform::TrimEnd("  a b  "), "  a b");
  EXPECT_EQ(platform::Trim("   "), "");
  EXPECT_TRUE(platform::IsNullOrWhiteSpace(" \u2003 "));
  EXPECT_FALSE(platform::IsNullOrWhiteSpace(" x "));

  using V = std::vector<std::string>;
  // Empty pieces are kept by default, including the one after the last comma, which makes four.
  EXPECT_EQ(platform::Split("a,,b,", ','), (V{"a", "", "b", ""}));
  EXPECT_EQ(platform::Split("a,,b,", ',', SplitOptions::RemoveEmptyEntries), (V{"a", "b"}));
  // Trimming comes before removal: the middle piece is a single space, becomes empty and is then
  // dropped.
  EXPECT_EQ(platform::Split(" a ; ;b", ';', SplitOptions::TrimAndRemoveEmpty), (V{"a", "b"}));
  EXPECT_EQ(platform::Split(" a ; ;b", ';', SplitOptions::TrimEntries), (V{"a", "", "b"}));
  // Empty text gives one empty piece, not an empty list.
  EXPECT_EQ(platform::Split("", ','), (V{""}));
  EXPECT_EQ(platform::Split("1 | 2 | 3", " | "), (V{"1", "2", "3"}));
  EXPECT_EQ(platform::Join(", ", V{"a", "b", "c"}), "a, b, c");
  EXPECT_EQ(platform::Join(", ", std::vector<std::string_view>{}), "");
  EXPECT_EQ(platform::Replace("a+b+c", "+", "%20"), "a%20b%20c");
  // The search goes left to right and does not reuse matched text: the first two letters become b
  // and the third is left over.
  EXPECT_EQ(platform::Replace("aaa", "aa", "b"), "ba");
  // Empty text would match at every position, so it is refused.
  EXPECT_THROW(platform::Replace("a", "", "b"), std::invalid_argument);
}

TEST(Utf16, RoundTripsAndReplacesInvalidSequences) {
  // One character for each UTF-8 length from one to four bytes; the last lies above U+FFFF and
  // needs two UTF-16 units.
  std::string text = "Aé€😀";
  std::u16string units = platform::Utf8ToUtf16(text);
  EXPECT_EQ(units, (std::u16string{u'A', u'é', u'€', 0xD83D, 0xDE00}));
  EXPECT_EQ(platform::Utf16ToUtf8(units), text);
  // The number of replacements matters too: a sequence cut short gives one, while overlong and
  // surrogate forms give one for each byte.
  EXPECT_EQ(platform::Utf8ToUtf16("a\xC3"), (std::u16string{u'a', 0xFFFD}));                   // cut short
  EXPECT_EQ(platform::Utf8ToUtf16("\xC0\xAF"), (std::u16string{0xFFFD, 0xFFFD}));              // overlong
  EXPECT_EQ(platform::Utf8ToUtf16("\xED\xA0\x80"), (std::u16string{0xFFFD, 0xFFFD, 0xFFFD}));  // surrogate
  // Half of a surrogate pair on its own is replaced, whether it is the high or the low one, and
  // its neighbour is kept.
  EXPECT_EQ(platform::Utf16ToUtf8(std::u16string{u'x', 0xD800}), "x\uFFFD");
  EXPECT_EQ(platform::Utf16ToUtf8(std::u16string{0xDC00, u'y'}), "\uFFFDy");
}

}  // namespace
