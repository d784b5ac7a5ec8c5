/*
 * Writes files into a temporary folder and checks that ReadWholeFile returns exactly those bytes,
 * or an empty optional when the path is missing or is a folder.
 */
#include "platform/engine/read_file.h"

#include <gtest/gtest.h>

#include <string>

#include "content_test_support.h"

namespace platform {
namespace {

using testing_support::TempFolder;

TEST(ReadWholeFileTest, GivesEveryByteOrNothing) {
  TempFolder folder;
  std::string binary = "a\0b\r\n\xff";
  binary.resize(7);
  // The empty file must come back as an empty string, which is a different result from nullopt.
  const std::string cases[] = {"", "{}", binary, std::string(70'000, 'x')};
  for (const std::string& bytes : cases) {
    folder.Write("file", bytes);
    EXPECT_EQ(ReadWholeFile(folder.path() / "file"), bytes) << bytes.size() << " bytes";
  }
  EXPECT_EQ(ReadWholeFile(folder.path() / "missing"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder.path()), std::nullopt) << "a folder";
  // A file whose size the system does not know ahead.
  const std::optional<std::string> status = ReadWholeFile("/proc/self/status");
  ASSERT_TRUE(status.has_value());
  // Linux reports size 0 for this file, so trusting the size would give an empty string.
  EXPECT_NE(status->find("Name:"), std::string::npos);
}

}  // namespace
}  // namespace platform
