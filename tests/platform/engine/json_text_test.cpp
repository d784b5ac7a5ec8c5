#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json.h"

namespace platform {
namespace {

using json::Value;

std::string Appended(const Value& value, bool asciiOnly) {
  std::string out = "prefix:";
  json::TextAppender text(out, asciiOnly);
  text.Append(value);
  text.Finish();
  return out.substr(7);
}

std::string Dumped(const Value& value, bool asciiOnly) {
  return value.dump(-1, ' ', asciiOnly, Value::error_handler_t::replace);
}

// Strings of any bytes (broken UTF-8 among them), every kind of number, nesting.
Value RandomValue(std::mt19937& random, int depth) {
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  auto text = [&] {
    std::string s;
    const int length = pick(12);
    for (int i = 0; i < length; ++i) {
      // Mostly plain ASCII, as in a save, with every other byte now and then.
      s.push_back(static_cast<char>(pick(4) == 0 ? pick(256) : 0x20 + pick(0x5F)));
    }
    return s;
  };
  switch (depth > 4 ? pick(6) : pick(8)) {
    case 0:
      return text();
    case 1:
      return std::uniform_int_distribution<std::int64_t>(std::numeric_limits<std::int64_t>::min())(random);
    case 2:
      return std::uniform_int_distribution<std::uint64_t>()(random);
    case 3:
      return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random), pick(200) - 100);
    case 4:
      return pick(2) == 0;
    case 5:
      return nullptr;
    case 6: {
      Value array = Value::array();
      for (int i = pick(5); i > 0; --i) array.push_back(RandomValue(random, depth + 1));
      return array;
    }
    default: {
      Value object = Value::object();
      for (int i = pick(20); i > 0; --i) object[text()] = RandomValue(random, depth + 1);
      return object;
    }
  }
}

// A save's checksum is computed over this text: it must be nlohmann's dump byte for byte.
TEST(JsonTextTest, AppendedTextIsWhatDumpWrites) {
  const Value cases[] = {
      "plain",
      "quote \" and backslash \\",
      "\b\f\n\r\t\x01\x1f\x7f",
      "caf\xc3\xa9 \xf0\x9f\x8d\x84 \xe2\x82\xac",
      "broken \xff\xfe \xc3 \xe2\x82 end",
      0.1,
      -0.0,
      1e300,
      5e-324,
      13.0,
      std::numeric_limits<double>::quiet_NaN(),
      std::numeric_limits<double>::infinity(),
      std::numeric_limits<std::int64_t>::min(),
      std::numeric_limits<std::uint64_t>::max(),
      0,
      Value::object(),
      Value::array(),
      Value::binary({1, 2, 3}),
      {{"k\xc3\xa9y", {{"\n", Value::array({nullptr, true, false})}}}},
  };
  for (const Value& value : cases) {
    for (bool asciiOnly : {true, false}) EXPECT_EQ(Appended(value, asciiOnly), Dumped(value, asciiOnly));
  }
  std::mt19937 random(20261228);
  for (int round = 0; round < 300; ++round) {
    const Value value = RandomValue(random, 0);
    for (bool asciiOnly : {true, false}) {
      ASSERT_EQ(Appended(value, asciiOnly), Dumped(value, asciiOnly)) << round;
    }
  }
}

// A save writes into the last save's string: whatever that string held, shorter or longer, only the
// new text is left (escapes and floats go through nlohmann, which appends at the string's end).
TEST(JsonTextTest, OverwritingLeavesOnlyTheNewText) {
  std::mt19937 random(20261229);
  std::string reused = std::string(5000, 'x');
  for (int round = 0; round < 200; ++round) {
    const Value value = RandomValue(random, 0);
    {
      json::TextAppender text(reused, true, json::TextAppender::Overwrite{});
      text.Append(value);
    }
    ASSERT_EQ(reused, Dumped(value, true)) << round;
  }
}

// A save writes and hashes each stretch the listener is told of while the rest is made, straight from
// the string's buffer: each stretch must be final text, and a buffer about to move must be said first.
TEST(JsonTextTest, TheListenerSeesOnlyFinalTextAndEveryMove) {
  struct Recorder final : json::TextListener {
    void Finished(std::string_view text) override {
      if (!seen.empty() && text.data() != at) {
        EXPECT_TRUE(moved) << "the buffer moved unannounced";
      }
      seen.emplace_back(text);
      at = text.data();
      moved = false;
    }
    void Moving() override {
      moved = true;
      ++moves;
    }
    std::vector<std::string> seen;
    const char* at = nullptr;
    bool moved = false;
    int moves = 0;
  };
  std::mt19937 random(20261230);
  Value document = Value::array();
  for (std::size_t size = 2; size < 3 * json::TextAppender::REPORT_EVERY;) {
    document.push_back(RandomValue(random, 0));
    size += Dumped(document.back(), true).size() + 1;
  }
  const std::string expected = Dumped(document, true);
  // An empty string grows (and moves) while the text is made; one with room enough never moves.
  for (const bool roomy : {false, true}) {
    std::string out;
    if (roomy) out.assign(expected.size() + 100, 'x');
    Recorder recorder;
    {
      json::TextAppender text(out, true, json::TextAppender::Overwrite{}, &recorder);
      text.Append(document);
    }
    ASSERT_EQ(out, expected);
    ASSERT_GE(recorder.seen.size(), 2u);
    if (out.data() != recorder.at) {
      EXPECT_TRUE(recorder.moved);
    }
    EXPECT_EQ(recorder.moves == 0, roomy);
    std::size_t last = 0;
    for (const std::string& stretch : recorder.seen) {
      EXPECT_GE(stretch.size(), last + json::TextAppender::REPORT_EVERY);
      EXPECT_EQ(stretch, std::string_view(expected).substr(0, stretch.size()));
      last = stretch.size();
    }
  }
}

}  // namespace
}  // namespace platform
