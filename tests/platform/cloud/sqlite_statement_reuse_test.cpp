// A statement prepared again after an earlier one of the same text was done with: it starts from its
// first row and holds none of the earlier bindings, and two alive at once do not share one.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/cloud/sqlite_connection.h"
#include "tests/platform/cloud/cloud_fixture.h"

namespace platform::cloud {
namespace {

class SqliteStatementReuseTest : public testing::CloudFixture {};

TEST_F(SqliteStatementReuseTest, AReusedStatementStartsAfreshAndTwoAliveAtOnceStayApart) {
  SqliteConnection connection(dataDir() / "reuse.sqlite", std::chrono::milliseconds(0));
  connection.Execute("CREATE TABLE t(k INTEGER, v TEXT)");
  for (int k = 1; k <= 3; ++k) {
    connection.Prepare("INSERT INTO t(k, v) VALUES(?, ?)")
        .BindInt(1, k)
        .BindText(2, "v" + std::to_string(k))
        .Run();
  }
  constexpr const char* SELECT = "SELECT v FROM t WHERE k >= ? ORDER BY k";
  {
    auto first = connection.Prepare(SELECT);
    first.BindInt(1, 2);
    ASSERT_TRUE(first.Step());
    EXPECT_EQ(first.ColumnText(0), "v2");
  }  // left in the middle of its rows
  {
    auto again = connection.Prepare(SELECT);
    EXPECT_FALSE(again.Step()) << "the earlier binding is gone: k >= NULL matches nothing";
  }
  auto outer = connection.Prepare(SELECT);
  outer.BindInt(1, 1);
  ASSERT_TRUE(outer.Step());
  EXPECT_EQ(outer.ColumnText(0), "v1");
  {
    auto inner = connection.Prepare(SELECT);
    inner.BindInt(1, 3);
    ASSERT_TRUE(inner.Step());
    EXPECT_EQ(inner.ColumnText(0), "v3");
    EXPECT_FALSE(inner.Step());
  }
  ASSERT_TRUE(outer.Step()) << "the outer statement keeps its place";
  EXPECT_EQ(outer.ColumnText(0), "v2");
}

}  // namespace
}  // namespace platform::cloud
