/*
 * Writes a hundred small files of three kinds, parses them in one call and checks that result i
 * describes file i. The index alone picks the kind, by the same conditions in the writing and the
 * checking loop, so the two must change together.
 */
#include "platform/engine/parse_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_test_support.h"

namespace platform {
namespace {

using testing_support::TempFolder;

// Enough files that several threads share them: each result must still be its own file's.
TEST(ParseFilesTest, EachResultIsItsFilesInOrder) {
  TempFolder folder;
  std::vector<std::filesystem::path> files;
  for (int i = 0; i < 100; ++i) {
    const std::string name = std::to_string(i) + ".json";
    // Missing wins over malformed: 23 meets both conditions (2 mod 7, 3 mod 5) and is left
    // unwritten.
    if (i % 7 == 2) {
      // left unwritten: unreadable
    } else if (i % 5 == 3) {
      folder.Write(name, R"({"i": )");
    } else {
      folder.Write(name, R"({"i": )" + std::to_string(i) + "}");
    }
    files.push_back(folder.path() / name);
  }
  const std::vector<ParsedFile> parsed = ReadAndParseFiles(files);
  ASSERT_EQ(parsed.size(), files.size());
  for (int i = 0; i < 100; ++i) {
    const ParsedFile& file = parsed[i];
    if (i % 7 == 2) {
      EXPECT_FALSE(file.readable) << i;
      // A missing file shows in readable alone; failure is for text that was read but did not
      // parse.
      EXPECT_FALSE(file.failure) << i;
    } else if (i % 5 == 3) {
      EXPECT_TRUE(file.readable) << i;
      ASSERT_TRUE(file.failure) << i;
      try {
        std::rethrow_exception(file.failure);
      } catch (const json::JsonError& error) {
        EXPECT_NE(std::string(error.what()).find("malformed JSON"), std::string::npos) << error.what();
      }
    } else {
      EXPECT_TRUE(file.readable) << i;
      EXPECT_FALSE(file.failure) << i;
      EXPECT_EQ(file.document, json::Value({{"i", i}})) << i;
    }
  }
  EXPECT_TRUE(ReadAndParseFiles({}).empty());
}

}  // namespace
}  // namespace platform
