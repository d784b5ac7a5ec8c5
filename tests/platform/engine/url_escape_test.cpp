/*
 * Checks, through a table of inputs and expected outputs, that Url::EscapeForm keeps ASCII
 * letters, digits and - . _ ~, writes a space as + and percent-encodes other bytes such as the two
 * of ü.
 */
#include <gtest/gtest.h>

#include "platform/engine/url.h"

namespace {

TEST(UrlEscapeForm, KeepsUnreservedAndEncodesTheRest) {
  struct Case {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a+b"},
      {"a+b", "a%2Bb"},
      {"x=1&y=2/3?#", "x%3D1%26y%3D2%2F3%3F%23"},
      {"100%", "100%25"},
      {"über", "%C3%BCber"},
      {"line\nbreak", "line%0Abreak"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::Url::EscapeForm(c.text), c.escaped) << c.text;
}

}  // namespace
