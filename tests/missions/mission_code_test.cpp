#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missions/info/mission_code.h"

namespace hollin {
namespace {

// Expected codes worked out by hand from the hash over UTF-16 units and the Z85 alphabet.
TEST(MissionCodes, AreTheZ85OfTheHashOverUtf16Units) {
  struct Case {
    const char* name;
    std::string id;
    std::string code;
  };
  const std::vector<Case> cases = {
      {"three ASCII units", "abc", "SXPq{"},
      {"a content id", "intro_01", "*kadh"},
      {"no units", "", "@Uu$0"},
      // Two UTF-8 bytes but one UTF-16 unit: hashing the bytes would give another code.
      {"a two-byte letter", "\xC3\xA9", "myK/-"},
      {"two CJK units", "\xE6\x97\xA5\xE6\x9C\xAC", "o*:-s"},
      // U+1D11E is a surrogate pair: two units.
      {"a character outside the basic plane", "\xF0\x9D\x84\x9Ex", "KOSSP"},
  };
  for (const Case& c : cases) EXPECT_EQ(MissionCode::GetMissionCode(c.id), c.code) << c.name;
}

TEST(MissionCodes, ANulUnitEndsTheId) {
  EXPECT_EQ(MissionCode::Hash(std::u16string(u"ab\0zz", 5)), MissionCode::Hash(u"ab"));
  EXPECT_EQ(MissionCode::Hash(std::u16string(u"a\0zz", 4)), MissionCode::Hash(u"a"));
  EXPECT_NE(MissionCode::Hash(u"abzz"), MissionCode::Hash(u"ab"));
}

TEST(MissionCodes, Z85WritesTheLittleEndianBytesAsOneGroup) {
  // Bytes 86 4F D2 6F: the ZeroMQ reference's "HelloWorld" example, first group "Hello".
  EXPECT_EQ(MissionCode::EncodeZ85(0x6FD24F86u), "Hello");
  EXPECT_EQ(MissionCode::EncodeZ85(0), "00000");
  EXPECT_EQ(MissionCode::EncodeZ85(0xFFFFFFFFu), "%nSc0");
}

}  // namespace
}  // namespace hollin
