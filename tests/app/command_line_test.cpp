/*
 * Runs argument lists through ParseCommandLine and checks the options or the error text that comes
 * back. Parse builds the argv that each test needs, so a test lists only the flags. The tests
 * share no state and touch only the returned struct, where an empty error means the line was
 * accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace hollin::app {
namespace {

ParsedCommandLine Parse(std::vector<std::string> args) {
  // The program name fills argv[0], so the flags start at index 1. The pointers lead into args,
  // which this function owns until it returns, and no null ends the array: argc alone bounds it.
  std::vector<const char*> argv{"hollin"};
  for (auto& a : args) argv.push_back(a.c_str());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, ReadsEveryFlag) {
  auto parsed = Parse(
      {"--headless", "--frames", "120", "--step", "0.5", "--data", "/tmp/d", "--content", "/tmp/c", "--dev"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.headless);
  EXPECT_TRUE(parsed.options.dev);
  EXPECT_EQ(parsed.options.frames, 120);
  EXPECT_DOUBLE_EQ(parsed.options.stepSeconds, 0.5);
  EXPECT_EQ(parsed.options.dataDir, "/tmp/d");
  EXPECT_EQ(parsed.options.contentDir, "/tmp/c");

  auto picture = Parse({"--screenshot", "/tmp/out.png", "--scale", "0.5"});
  ASSERT_EQ(picture.error, "");
  EXPECT_EQ(picture.options.screenshot, std::filesystem::path("/tmp/out.png"));
  EXPECT_FLOAT_EQ(picture.options.scale, 0.5f);
}

TEST(CommandLine, DefaultsFillWhatIsNotGiven) {
  auto parsed = Parse({});
  ASSERT_EQ(parsed.error, "");
  EXPECT_FALSE(parsed.options.headless);
  // An absent frame count stays an empty optional, distinct from any number given.
  EXPECT_FALSE(parsed.options.frames.has_value());
  EXPECT_DOUBLE_EQ(parsed.options.stepSeconds, 1.0 / 60.0);
  // Only the last path component is compared, which leaves the parent folder free to differ
  // between machines.
  EXPECT_EQ(parsed.options.dataDir.filename(), "hollin");
  EXPECT_EQ(parsed.options.contentDir.filename(), "content");
  EXPECT_FALSE(parsed.options.screenshot.has_value());
  EXPECT_FLOAT_EQ(parsed.options.scale, DEFAULT_WINDOW_SCALE);
}

TEST(CommandLine, TheCloudFileIsSharedByDefaultAndNamedByTheFlag) {
  EXPECT_EQ(Parse({"--cloud", "/tmp/shared.sqlite"}).options.cloudFile, "/tmp/shared.sqlite");
  // The cloud database lives in the data folder unless --cloud names a shared one.
  EXPECT_EQ(Parse({"--data", "/tmp/second-device"}).options.cloudFile, "/tmp/second-device/cloud.sqlite");
  EXPECT_EQ(Parse({"--cloud"}).error, "--cloud needs a value");
}

TEST(CommandLine, BadInputIsRefusedWithAReason) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Messages quote the value exactly as typed. '-3' is taken as the value of --frames although it
  // starts with a dash, '12x' shows that leading digits are not enough, and 0 sits on the excluded
  // lower bound of both ranges. An empty string counts as a value given, so it gets a different
  // message from a missing one.
  const std::vector<Case> cases = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-3"}, "--frames needs a whole number of frames, not '-3'"},
      {{"--frames", "12x"}, "--frames needs a whole number of frames, not '12x'"},
      {{"--step", "0"}, "--step needs a number of seconds above 0 and at most 10, not '0'"},
      {{"--screenshot"}, "--screenshot needs a value"},
      {{"--scale", "0"}, "--scale needs a number above 0 and at most 4, not '0'"},
      {{"--scale", "big"}, "--scale needs a number above 0 and at most 4, not 'big'"},
      {{"--data", ""}, "--data needs a folder, not ''"},
      {{"--content", ""}, "--content needs a folder, not ''"},
      {{"--cloud", ""}, "--cloud needs a file or a URL, not ''"},
      {{"--fly"}, "unknown flag '--fly'"},
  };
  for (const auto& c : cases) {
    // The flag labels a failure, so every row needs at least one argument.
    EXPECT_EQ(Parse(c.args).error, c.error) << c.args.front();
  }
}

}  // namespace
}  // namespace hollin::app
