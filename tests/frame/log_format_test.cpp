/*
 * Sends formatted errors and warnings through Log and compares what an engine log listener
 * receives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/log/log.h"
#include "platform/engine/debug.h"

namespace hollin {
namespace {

using platform::Debug;
using platform::LogType;

TEST(LogFormatTest, ErrorsAndWarningsGoToTheEngineLogFormatted) {
  struct Entry {
    std::string message;
    LogType type;
  };
  std::vector<Entry> logged;
  Debug::SetConsoleEnabled(false);
  // The message is copied because the view may not last beyond the callback. logged is captured by
  // reference, so the listener has to be removed before it goes out of scope.
  auto id = Debug::AddListener([&](std::string_view message, std::string_view, LogType type) {
    logged.push_back({std::string(message), type});
  });
  Log::Error("Grid {0} has {1} free slots of {2:0.##}", "main", 3, 2.5);
  Log::Warning("Currency {0} is not supported.", "Gold");
  // {braces} is no numbered placeholder and no arguments follow, so the text passes unchanged.
  Log::Error("Kept as written: {braces}");
  Debug::RemoveListener(id);
  Debug::SetConsoleEnabled(true);

  ASSERT_EQ(logged.size(), 3u);
  EXPECT_EQ(logged[0].message, "Grid main has 3 free slots of 2.5");
  EXPECT_EQ(logged[0].type, LogType::Error);
  EXPECT_EQ(logged[1].message, "Currency Gold is not supported.");
  EXPECT_EQ(logged[1].type, LogType::Warning);
  EXPECT_EQ(logged[2].message, "Kept as written: {braces}");
}

}  // namespace
}  // namespace hollin
