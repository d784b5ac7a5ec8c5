/*
 * Pins down how Option behaves with and without a value: reading an empty one throws a fixed text,
 * and the combinators pass emptiness through.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "frame/utils/option.h"

namespace hollin {
namespace {

TEST(OptionTest, EmptyOptionRefusesToBeReadWithTheDesignedText) {
  Option<int> none;
  try {
    none.Value();
    FAIL() << "reading an empty option must throw";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "The option does not have a value");
  }
  // A recognisable start value shows that a failed TryGetValue leaves its output argument
  // untouched.
  int out = 7;
  EXPECT_FALSE(none.TryGetValue(out));
  EXPECT_EQ(out, 7);
  EXPECT_EQ(none.ValueOr(3), 3);
}

TEST(OptionTest, CombinatorsActOnlyOnAValue) {
  Option<int> some = Some(4);
  Option<int> none;
  auto describe = [](const Option<int>& o) {
    return o.Match([](int v) { return "some " + std::to_string(v); }, [] { return std::string("none"); });
  };
  EXPECT_EQ(describe(some), "some 4");
  EXPECT_EQ(describe(none), "none");
  EXPECT_EQ(some.Select([](int v) { return std::to_string(v * 2); }), Some(std::string("8")));
  EXPECT_TRUE(none.Select([](int v) { return v * 2; }).IsNone());
  EXPECT_EQ(some.Where([](int v) { return v > 3; }), some);
  // 4 > 4 is false, so Where turns a full option into an empty one.
  EXPECT_TRUE(some.Where([](int v) { return v > 4; }).IsNone());
  // Only the full option contributes, so the sum is 0 + 4.
  int seen = 0;
  some.ForEach([&](int v) { seen += v; });
  none.ForEach([&](int v) { seen += v; });
  EXPECT_EQ(seen, 4);
}

}  // namespace
}  // namespace hollin
