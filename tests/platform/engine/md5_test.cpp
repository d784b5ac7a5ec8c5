/*
 * Checks Md5's hex output against known digests, then that splitting the input or putting zero
 * bytes in it does not upset the hash. One table drives the lower-case, upper-case and in-parts
 * forms, so all three have to agree on each input.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/md5.h"

namespace {

using platform::Md5;

TEST(Md5Digest, MatchesTheReferenceVectors) {
  struct Case {
    const char* input;
    const char* lowerHex;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Md5::LowerHex(c.input), c.lowerHex) << '"' << c.input << '"';
    std::string upper = c.lowerHex;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(Md5::UpperHex(c.input), upper);
    // Split anywhere, the parts hash as the whole text.
    const std::string_view text = c.input;
    // For "abc" the cuts are 0, 1 and 3, which gives ""+"abc", "a"+"bc" and "abc"+"", so an empty
    // part on either side is covered too.
    for (std::size_t cut : {std::size_t{0}, text.size() / 2, text.size()}) {
      EXPECT_EQ(Md5::UpperHexOfParts({text.substr(0, cut), text.substr(cut)}), upper) << "cut at " << cut;
    }
  }
}

TEST(Md5Digest, HashesBytesIncludingZeros) {
  std::vector<uint8_t> bytes = {'a', 0, 'b'};
  // The length 3 is needed: without it the string would end at the zero byte and hold only "a".
  std::string text("a\0b", 3);
  EXPECT_EQ(Md5::UpperHex(bytes), Md5::UpperHex(text));
  EXPECT_NE(Md5::UpperHex(text), Md5::UpperHex("a"));
  EXPECT_EQ(Md5::Hash(text).size(), 16u);
}

}  // namespace
